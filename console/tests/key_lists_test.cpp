// SPDX-License-Identifier: GPL-3.0-or-later
// Every list of key captions written out for people or tools names exactly the engine's keys.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/program_options.h"
#include "engine/keys.h"

namespace marbeto {
namespace {

using Captions = std::vector<std::string>;

// Puts a blank before each caption and quotes around it, so C and + come out as ` "C" "+"`, ready
// to follow the labels in Drift.
std::string Joined(const Captions& captions)
{
    std::string joined;
    for (const std::string& caption : captions) joined += " \"" + caption + '"';
    return joined;
}

// How a list differs from the key table: "" when it names every key once and nothing else.
std::string Drift(Captions listed)
{
    Captions table;
    for (const Key& key : Keys()) table.emplace_back(key.caption);
    // std::set_difference needs both ranges sorted in the same order. The list came in by value,
    // so sorting it leaves the caller's copy alone.
    std::sort(table.begin(), table.end());
    std::sort(listed.begin(), listed.end());
    Captions missing;
    Captions extra;
    // Set difference counts copies, which is how repeats show up. With keys 1 and 2 and a list of
    // 1, 1, missing gets 2 and extra gets the second 1.
    std::set_difference(table.begin(), table.end(), listed.begin(), listed.end(), std::back_inserter(missing));
    std::set_difference(listed.begin(), listed.end(), table.begin(), table.end(), std::back_inserter(extra));
    std::string drift;
    if (!missing.empty()) drift += "missing:" + Joined(missing) + "; ";
    if (!extra.empty()) drift += "not keys, or named twice:" + Joined(extra);
    return drift;
}

// The path is relative to MARBETO_SOURCE_DIR, which the build must define as a string literal.
// Binary mode hands the parsers the file's bytes without line-end translation.
std::string SourceFile(const std::string& path)
{
    std::ifstream in(std::string(MARBETO_SOURCE_DIR) + "/" + path, std::ios::binary);
    // ASSERT_TRUE can't be used in a function that returns a value, so a file that does not open
    // is recorded as a failure and the test goes on with an empty string.
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), {}};
}

// Whatever lies between the two markers, which must both be there.
std::string_view Between(std::string_view text, std::string_view from, std::string_view to)
{
    const std::size_t start = text.find(from);
    // Searching from start ignores an earlier copy of the closing marker. When the first marker is
    // absent, start is npos and this search finds nothing either.
    const std::size_t end = text.find(to, start);
    if (start == std::string_view::npos || end == std::string_view::npos) {
        ADD_FAILURE() << "no \"" << from << "\" ... \"" << to << "\"";
        return {};
    }
    // The result points into text, so the caller must keep that string alive. The tests hold the
    // help and the pages in named locals for this.
    return text.substr(start + from.size(), end - start - from.size());
}

// "0 ... 9": the digits after the last caption listed and before next.
void AddDigitsUpTo(Captions& captions, std::string_view next)
{
    if (captions.empty() || next.empty()) return;
    // Only first characters count, and both ends are left out: after 0 with next 9 this adds 1 to
    // 8, and the caller adds the 9 itself.
    for (char digit = static_cast<char>(captions.back()[0] + 1); digit < next[0]; ++digit)
        captions.emplace_back(1, digit);
}

// The help's KEY item: words, "quoted captions" with blanks, commas between items, and
// "0 ... 9" for the digits.
Captions HelpCaptions(std::string_view list)
{
    Captions captions;
    bool range = false;
    for (;;) {
        // When only blanks are left the search gives npos, which min cuts to the list's size, so
        // the list becomes empty and the loop ends.
        list.remove_prefix(std::min(list.find_first_not_of(" \n"), list.size()));
        if (list.empty()) break;
        std::string_view caption;
        if (list.front() == '"') {
            const std::size_t close = list.find('"', 1);
            // For `"a b", c` the closing quote is at 4, so the caption is the 3 characters `a b`.
            // The quotes and then the comma are dropped from the list.
            caption = list.substr(1, close - 1);
            list.remove_prefix(std::min(close + 1, list.size()));
            if (list.starts_with(',')) list.remove_prefix(1);
        } else {
            caption = list.substr(0, list.find_first_of(" \n"));
            list.remove_prefix(caption.size());
            // A trailing comma separates items, but a comma standing alone is itself a caption and
            // is kept.
            if (caption.size() > 1 && caption.ends_with(',')) caption.remove_suffix(1);
        }
        if (caption == "...") {
            // The dots only set a flag, because the end of the range is not known until the next
            // caption is read.
            range = true;
            continue;
        }
        if (range) AddDigitsUpTo(captions, caption);
        range = false;
        captions.emplace_back(caption);
    }
    return captions;
}

