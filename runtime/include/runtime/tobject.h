// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The root class of the senders of clicks.

namespace marbeto {

// Root of everything that can be the sender of a click.
class TObject {
public:
    virtual ~TObject() = default;
};

}  // namespace marbeto
