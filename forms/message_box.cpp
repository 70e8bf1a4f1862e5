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
#include <functional>

#include "model_geometry.h"
#include "window_model/message_layout.h"
#include "window_model/texts.h"

namespace marbeto {
namespace {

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
    const Bounds place = DialogFrameOn({window->width(), window->height()}, ToThickness(frame), ToBounds(area));
    window->move(place.left, place.top);
}

// The message's size laid out as its label lays it out within width.
std::function<Extent(int)> WrappedSize(const QFontMetrics& metrics, const QString& text)
{
    return [metrics, text](int width) {
        // The label takes one pixel more than the text it draws.
        const QRect size = metrics.boundingRect(QRect(0, 0, std::max(1, width - 1), 1 << 20),
                                                Qt::TextWordWrap | Qt::TextExpandTabs, text);
        return Extent{size.width() + 1, size.height()};
    };
}

// The message at its place; one that does not fit the screen scrolls in a box that does.
void PlaceMessage(QDialog* box, QLabel* message, const MessageLayout& layout)
{
    message->setFixedSize(layout.text.width, layout.text.height);
    if (!layout.scrolls) {
        message->setParent(box);
        message->setGeometry(ToRect(layout.message));
        return;
    }
    auto* scroller = new QScrollArea(box);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidget(message);
    scroller->setGeometry(ToRect(layout.message));
}

QAccessibleInterface* MessageBoxFactory(const QString&, QObject* object);

QStyle::StandardPixmap IconOf(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::mtWarning: return QStyle::SP_MessageBoxWarning;
    case TMsgDlgType::mtError: return QStyle::SP_MessageBoxCritical;
    case TMsgDlgType::mtInformation: break;
    }
    return QStyle::SP_MessageBoxInformation;
}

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
        const auto* message = findChild<QLabel*>(QStringLiteral("Message"));
        return QString::fromStdString(
            CopiedBoxText(windowTitle().toStdString(), message ? message->text().toStdString() : std::string()));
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

    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    screenArea_ = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);

    const QString okCaption = QString::fromUtf8(kOkCaption.data(), static_cast<qsizetype>(kOkCaption.size()));
    // Until the box is on screen its frame is taken to be as thick as its owner's.
    const MessageLayout layout = LayOutMessage({w, metrics.height(), 32, metrics.horizontalAdvance(okCaption),
                                                style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                                                ToBounds(screenArea_), ToThickness(FrameOf(owner)),
                                                WrappedSize(metrics, text)});

    auto* iconLabel = new QLabel(this);
    iconLabel->setObjectName(QStringLiteral("Icon"));
    iconLabel->setPixmap(style()->standardIcon(icon, nullptr, this).pixmap(32, 32));
    iconLabel->setAccessibleName(IconName(icon));
    iconLabel->setGeometry(ToRect(layout.icon));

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
    PlaceMessage(this, message, layout);

    auto* ok = new QPushButton(okCaption, this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { done(mrOk); });
    ok->setGeometry(ToRect(layout.ok));
    ok->setFocus(Qt::OtherFocusReason);

    setFixedSize(layout.client.width, layout.client.height);
    // The frame centred on the screen, not on the window that asked for it.
    move(layout.frame.left, layout.frame.top);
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
    const std::string_view caption = DialogCaption(type);
    return ShowMessageBox(owner, QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())),
                          IconOf(type), text);
}

}  // namespace marbeto