// The manual page's key block: one bold line a row, captions two blanks apart, "\-" for "-".
Captions ManualCaptions(std::string_view block)
{
    Captions captions;
    std::istringstream lines{std::string(block)};
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(".B \"")) continue;
        // In `.B "1  2"` the text starts at 4 and the last quote is at 8, so the row is the 4
        // characters between them.
        std::string row = line.substr(4, line.rfind('"') - 4);
        for (std::size_t escape; (escape = row.find("\\-")) != std::string::npos;) row.erase(escape, 1);
        for (std::size_t start = 0; start < row.size();) {
            // A single blank stays inside a caption; two end it. The last caption has no blanks
            // after it and runs to the row's end.
            const std::size_t end = std::min(row.find("  ", start), row.size());
            captions.push_back(row.substr(start, end - start));
            start = row.find_first_not_of(' ', end);
        }
    }
    return captions;
}

// The console page's list: each caption in backquotes, "`0` … `9`" for the digits.
Captions ConsolePageCaptions(std::string_view list)
{
    Captions captions;
    for (std::size_t open; (open = list.find('`')) != std::string_view::npos;) {
        // The list was cut after the previous caption's closing backquote, so an ellipsis found
        // here lies between that caption and this one.
        const bool range = list.substr(0, open).find("…") != std::string_view::npos;
        const std::size_t close = list.find('`', open + 1);
        const std::string_view caption = list.substr(open + 1, close - open - 1);
        if (range) AddDigitsUpTo(captions, caption);
        captions.emplace_back(caption);
        list.remove_prefix(std::min(close + 1, list.size()));
    }
    return captions;
}

// The fuzz dictionary's entries framed as lines of their own ("\x0A...\x0A") are the keys.
Captions DictionaryCaptions(const std::string& dictionary)
{
    Captions captions;
    std::istringstream lines(dictionary);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t open = line.find('"');
        if (line.starts_with('#') || open == std::string::npos) continue;
        std::string entry;
        for (std::size_t i = open + 1; i < line.size() && line[i] != '"'; ++i) {
            if (line[i] != '\\') {
                entry += line[i];
            } else if (line[++i] == 'x') {
                unsigned char byte = 0;
                // Here i is at the x. For `\x0A` the two digits give byte 10, the step of 2 lands
                // on the last digit, and the loop's own increment moves past it.
                std::from_chars(line.data() + i + 1, line.data() + std::min(i + 3, line.size()), byte, 16);
                entry += static_cast<char>(byte);
                i += 2;
            } else {
                entry += line[i];
            }
        }
        // The length test rejects a lone line feed, which both starts and ends with one, and a
        // pair with nothing between. Unframed entries are skipped, not reported as extra.
        if (entry.size() > 2 && entry.starts_with('\n') && entry.ends_with('\n'))
            captions.push_back(entry.substr(1, entry.size() - 2));
    }
    return captions;
}

TEST(KeyLists, TheHelpNamesEveryKeyOnceAndNothingElse)
{
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(AnswerCommandLine({"marbeto-keys", "--help"}, out, err), 0);
    const std::string help = out.str();
    // The markers are the help's own wording, so rewording either phrase there means changing it
    // here too.
    EXPECT_EQ(Drift(HelpCaptions(Between(help, "a key caption exactly as on the key:", "(without the quotes)"))), "");
}

TEST(KeyLists, TheManualPagesNameEveryKeyOnceAndNothingElse)
{
    for (const char* page : {"packaging/man/marbeto-keys.1.in", "packaging/man/es/marbeto-keys.1.in"}) {
        SCOPED_TRACE(page);
        const std::string manual = SourceFile(page);
        EXPECT_EQ(Drift(ManualCaptions(Between(manual, ".nf\n", ".fi\n"))), "");
    }
}

TEST(KeyLists, TheConsolePageNamesEveryKeyOnceAndNothingElse)
{
    const std::string page = SourceFile("docs/console.md");
    EXPECT_EQ(Drift(ConsolePageCaptions(Between(page, "a key caption exactly as on the key:", "- `type TEXT`"))), "");
}

// The whole file goes to the parser without markers, since the line-feed framing alone tells keys
// from the dictionary's other entries.
TEST(KeyLists, TheFuzzDictionaryHasEveryKeyAsALineOnce)
{
    EXPECT_EQ(Drift(DictionaryCaptions(SourceFile("fuzz/key_script_fuzz.dict"))), "");
}

}  // namespace
}  // namespace marbeto
