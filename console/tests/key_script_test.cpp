// SPDX-License-Identifier: GPL-3.0-or-later
// The console's answers to whole scripts: the JSON lines, the stops and their messages, and the JSON text.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>

#include "console/json.h"
#include "console/script_answers.h"
#include "numtext/decimal_separator.h"

namespace marbeto {
namespace {

// Runs whole scripts through RunKeyScript on string streams and checks the exit status, the JSON
// lines and the message that come back together in Output. RunScript starts each run with the
// point as decimal separator and a session of its own, so a test depends on its script alone. The
// tests go from normal answers to stops at bad lines, then to the separator. The last one calls
// the JSON functions directly, with text and numbers that are easy to write wrongly.
struct Output {
    int status;
    std::string out;
    std::string err;
};

Output RunScript(const std::string& script)
{
    // The separator is set outside the session, and scripts change it with sep. Without this reset
    // a script ending with a comma set would alter the tests run after it.
    SetDecimalSeparator(".");
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunKeyScript(in, out, err);
    return {status, out.str(), err.str()};
}

// Follows 12 + 3: the accumulator's bits are 4028000000000000 for 12, then 402e000000000000 for
// 15. The operation stays pending after "=", so the second "=" adds the displayed 15 to the
// accumulated 15 and gives 30. The sep line is answered like a key.
TEST(KeyScript, WritesOneJsonObjectPerItem)
{
    const Output result = RunScript("sep ,\n1\n2\n+\n3\n=\n=\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    // The whole text is compared, so the order of the fields and the line feed after each object
    // are fixed too.
    EXPECT_EQ(result.out,
              R"({"key":"sep ,","display":"0","indicator":"","acumulador":"0000000000000000","memoria":"0000000000000000","marcaCero":true,"nuevaEntrada":false,"op":0,"dialog":null,"error":null}
{"key":"1","display":"01","indicator":"","acumulador":"0000000000000000","memoria":"0000000000000000","marcaCero":false,"nuevaEntrada":false,"op":0,"dialog":null,"error":null}
{"key":"2","display":"012","indicator":"","acumulador":"0000000000000000","memoria":"0000000000000000","marcaCero":false,"nuevaEntrada":false,"op":0,"dialog":null,"error":null}
{"key":"+","display":"012","indicator":"","acumulador":"4028000000000000","memoria":"0000000000000000","marcaCero":false,"nuevaEntrada":true,"op":1,"dialog":null,"error":null}
{"key":"3","display":"3","indicator":"","acumulador":"4028000000000000","memoria":"0000000000000000","marcaCero":false,"nuevaEntrada":false,"op":1,"dialog":null,"error":null}
{"key":"=","display":"15","indicator":"","acumulador":"402e000000000000","memoria":"0000000000000000","marcaCero":false,"nuevaEntrada":false,"op":1,"dialog":null,"error":null}
{"key":"=","display":"30","indicator":"","acumulador":"403e000000000000","memoria":"0000000000000000","marcaCero":false,"nuevaEntrada":false,"op":1,"dialog":null,"error":null}
)");
}

TEST(KeyScript, ReportsDialogsAndErrorsOfTheirOwnLineOnly)
{
    // The fourth line divides 8 by 0 and raises the dialog; the sixth makes "+" read the typed x
    // and fail. The 5 after them must show both fields null again.
    const Output result = RunScript("8\n/\n0\n=\ntype x\n+\n5\n");
    std::istringstream lines(result.out);
    std::string line;
    std::vector<std::string> all;
    while (std::getline(lines, line)) all.push_back(line);
    // Must stop the test on a wrong count, since the lines below index into the vector.
    ASSERT_EQ(all.size(), 7u);
    EXPECT_NE(all[3].find(R"("dialog":{"text":"No se puede dividir por cero.","type":"error"},"error":null})"),
              std::string::npos);
    EXPECT_NE(all[5].find(R"("dialog":null,"error":"'x' is not a valid floating point value."})"),
              std::string::npos);
    EXPECT_NE(all[6].find(R"("dialog":null,"error":null})"), std::string::npos);
}

TEST(KeyScript, SkipsBlankAndCommentLinesAndTakesWindowsLineEnds)
{
    const Output result = RunScript("# a comment\n\n   \r\n\t\n \t \t\r\n5\r\ntype\n");
    EXPECT_EQ(result.status, 0);
    // Only "5" and the bare "type" are answered; the comment, the empty line and the lines of
    // blanks or tabs leave no output, with or without a carriage return.
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 2) << result.out;
    EXPECT_EQ(result.out.find("comment"), std::string::npos);
    EXPECT_NE(result.out.find(R"({"key":"5","display":"05")"), std::string::npos);
    // "type" with no text is a valid line that empties the display.
    EXPECT_NE(result.out.find(R"({"key":"type","display":"")"), std::string::npos);
}

TEST(KeyScript, PercentKeyAnswersWithTheStateUnchanged)
{
    // Stores to memory, types 5 and leaves an addition pending, so that "%" meets a state it could
    // visibly disturb.
    const Output result = RunScript("MS\ntype 5\n+\n%\n");
    EXPECT_EQ(result.status, 0);
    const std::size_t plus = result.out.find(R"({"key":"+")");
    const std::size_t percent = result.out.find(R"({"key":"%")");
    ASSERT_NE(percent, std::string::npos) << result.out;
    // Skips nine characters, the start of the object up to and including the key, which is the one
    // part that may differ. The rest of both lines must be equal, line feed included.
    EXPECT_EQ(result.out.substr(percent + 9), result.out.substr(plus + 9, percent - plus - 9));
}

TEST(KeyScript, StopsAtAnUnknownLineAfterTheOutputBeforeIt)
{
    // Near misses of valid lines: a trailing blank, a word that is no caption, a command run
    // together with other text, and a doubled key.
    for (const char* bad : {"7 ", "raiz", "sep!", "types 5", "%%"}) {
        SCOPED_TRACE(bad);
        const Output result = RunScript(std::string("5\n") + bad + "\n6\n");
        EXPECT_EQ(result.status, 2);
        // The 5 before the bad line keeps its answer, and the 6 after it is never applied.
        EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1);
        EXPECT_NE(result.err.find("line 2"), std::string::npos) << result.err;
        std::string quoted;
        // Uses the same escaping as the message, so the check holds for captions that JSON would
        // alter.
        json::AppendString(quoted, bad);
        EXPECT_NE(result.err.find(quoted), std::string::npos) << result.err;
    }
}

TEST(KeyScript, QuotesAnUnknownLineCutToEightyCharacters)
{
    const std::string eighty(80, 'x');
    const std::string accents(80, 'a');
    // The limit counts characters while the note counts bytes. The emoji case has 79 + 4 + 2 = 85
    // bytes and is cut after the emoji, its 80th character. In the last case each broken byte
    // counts as one character and is shown as one replacement character: 2 + 79 + 2 = 83 bytes.
    const struct {
        std::string line;
        std::string quote;
    } cases[] = {
        {eighty, '"' + eighty + '"'},
        {eighty + "y", '"' + eighty + "\"... (a line of 81 bytes)"},
        {std::string(1'000'000, 'z'), '"' + std::string(80, 'z') + "\"... (a line of 1000000 bytes)"},
        // Cut after whole characters: 79 letters and an emoji, then whatever follows.
        {std::string(79, 'a') + "\U0001F600\u00e9", '"' + std::string(79, 'a') + "\U0001F600\"... (a line of 85 bytes)"},
        {"\u00e9" + std::string(79, '\xFF') + "\u00e9", "\"\u00e9" + [] {
             std::string replaced;
             for (int i = 0; i < 79; ++i) replaced += "\uFFFD";
             return replaced;
         }() + "\"... (a line of 83 bytes)"},
    };
    for (const auto& c : cases) {
        // Shortened so that a failure in the million-character case does not print all of it.
        SCOPED_TRACE(c.line.substr(0, 100));
        const Output result = RunScript(c.line + "\n");
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err, "marbeto-keys: line 1: unknown key or command " + c.quote + "\n");
    }
    // The refused separator is quoted by the same rule: "sep " and 76 commas make 80 characters,
    // out of 4 + 1000 bytes.
    const Output separator = RunScript("sep " + std::string(1000, ',') + "\n");
    EXPECT_TRUE(separator.err.starts_with("marbeto-keys: line 1: \"sep " + std::string(76, ',') +
                                          "\"... (a line of 1004 bytes): sep takes"))
        << separator.err;
}

