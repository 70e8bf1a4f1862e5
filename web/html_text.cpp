// SPDX-License-Identifier: GPL-3.0-or-later
// Text put into HTML that the pages are written with at build time.
#include "web/html_text.h"

namespace marbeto {

std::string EscapedForHtml(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace marbeto
