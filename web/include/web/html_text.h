// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text put into HTML that the pages are written with at build time.

#include <string>
#include <string_view>

namespace marbeto {

// text with &, <, > and " written as HTML's references, for an element's text or an attribute.
std::string EscapedForHtml(std::string_view text);

}  // namespace marbeto