TEST(KeyScript, KeepsCharactersBeyondTheBasicPlaneWhole)
{
    // The "+" makes the calculator read the typed text as a number, which puts the emoji into the
    // error as well as the key and the display.
    const Output result = RunScript("type 5\U0001F600\n+\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find("\"key\":\"type 5\U0001F600\",\"display\":\"5\U0001F600\","), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("\"error\":\"'5\U0001F600' is not a valid floating point value.\"}"), std::string::npos)
        << result.out;
}

TEST(KeyScript, RefusesASeparatorThatIsNotOneUsableCharacter)
{
    // Covers no character, two characters, and single ones that could be mistaken for part of a
    // number or for a blank.
    for (const char* bad : {"sep", "sep ", "sep ..", "sep 5", "sep +", "sep -", "sep E", "sep e", "sep  "}) {
        SCOPED_TRACE(bad);
        const Output result = RunScript(std::string("5\n") + bad + "\n6\n");
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1);
        EXPECT_NE(result.err.find("line 2"), std::string::npos) << result.err;
        // Tells this refusal apart from the unknown-key message, which has the same status and
        // line number.
        EXPECT_NE(result.err.find("exactly one character"), std::string::npos) << result.err;
    }
}

TEST(KeyScript, ChangesTheSeparatorForTheNextKeys)
{
    // 2,5 + 2,5 gives 5 while the comma is set. The addition is still pending after the change to
    // the point, so 2.5 more gives 7.5.
    const Output result = RunScript("sep ,\ntype 2,5\n+\n=\nsep .\ntype 2.5\n=\n");
    EXPECT_NE(result.out.find(R"({"key":"=","display":"5",)"), std::string::npos);
    EXPECT_NE(result.out.find(R"({"key":"=","display":"7.5",)"), std::string::npos);
}

