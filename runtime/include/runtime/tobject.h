// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace marbeto {

// Root of everything that can be the sender of a click.
class TObject {
public:
    virtual ~TObject() = default;
};

}  // namespace marbeto
