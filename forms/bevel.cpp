// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/bevel.h"

#include <QPainter>

namespace marbeto {

TBevel::TBevel(QWidget* parent, const QString& name) : QWidget(parent)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    // Drawn on the form itself: clicks reach the keys it frames, whatever was created first.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int right = width() - 1;
    const int bottom = height() - 1;
    // Sunk into the window: shadow on the left and top, highlight on the right and bottom.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, bottom, 0, 0);
    painter.drawLine(0, 0, right, 0);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(right, 0, right, bottom);
    painter.drawLine(right, bottom, 0, bottom);
}

}  // namespace marbeto
