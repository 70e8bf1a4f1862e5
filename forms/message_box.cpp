// SPDX-License-Identifier: GPL-3.0-or-later
// The modal message box: its layout, its place on screen, and its copy to the clipboard.
#include "forms/message_box.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace marbeto {
namespace {

// Sizes the message to its text wrapped at width.
void WrapMessage(QLabel* message, const QFontMetrics& metrics, int width)
{
    const QRect text = metrics.boundingRect(QRect(0, 0, std::max(1, width), 1 << 20),
                                            Qt::TextWordWrap | Qt::TextExpandTabs, message->text());
    message->setFixedSize(text.width() + 1, text.height());
}

// Puts the message at topLeft. A message too wide (a long word) or too tall for the screen
// scrolls inside a box that fits, so the caption and the OK button stay on screen.
QSize PlaceMessage(QDialog* box, QLabel* message, QPoint topLeft, const QRect& screenArea)
{
    const QSize limit(screenArea.width() / 2, screenArea.height() * 3 / 5);
    if (message->width() <= limit.width() && message->height() <= limit.height()) {
        message->setParent(box);
        message->move(topLeft);
        return message->size();
    }
    auto* scroller = new QScrollArea(box);
    scroller->setFrameShape(QFrame::NoFrame);
    const int bar = scroller->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Too tall: wrapped again within the width the vertical scroll bar leaves, lest it hide the
    // end of every line.
    if (message->height() > limit.height())
        WrapMessage(message, QFontMetrics(box->font()), limit.width() - bar - 1);
    scroller->setWidget(message);
    const QSize size(std::min(message->width() + bar, limit.width()), std::min(message->height() + bar, limit.height()));
    scroller->setGeometry(QRect(topLeft, size));
    return size;
}

// The thickness of the frame the window manager draws round a top-level window; none while unknown.
QMargins FrameOf(const QWidget* window)
{
    if (!window)
        return {};
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Moves a top-level window so that its frame, of the given thickness, is centred in area.
void CentreFrame(QWidget* window, const QRect& area, const QMargins& frame)
{
    const QSize outer = window->size().grownBy(frame);
    window->move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

QAccessibleInterface* MessageBoxFactory(const QString&, QObject* object);

// What a screen reader calls the box's icon.
QString IconName(QStyle::StandardPixmap icon)
{
    switch (icon) {
    case QStyle::SP_MessageBoxCritical:
        return QStringLiteral("Error");
    case QStyle::SP_MessageBoxWarning:
        return QStringLiteral("Advertencia");
    default:
        return QStringLiteral("Información");
    }
}

class MessageBox : public QDialog {
public:
    MessageBox(QWidget* owner, const QString& caption, QStyle::StandardPixmap icon, const QString& text);

protected:
    void moveEvent(QMoveEvent* event) override
    {
        QDialog::moveEvent(event);
        // The box's own frame is known once the window manager has framed it; it may differ from
        // the owner's, so the box is centred once more by it.
        const QMargins frame = FrameOf(this);
        if (!centredByOwnFrame_ && !frame.isNull()) {
            centredByOwnFrame_ = true;
            CentreFrame(this, screenArea_, frame);
        }
    }

    void changeEvent(QEvent* event) override
    {
        QDialog::changeEvent(event);
        // A window manager may minimise a dialog even so, and with it the window it belongs to;
        // the box comes straight back, as the only way on is through it.
        if (event->type() == QEvent::WindowStateChange && isMinimized())
            QTimer::singleShot(0, this, [this] { setWindowState(windowState() & ~Qt::WindowMinimized); });
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // As the desktop's message boxes do, Ctrl+C copies the caption and the message.
        if (event->matches(QKeySequence::Copy)) {
            QApplication::clipboard()->setText(CopiedText());
            return;
        }
        // OK is the cancel button too: Escape ends the box as OK does.
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            done(mrOk);
            return;
        }
        QDialog::keyPressEvent(event);
    }

private:
    QString CopiedText() const
    {
        const QString rule = QStringLiteral("---------------------------\n");
        const auto* message = findChild<QLabel*>(QStringLiteral("Message"));
        return rule + windowTitle() + QStringLiteral("\n") + rule + (message ? message->text() : QString()) +
               QStringLiteral("\n") + rule + QStringLiteral("OK\n") + rule;
    }

    QRect screenArea_;
    bool centredByOwnFrame_ = false;
};

MessageBox::MessageBox(QWidget* owner, const QString& caption, QStyle::StandardPixmap icon, const QString& text)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    static const bool alert = [] {
        QAccessible::installFactory(MessageBoxFactory);
        return true;
    }();
    Q_UNUSED(alert);
    setWindowTitle(caption);
    setWindowModality(Qt::ApplicationModal);
    setSizeGripEnabled(false);

    // Measures from the font's average letter width and its height.
    const QFontMetrics metrics(font());
    const double w = metrics.horizontalAdvance(
                         QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                     52.0;
    const int h = metrics.height();
    auto px = [](double value) { return static_cast<int>(std::lround(value)); };

    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    screenArea_ = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QRect& screenArea = screenArea_;

    auto* iconLabel = new QLabel(this);
    iconLabel->setObjectName(QStringLiteral("Icon"));
    iconLabel->setPixmap(style()->standardIcon(icon, nullptr, this).pixmap(32, 32));
    iconLabel->setAccessibleName(IconName(icon));
    iconLabel->setGeometry(px(2 * w), h, 32, 32);

    auto* message = new QLabel;
    message->setObjectName(QStringLiteral("Message"));
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    message->setText(text);
    // Spoken with the caption, the kind of box first, so that the box is known for what it is
    // before its message. Not as the box's description, which a screen reader (Orca 48) would
    // read in place of the message.
    message->setAccessibleName(IconName(icon) + QStringLiteral(". ") + text);
    WrapMessage(message, metrics, screenArea.width() / 2);
    const int textLeft = px(2 * w) + 32 + px(2.5 * w);
    const QSize messageSize = PlaceMessage(this, message, QPoint(textLeft, h), screenArea);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { done(mrOk); });
    const int buttonWidth = std::max(px(12.5 * w), metrics.horizontalAdvance(ok->text()) + 8);
    const int buttonHeight = px(1.75 * h);
    const int buttonTop = h + std::max(32, messageSize.height()) + px(1.25 * h);
    const int clientWidth = std::max(textLeft + messageSize.width(), buttonWidth + px(2 * w)) + px(2 * w);
    ok->setGeometry((clientWidth - buttonWidth) / 2, buttonTop, buttonWidth, buttonHeight);
    ok->setFocus(Qt::OtherFocusReason);

    setFixedSize(clientWidth, buttonTop + buttonHeight + h);
    // The frame centred on the screen, not on the window that asked for it; until the box is on
    // screen its frame is taken to be as thick as its owner's.
    CentreFrame(this, screenArea, FrameOf(owner));
}

// A box is an alert to a screen reader, which then reads its icon's name and its message as
// soon as it appears.
QAccessibleInterface* MessageBoxFactory(const QString&, QObject* object)
{
    auto* box = dynamic_cast<MessageBox*>(object);
    return box ? new QAccessibleWidget(box, QAccessible::AlertMessage) : nullptr;
}

}  // namespace

int ShowMessageBox(QWidget* owner, const QString& caption, QStyle::StandardPixmap icon, const QString& text)
{
    QPointer<QWidget> active = QApplication::activeWindow();
    int result = mrCancel;
    {
        MessageBox box(owner, caption, icon, text);
        // Anything but OK (the close button, Alt+F4, the application ending) counts as closed.
        result = box.exec() == mrOk ? mrOk : mrCancel;
    }
    // The window that was active gets the focus back where it was.
    if (active && active->isVisible())
        active->activateWindow();
    return result;
}

int ShowMessageDialog(QWidget* owner, const QString& text, TMsgDlgType type, TMsgDlgButtons, int)
{
    switch (type) {
    case TMsgDlgType::mtWarning:
        return ShowMessageBox(owner, QStringLiteral("Warning"), QStyle::SP_MessageBoxWarning, text);
    case TMsgDlgType::mtError:
        return ShowMessageBox(owner, QStringLiteral("Error"), QStyle::SP_MessageBoxCritical, text);
    case TMsgDlgType::mtInformation:
        break;
    }
    return ShowMessageBox(owner, QStringLiteral("Information"), QStyle::SP_MessageBoxInformation, text);
}

}  // namespace marbeto
