// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a message dialog is asked to show; the window decides how it looks.

namespace marbeto {

enum class TMsgDlgType { mtWarning, mtError, mtInformation };

// Button sets; the calculator only ever asks for OK alone.
enum class TMsgDlgButtons { mbOK };

// Results of a dialog: OK pressed, or the dialog closed another way.
constexpr int mrOk = 1;
constexpr int mrCancel = 2;

}  // namespace marbeto
