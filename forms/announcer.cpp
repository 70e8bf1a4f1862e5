// SPDX-License-Identifier: GPL-3.0-or-later
// A notification object on the accessibility bus that speaks the messages it is given.
#include "forms/announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

namespace marbeto {
namespace {

class AccessibleAnnouncer : public QAccessibleObject {
public:
    explicit AccessibleAnnouncer(TAnnouncer* announcer) : QAccessibleObject(announcer) {}

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text which) const override
    {
        return which == QAccessible::Name ? static_cast<TAnnouncer*>(object())->Message() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

QAccessibleInterface* AnnouncerFactory(const QString&, QObject* object)
{
    auto* announcer = dynamic_cast<TAnnouncer*>(object);
    return announcer ? new AccessibleAnnouncer(announcer) : nullptr;
}

}  // namespace

TAnnouncer::TAnnouncer(QWidget* window) : QObject(window)
{
    static const bool spoken = [] {
        QAccessible::installFactory(AnnouncerFactory);
        return true;
    }();
    Q_UNUSED(spoken);
    // The screen reader learns of the object before its first message.
    QAccessible::queryAccessibleInterface(this);
}

void TAnnouncer::Announce(const QString& message)
{
    message_ = message;
    if (!QAccessible::isActive())
        return;
    // The new name first: a screen reader that keeps names (Orca 48) would speak the last one.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace marbeto
