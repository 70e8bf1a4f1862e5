// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modal box for a message: caption, standard icon, the text as plain text, one OK button.

#include <QString>
#include <QStyle>
#include <QWidget>

#include "runtime/message_dialog.h"

namespace marbeto {

// Shows the box over owner, the window it belongs to, whichever window is active: the window
// system keeps the box with its owner (a Wayland compositor places a box without one anywhere).
// Returns when the box is dismissed: mrOk for the OK button (click, Enter, Space or Escape),
// mrCancel when it is closed any other way.
int ShowMessageBox(QWidget* owner, const QString& caption, QStyle::StandardPixmap icon, const QString& text);

// The program's own messages: caption "Warning", "Error" or "Information" with the matching
// icon. Only the OK button exists, and no message has a help topic.
int ShowMessageDialog(QWidget* owner, const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                      int helpContext);

}  // namespace marbeto