TEST(Json, EscapesControlsAndReplacesBrokenUtf8)
{
    using namespace std::string_view_literals;
    // The text is a string_view because one case holds a zero byte, at which a plain C string
    // would end. Broken UTF-8 gives one replacement character for each bad byte: three for an
    // encoded surrogate, three for an emoji missing its last byte.
    const struct {
        std::string_view text;
        const char* json;
    } cases[] = {
        {"plain ñ €", R"("plain ñ €")"},
        {"\"\\", R"("\"\\")"},
        {"a\tb\x01\x7F", R"("a\tb\u0001\u007f")"},
        // Every control character is escaped, the range's two ends included; a space is not.
        {"\0\x1F \x7E"sv, R"("\u0000\u001f ~")"},
        {"\xC3", "\"\xEF\xBF\xBD\""},
        {"a\xFF" "b", "\"a\xEF\xBF\xBD" "b\""},
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\U0001F600\xF0\x9F\x98", "\"\U0001F600\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const auto& c : cases) {
        std::string out;
        json::AppendString(out, c.text);
        EXPECT_EQ(out, c.json);
    }
    // Negative zero equals zero as a number; only the bits show its sign.
    EXPECT_EQ(json::HexBits(-0.0), "8000000000000000");
    // The largest finite double: one more in the last place would be the pattern of infinity.
    EXPECT_EQ(json::HexBits(1.7976931348623157e308), "7fefffffffffffff");
}

}  // namespace
}  // namespace marbeto
