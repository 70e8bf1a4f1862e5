// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A top-level window: a menu bar over a client area whose controls keep their designed places;
// when the window is smaller than the controls' extent, scroll bars reach the rest.

#include <QWidget>

#include "runtime/tobject.h"

class QScrollArea;

namespace marbeto {

class TMainMenu;

// The designed frame where the available area holds it; otherwise moved the least distance that
// brings it in, and no larger than the area.
QRect FitIntoArea(const QRect& frame, const QRect& area);

class TForm : public QWidget, public TObject {
public:
    TForm(const QString& name, const QString& caption);

    // The surface controls are placed on; (0, 0) is the top-left corner of the client area.
    QWidget* Client() const { return client_; }
    QScrollArea* ScrollArea() const { return scroll_; }

    void SetMenu(TMainMenu* menu);

    // Position and size of the outer frame, title bar and menu bar included.
    void SetOuterBounds(int left, int top, int width, int height);

    // Called once every control is in: sizes the scrolled extent to the controls, chains the
    // focus by each control's tab place, and puts the focus on the first, its text selected.
    void Loaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FitOuterSize();
    void ScheduleFitChecks();
    void PlaceOnScreen();

    QScrollArea* scroll_;
    QWidget* client_;
    QRect outerBounds_;
    bool fitting_ = false;
    bool outerSizeFitted_ = false;
    bool placed_ = false;
};

}  // namespace marbeto
