// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/form.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "forms/application.h"
#include "forms/bevel.h"
#include "forms/control.h"
#include "frame_extents.h"
#include "forms/menu.h"
#include "numtext/decimal_separator.h"

namespace marbeto {
namespace {

// A form is a frame window to assistive technology, as a window of its own is to the user; the
// toolkit would call a plain top-level widget a filler.
QAccessibleInterface* FormFactory(const QString& className, QObject* object)
{
    auto* form = dynamic_cast<TForm*>(object);
    if (className != u"QWidget" || !form || !form->isWindow())
        return nullptr;
    return new QAccessibleWidget(form, QAccessible::Window);
}

}  // namespace

TForm::TForm(const QString& name, const QString& caption)
    : scroll_(new QScrollArea(this)), client_(new QWidget)
{
    static const bool describedAsWindow = [] {
        QAccessible::installFactory(FormFactory);
        return true;
    }();
    Q_UNUSED(describedAsWindow);
    setObjectName(name);
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(scroll_);

    scroll_->setObjectName(QStringLiteral("ClientArea"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    scroll_->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidgetResizable(false);
    scroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    client_->setObjectName(QStringLiteral("Client"));
    scroll_->setWidget(client_);
}

void TForm::SetMenu(TMainMenu* menu) { layout()->setMenuBar(menu); }

QRect FitIntoArea(const QRect& frame, const QRect& area)
{
    const QSize size = frame.size().boundedTo(area.size());
    const int left = std::clamp(frame.left(), area.left(), area.right() + 1 - size.width());
    const int top = std::clamp(frame.top(), area.top(), area.bottom() + 1 - size.height());
    return {QPoint(left, top), size};
}

void TForm::SetOuterBounds(int left, int top, int width, int height)
{
    outerBounds_ = QRect(left, top, width, height);
    move(left, top);
    resize(width, height);
}

void TForm::PlaceOnScreen()
{
    // A window off the screen's edge cannot be reached where no window manager can move it.
    const QScreen* where = screen();
    if (!where || !outerBounds_.isValid())
        return;
    const QRect fitted = FitIntoArea(outerBounds_, where->availableGeometry());
    if (fitted == outerBounds_)
        return;
    outerBounds_ = fitted;
    move(fitted.topLeft());
    resize(fitted.size());
}

void TForm::Loaded()
{
    std::vector<QWidget*> controls;
    std::vector<TBevel*> bevels;
    for (QObject* child : client_->children()) {
        if (auto* bevel = dynamic_cast<TBevel*>(child))
            bevels.push_back(bevel);
        else if (auto* control = qobject_cast<QWidget*>(child))
            controls.push_back(control);
    }
    for (TBevel* bevel : bevels)
        bevel->Adopt(controls);

    const QRect extent = client_->childrenRect();
    client_->setFixedSize(std::max(0, extent.right() + 1), std::max(0, extent.bottom() + 1));

    std::vector<QWidget*> stops;
    for (QWidget* control : client_->findChildren<QWidget*>()) {
        const QVariant place = control->property(kTabOrderProperty);
        if (place.isValid() && place.toInt() >= 0)
            stops.push_back(control);
    }
    std::stable_sort(stops.begin(), stops.end(), [](QWidget* a, QWidget* b) {
        return a->property(kTabOrderProperty).toInt() < b->property(kTabOrderProperty).toInt();
    });
    for (std::size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
    if (stops.empty())
        return;
    stops.front()->setFocus(Qt::TabFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(stops.front()))
        edit->selectAll();
}

void TForm::closeEvent(QCloseEvent* event)
{
    // Closing the main form ends the program; nothing asks and nothing is saved.
    if (Application && Application->MainForm() == this)
        Application->Terminate();
    event->accept();
}

void TForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        ReadRegionalSettings();
    else if (event->type() == QEvent::ActivationChange)
        FitOuterSize();
    QWidget::changeEvent(event);
}

void TForm::showEvent(QShowEvent* event)
{
    // Before the window is first mapped, so that it appears where it stays.
    if (!placed_) {
        placed_ = true;
        PlaceOnScreen();
    }
    QWidget::showEvent(event);
    // The frame's thickness is known only once the window is on screen, and the window manager
    // may tell it without moving the window.
    if (!outerSizeFitted_ && outerBounds_.isValid())
        ScheduleFitChecks();
}

void TForm::ScheduleFitChecks()
{
    // Often enough to see the user's drag of the frame before it ends.
    for (int milliseconds = 0; milliseconds <= 1500; milliseconds += 50)
        QTimer::singleShot(milliseconds, this, [this] { FitOuterSize(); });
}

// The window manager framing the window, or restoring it from a maximised start, moves or
// resizes it: the first moment its frame is known in the normal state.
void TForm::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    FitOuterSize();
}

void TForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitOuterSize();
}

// The first paint follows the window manager's mapping of the window.
void TForm::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!fitting_)
        FitOuterSize();
}

void TForm::FitOuterSize()
{
    // Not before the window manager has mapped the window: until then it may still place it.
    if (outerSizeFitted_ || !outerBounds_.isValid() || windowState() != Qt::WindowNoState || !isVisible() ||
        !windowHandle() || !windowHandle()->isExposed())
        return;
    QSize frame = frameGeometry().size() - geometry().size();
    if (frame.width() <= 0 && frame.height() <= 0)
        frame = FrameFromWindowManager(*this);
    if (frame.width() <= 0 && frame.height() <= 0)
        return;
    if (!fitting_) {
        // The window manager may tell the frame's thickness after it has moved or sized the
        // window (leaving a maximised state, say), or place a new window after being asked to
        // size it: the fit is checked again for a moment.
        fitting_ = true;
        ScheduleFitChecks();
        QTimer::singleShot(1600, this, [this] { outerSizeFitted_ = true; });
    }
    // A button held that the window itself did not see pressed: the user is dragging the frame or
    // its edge, which the window manager may tell only once the drag is over. The window stays
    // where the user leaves it.
    if (QGuiApplication::mouseButtons() == Qt::NoButton && MouseButtonHeld()) {
        outerSizeFitted_ = true;
        return;
    }
    if (frameGeometry().topLeft() == outerBounds_.topLeft() && size() + frame == outerBounds_.size())
        return;
    // The window manager may also have moved a frame it found too large for the screen.
    resize(outerBounds_.size() - frame);
    move(outerBounds_.topLeft());
}

}  // namespace marbeto
