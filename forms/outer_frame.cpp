// SPDX-License-Identifier: GPL-3.0-or-later
// The main form's outer frame put at its designed bounds within the screen, kept there while the
// window manager frames it, and left where the user drags it.
#include "forms/form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "frame_extents.h"
#include "model_geometry.h"
#include "window_model/placement.h"

namespace marbeto {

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
    const QRect fitted = ToRect(FrameOnWorkArea(ToBounds(outerBounds_), ToBounds(where->availableGeometry())));
    if (fitted == outerBounds_)
        return;
    outerBounds_ = fitted;
    move(fitted.topLeft());
    resize(fitted.size());
}

void TForm::changeEvent(QEvent* event)
{
    // Leaving a maximised or minimised state, the window manager places the window anew.
    if (event->type() == QEvent::WindowStateChange && windowState() == Qt::WindowNoState)
        fittedFrame_ = QSize();
    if (event->type() == QEvent::ActivationChange)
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
        QTimer::singleShot(milliseconds, this, [this] { FitOuterSize(FitMoment::Settled); });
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

void TForm::StartFitPeriod()
{
    // The window manager may tell the frame's thickness after it has moved or sized the window
    // (leaving a maximised state, say), or place a new window after being asked to size it: the
    // fit is checked again for a moment, and then no more, whether a frame was learnt or not
    // (some window managers never tell it).
    fitting_ = true;
    ScheduleFitChecks();
    QTimer::singleShot(fitPeriodMilliseconds, this, [this] { EndFitPeriod(); });
}

void TForm::EndFitPeriod()
{
    // A program kept from running past the period (a busy machine) can meet its end before the
    // window manager has answered the fit: while the frame is not at its bounds, the fit goes on,
    // for a few more periods at most.
    if (!outerSizeFitted_ && fitExtensions_ < maxFitExtensions && !FrameSettled()) {
        ++fitExtensions_;
        ScheduleFitChecks();
        QTimer::singleShot(fitPeriodMilliseconds, this, [this] { EndFitPeriod(); });
        return;
    }
    outerSizeFitted_ = true;
}

TForm::OuterFrame TForm::CurrentOuterFrame() const
{
    const QRect outer = frameGeometry();
    const QSize toolkitThickness = outer.size() - size();
    // Until the toolkit has seen the window in its frame, the thickness the window manager
    // announced is known but not yet where it put the window.
    const bool framed = toolkitThickness.width() > 0 || toolkitThickness.height() > 0;
    const std::optional<QMargins> told = FrameFromWindowManager(*this);
    if (!told)
        return {outer.topLeft(), toolkitThickness, framed};
    const QSize thickness(told->left() + told->right(), told->top() + told->bottom());
    // Once framed, the toolkit may still hold a thickness the window manager has since changed.
    const QPoint topLeft = framed ? geometry().topLeft() - QPoint(told->left(), told->top()) : outer.topLeft();
    return {topLeft, thickness, framed};
}

bool TForm::AtOuterBounds(const OuterFrame& frame) const
{
    return frame.topLeft == outerBounds_.topLeft() && size() + frame.thickness == outerBounds_.size();
}

bool TForm::FrameSettled() const
{
    if (windowState() != Qt::WindowNoState || !isVisible())
        return true;
    const OuterFrame frame = CurrentOuterFrame();
    return (frame.thickness.width() <= 0 && frame.thickness.height() <= 0) || AtOuterBounds(frame);
}

void TForm::FitOuterSize(FitMoment moment)
{
    // Not before the window manager has mapped the window: until then it may still place it.
    if (outerSizeFitted_ || !outerBounds_.isValid() || windowState() != Qt::WindowNoState || !isVisible() ||
        !windowHandle() || !windowHandle()->isExposed())
        return;
    if (!fitting_)
        StartFitPeriod();
    const OuterFrame outer = CurrentOuterFrame();
    const QSize frame = outer.thickness;
    if (frame.width() <= 0 && frame.height() <= 0)
        return;
    // A button held that the window itself did not see pressed: the user is dragging the frame or
    // its edge, which the window manager may tell only once the drag is over. The window stays
    // where the user leaves it.
    if (QGuiApplication::mouseButtons() == Qt::NoButton && MouseButtonHeld()) {
        outerSizeFitted_ = true;
        return;
    }
    if (AtOuterBounds(outer)) {
        // Not a passing moment inside one of the window manager's changes (a restore tells the
        // new place before the new size).
        if (outer.framed && moment == FitMoment::Settled)
            fittedFrame_ = frame;
        return;
    }
    // Once the frame has stood at its bounds, a move or resize in the same frame is not the fit's
    // own (the user through the keyboard, a tool, a tiling window manager): it stays. A frame of
    // another thickness is the window manager's, framing the window anew; the client itself at
    // the outer place or size is the window manager carrying out a request of the fit's, late.
    const bool lateRequest = geometry().topLeft() == outerBounds_.topLeft() || size() == outerBounds_.size();
    if (fittedFrame_ == frame && !lateRequest) {
        outerSizeFitted_ = true;
        return;
    }
    // The window manager may also have moved a frame it found too large for the screen.
    resize(outerBounds_.size() - frame);
    move(outerBounds_.topLeft());
}

bool TForm::FittingFrame() const { return !outerSizeFitted_; }

}  // namespace marbeto
