#pragma once
// A top-level window: a menu bar over a client area whose controls keep their designed places;
// when the window is smaller than the controls' extent, scroll bars reach the rest.

#include <QWidget>

#include "runtime/tobject.h"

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

    // Called once every control is in: sizes the scrolled extent to the controls, chains the
    // focus by each control's tab place, and puts the focus on the first, its text selected.
    void Loaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FitOuterSize();

    QScrollArea* scroll_;
    QWidget* client_;
    QSize outerSize_;
    bool outerSizeFitted_ = false;
};

}  // namespace marbeto
