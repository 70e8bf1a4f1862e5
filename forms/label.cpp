// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/label.h"

namespace marbeto {

// Draws a caption that takes no input; AutoSize fits the label to it afterwards.
TLabel::TLabel(QWidget* parent, const QString& name, const QString& caption) : QLabel(parent)
{
    setObjectName(name);
    // Otherwise a caption resembling HTML would show as rich text.
    setTextFormat(Qt::PlainText);
    setText(caption);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TLabel::AutoSize() { resize(sizeHint()); }

}  // namespace marbeto
