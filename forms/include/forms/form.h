// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A top-level window: a menu bar over a client area whose controls keep their designed places;
// when the window is smaller than the controls' extent, scroll bars reach the rest.

#include <QWidget>
#include <vector>

#include "runtime/tobject.h"

class QFrame;
class QScrollArea;

namespace marbeto {

class TMainMenu;

class TForm : public QWidget, public TObject {
public:
    TForm(const QString& name, const QString& caption);

    // The surface controls are placed on; (0, 0) is the top-left corner of the client area.
    QWidget* Client() const { return client_; }
    QScrollArea* ScrollArea() const { return scroll_; }

    void SetMenu(TMainMenu* menu);

    // Position and size of the outer frame, title bar and menu bar included.
    void SetOuterBounds(int left, int top, int width, int height);

    // A sunken frame on the client area, the group of the controls it will frame.
    QFrame* AddGroup(const QString& name);

    // The control becomes one of the group's, which a screen reader announces it within; it
    // keeps its place in the client area.
    void PutInGroup(QWidget& control, QFrame& group);

    // Called once every control is in its group: sizes the scrolled extent to the controls, chains
    // the focus in the given order, and puts the focus on the first, its text selected.
    void Loaded(const std::vector<QWidget*>& tabOrder);

    // Whether the outer frame is still being fitted to its designed bounds, in the moments after
    // the window first appears.
    bool FittingFrame() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // An event's moment may pass within a change of the window manager's; a scheduled check's
    // is settled.
    enum class FitMoment { InEvent, Settled };
    void FitOuterSize(FitMoment moment = FitMoment::InEvent);
    void StartFitPeriod();
    void EndFitPeriod();
    // The outer frame's place and thickness, the thickness as the X server has it now where the
    // window manager tells it; framed once the toolkit has seen the window in its frame.
    struct OuterFrame {
        QPoint topLeft;
        QSize thickness;
        bool framed;
    };
    OuterFrame CurrentOuterFrame() const;
    bool AtOuterBounds(const OuterFrame& frame) const;
    // Whether nothing is left for the fit to do: the frame at its bounds, or none to fit.
    bool FrameSettled() const;
    void ScheduleFitChecks();
    void PlaceOnScreen();

    QScrollArea* scroll_;
    QWidget* client_;
    QRect outerBounds_;
    bool fitting_ = false;
    bool outerSizeFitted_ = false;
    static constexpr int fitPeriodMilliseconds = 1600;
    static constexpr int maxFitExtensions = 3;
    int fitExtensions_ = 0;
    // The frame's thickness when it last stood at its bounds; none before.
    QSize fittedFrame_;
    bool placed_ = false;
};

}  // namespace marbeto
