// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The toolkit's own pictures that the window may never show (the menu bar's overflow arrow) are
// read only when first drawn, so that starting the window reads no image and loads no image plugin.

namespace marbeto {

// Installs, for the whole application, the default style with those pictures read on first use.
void DeferToolkitIcons();

}  // namespace marbeto
