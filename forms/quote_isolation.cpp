// SPDX-License-Identifier: GPL-3.0-or-later
// Isolates the typed text an error box quotes, so that its direction stays its own.
#include "quote_isolation.h"

#include <algorithm>

namespace marbeto {

QString ClosersOfOpenDirectionControls(QStringView text)
{
    constexpr char16_t popFormatting = 0x202C;
    constexpr char16_t popIsolate = 0x2069;
    QString open;  // the closer each control still open needs, innermost last
    qsizetype openIsolates = 0;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case 0x202A: case 0x202B: case 0x202D: case 0x202E:  // embeddings and overrides
            open += QChar(popFormatting);
            break;
        case popFormatting:  // closes the innermost embedding or override, never across an isolate
            if (open.endsWith(QChar(popFormatting)))
                open.chop(1);
            break;
        case 0x2066: case 0x2067: case 0x2068:  // isolates
            open += QChar(popIsolate);
            ++openIsolates;
            break;
        case popIsolate:  // closes the innermost isolate and everything opened inside it
            if (openIsolates > 0) {
                open.truncate(open.lastIndexOf(QChar(popIsolate)));
                --openIsolates;
            }
            break;
        case u'\n': case u'\r': case 0x1C: case 0x1D: case 0x1E: case 0x85: case 0x2029:  // a new paragraph
            open.clear();
            openIsolates = 0;
            break;
        default:
            break;
        }
    }
    std::reverse(open.begin(), open.end());
    return open;
}

QString IsolateQuotedText(const QString& text)
{
    const qsizetype close = text.lastIndexOf(u'\'');
    if (!text.startsWith(u'\'') || close <= 0)
        return text;
    // First strong isolate ... pop directional isolate: the quoted text keeps its own direction.
    // Whatever the text leaves open is closed first, lest the closing isolate pair with the
    // user's own and the rest of the sentence be drawn backwards.
    const QString quoted = text.mid(1, close - 1);
    return text.left(1) + QChar(0x2068) + quoted + ClosersOfOpenDirectionControls(quoted) + QChar(0x2069) +
           text.mid(close);
}

}  // namespace marbeto
