#include "forms/edit.h"

#include <QFocusEvent>

namespace marbeto {

TEdit::TEdit(QWidget* parent, const QString& name) : QLineEdit(parent)
{
    setObjectName(name);
    // No limit beyond the one every edit box has.
    setMaxLength(32767);
}

std::string TEdit::Text() const { return text().toStdString(); }

void TEdit::SetText(const std::string& text) { setText(QString::fromStdString(text)); }

void TEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Coming in from another control by keyboard selects the whole text; a click places the
    // caret, and coming back to an active window keeps the selection as it was.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason &&
        reason != Qt::PopupFocusReason)
        selectAll();
}

}  // namespace marbeto
