// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modal box for a message: caption, standard icon, the text as plain text, one OK button.

#include <QString>
#include <QStyle>

#include "runtime/message_dialog.h"

namespace marbeto {

// Shows the box and returns when it is dismissed: mrOk for the OK button (click, Enter, Space
// or Escape), mrCancel when the box is closed any other way.
int ShowMessageBox(const QString& caption, QStyle::StandardPixmap icon, const QString& text);

// The program's own messages: caption "Warning", "Error" or "Information" with the matching
// icon. Only the OK button exists, and no message has a help topic.
int ShowMessageDialog(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext);

}  // namespace marbeto
