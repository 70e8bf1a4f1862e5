// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/bevel.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace marbeto {
namespace {

// A bevel frames a group of keys; a screen reader announces the group by the bevel's name.
QAccessibleInterface* BevelFactory(const QString&, QObject* object)
{
    auto* bevel = dynamic_cast<TBevel*>(object);
    return bevel ? new QAccessibleWidget(bevel, QAccessible::Grouping) : nullptr;
}

}  // namespace

TBevel::TBevel(QWidget* parent, const QString& name) : QWidget(parent)
{
    static const bool grouping = [] {
        QAccessible::installFactory(BevelFactory);
        return true;
    }();
    Q_UNUSED(grouping);
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
}

void TBevel::Adopt(const std::vector<QWidget*>& siblings)
{
    for (QWidget* sibling : siblings) {
        if (sibling == this || sibling->parentWidget() != parentWidget() || !geometry().contains(sibling->geometry()))
            continue;
        const QPoint place = sibling->pos() - pos();
        sibling->setParent(this);
        sibling->move(place);
        sibling->show();
    }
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
