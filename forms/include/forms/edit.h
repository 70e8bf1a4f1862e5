// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A single-line edit box.

#include <QLineEdit>
#include <string>

#include "runtime/exceptions.h"
#include "runtime/tobject.h"

namespace marbeto {

// A text longer than the box can hold.
class ETextTooLong : public Exception {
public:
    ETextTooLong() : Exception("Text too long") {}
};

class TEdit : public QLineEdit, public TObject {
public:
    TEdit(QWidget* parent, const QString& name);

    std::string Text() const;
    // Fails with ETextTooLong, the box unchanged, for a text longer than the box's limit.
    void SetText(const std::string& text);

    // Where the caret is drawn, in the box's coordinates.
    QRect CaretRect() const;

    // The box's background; a selection stays hidden while the window is not active.
    void SetColor(const QColor& background);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Caret and selection while the menu bar borrows the focus.
    struct Kept {
        int cursor = -1;
        int anchor = -1;
    };
    Kept kept_;
    bool rejectionPending_ = false;
};

}  // namespace marbeto
