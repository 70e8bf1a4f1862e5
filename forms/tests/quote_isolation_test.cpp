// SPDX-License-Identifier: GPL-3.0-or-later
// The typed text an error box quotes, isolated, and the marks that close what it leaves open.
#include "quote_isolation.h"

#include <gtest/gtest.h>

#include <ostream>

// Direction marks are invisible: a text that differs is shown with them as code points.
void PrintTo(const QString& text, std::ostream* out)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            *out << static_cast<char>(c.unicode());
        else
            *out << "<U+" << std::hex << std::uppercase << unsigned{c.unicode()} << std::dec << ">";
    }
}

namespace marbeto {
namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

const QString kAfterQuote = QStringLiteral("' is not a valid floating point value.");

// The marks that close what a quoted text leaves open, innermost first, paired as the
// bidirectional algorithm pairs them; the error box's text isolates the quote with them.
TEST(QuoteIsolation, ClosesWhatTheQuotedTextLeavesOpenInsideTheIsolate)
{
    const struct {
        const char* name;
        QString text;
        QString closers;
    } cases[] = {
        {"plain", U("12,5"), QString()},
        {"all closed", U("\u202Ea\u202C\u2067b\u2069"), QString()},
        {"override, then isolate", U("1\u202E\u2067"), U("\u2069\u202C")},
        {"isolate, then embeddings", U("\u2066\u202A\u202D"), U("\u202C\u202C\u2069")},
        {"pop formatting cannot close across an isolate", U("\u202B\u2068\u202C"), U("\u2069\u202C")},
        {"pop isolate closes what was opened inside it", U("\u202B\u2066\u202E\u2069"), U("\u202C")},
        {"closers with nothing open", U("\u2069\u202C"), QString()},
        {"a new paragraph closes everything", U("\u202E\u2067\n\u202A"), U("\u202C")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClosersOfOpenDirectionControls(c.text), c.closers) << c.name;
        EXPECT_EQ(IsolateQuotedText(QLatin1Char('\'') + c.text + kAfterQuote),
                  QLatin1Char('\'') + QChar(0x2068) + c.text + c.closers + QChar(0x2069) + kAfterQuote)
            << c.name;
    }
}

TEST(QuoteIsolation, QuotedTextRunsToTheLastQuote)
{
    EXPECT_EQ(IsolateQuotedText(U("'it's") + kAfterQuote), U("'\u2068it's\u2069") + kAfterQuote);
    EXPECT_EQ(IsolateQuotedText(U("'") + kAfterQuote), U("'\u2068\u2069") + kAfterQuote);
}

TEST(QuoteIsolation, LeavesATextWithoutAQuoteAtItsStartAsItIs)
{
    for (const QString& text : {U("Floating point overflow."), U("Out of memory."), U("'"), U("'open"), QString(),
                                U("a 'quoted' word.")})
        EXPECT_EQ(IsolateQuotedText(text), text);
}

}  // namespace
}  // namespace marbeto
