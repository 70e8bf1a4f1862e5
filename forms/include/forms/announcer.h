// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tells a screen reader a short message, such as a key's result, while the focus stays where it is.

#include <QObject>
#include <QString>

namespace marbeto {

// Screen readers speak changes of the focused control only; a key's result appears in the
// display, which does not have the focus. A notification is spoken wherever the focus is.
class TAnnouncer : public QObject {
public:
    // The announcer belongs to the window whose messages it tells.
    explicit TAnnouncer(QWidget* window);

    void Announce(const QString& message);
    QString Message() const { return message_; }

private:
    QString message_;
};

}  // namespace marbeto
