// SPDX-License-Identifier: GPL-3.0-or-later
// The edit box: the display's caret and selection rules, and its text as a screen reader reads it.
#include "forms/edit.h"

#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <climits>
#include <utility>

#include "fault_report.h"

namespace marbeto {
namespace {

// An edit box as a screen reader reads it. The toolkit's own view reports a zero-length run of
// text attributes at every offset, and a screen reader that splits the text by those runs drops
// its last character; here the whole text is one run.
class AccessibleEdit : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit AccessibleEdit(TEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text which) const override
    {
        return which == QAccessible::Value ? Edit()->text() : QAccessibleWidget::text(which);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Edit()->isReadOnly();
        state.readOnly = Edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // Text
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && Edit()->hasSelectedText()) {
            *start = Edit()->selectionStart();
            *end = Edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            Edit()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            Edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    QString text(int start, int end) const override { return Edit()->text().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
    QRect characterRect(int offset) const override
    {
        // Measured from the caret, whose place already allows for the box's scrolling.
        const QString text = Edit()->text();
        const QFontMetrics metrics(Edit()->font());
        const QRect caret = Edit()->CaretRect();
        const int x = caret.center().x() + metrics.horizontalAdvance(text.left(offset)) -
                      metrics.horizontalAdvance(text.left(Edit()->cursorPosition()));
        const QRect local(x, caret.top(), metrics.horizontalAdvance(text.mid(offset, 1)), caret.height());
        return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { Edit()->setCursorPosition(start); }
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // Editable text
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override
    {
        if (!Edit()->isReadOnly())
            Edit()->setText(Edit()->text().replace(start, end - start, text));
    }

private:
    TEdit* Edit() const { return static_cast<TEdit*>(widget()); }
};

QAccessibleInterface* EditFactory(const QString&, QObject* object)
{
    auto* edit = dynamic_cast<TEdit*>(object);
    return edit ? new AccessibleEdit(edit) : nullptr;
}

}  // namespace

TEdit::TEdit(QWidget* parent, const QString& name) : QLineEdit(parent)
{
    static const bool readWhole = [] {
        QAccessible::installFactory(EditFactory);
        return true;
    }();
    Q_UNUSED(readWhole);
    setObjectName(name);
    // No limit beyond the toolkit's own: it counts the length in an int.
    setMaxLength(INT_MAX);
    SetColor(palette().color(QPalette::Active, QPalette::Base));
    // The box takes of a paste only what fits, and typing at the limit adds nothing: the user is
    // told once the edit is over, not left to find the text cut.
    connect(this, &QLineEdit::inputRejected, this, [this] {
        if (std::exchange(rejectionPending_, true))
            return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                rejectionPending_ = false;
                ReportFailure(ErrorBoxText(ETextTooLong().Message));
            },
            Qt::QueuedConnection);
    });
}

void TEdit::SetColor(const QColor& background)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Base, background);
    // While another window is active (a dialog, another program) the selection is not drawn;
    // it shows again, unchanged, when the focus comes back.
    colours.setColor(QPalette::Inactive, QPalette::Highlight, background);
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, colours.color(QPalette::Inactive, QPalette::Text));
    setPalette(colours);
}

QRect TEdit::CaretRect() const { return cursorRect(); }

std::string TEdit::Text() const { return text().toStdString(); }

void TEdit::SetText(const std::string& text)
{
    const QString converted = QString::fromStdString(text);
    // The box would cut the text at its limit without a word; the operation fails instead.
    if (converted.size() > maxLength())
        throw ETextTooLong();
    setText(converted);
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Coming in from another control by keyboard selects the whole text; a click places the
    // caret, and coming back to an active window or from the menu bar keeps caret and selection.
    const Qt::FocusReason reason = event->reason();
    const Kept kept = std::exchange(kept_, Kept{});
    if (reason == Qt::MenuBarFocusReason) {
        if (kept.cursor >= 0 && kept.anchor != kept.cursor)
            setSelection(kept.anchor, kept.cursor - kept.anchor);
        else if (kept.cursor >= 0)
            setCursorPosition(kept.cursor);
    } else if (reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason &&
               reason != Qt::PopupFocusReason) {
        selectAll();
    }
}

void TEdit::focusOutEvent(QFocusEvent* event)
{
    // The menu bar takes the focus only to give it back; the box would drop its selection.
    if (event->reason() == Qt::MenuBarFocusReason) {
        const int start = selectionStart();
        const int end = selectionEnd();
        kept_.cursor = cursorPosition();
        kept_.anchor = start < 0 ? kept_.cursor : (kept_.cursor == start ? end : start);
    }
    QLineEdit::focusOutEvent(event);
}

void TEdit::keyPressEvent(QKeyEvent* event)
{
    // Shift+F10 opens the context menu at the caret, as the Menu key does.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        const QPoint caret = cursorRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, caret, mapToGlobal(caret));
        QCoreApplication::sendEvent(this, &menu);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton || !hasSelectedText())
        return;
    // The toolkit's word ends at a comma or a sign; here a word runs from blank to blank, so the
    // whole number is taken, as the platform's edit boxes do.
    const QString content = text();
    qsizetype start = selectionStart();
    qsizetype end = selectionEnd();
    if (content[start].isSpace())
        return;
    while (start > 0 && !content[start - 1].isSpace())
        --start;
    while (end < content.size() && !content[end].isSpace())
        ++end;
    setSelection(int(start), int(end - start));
}

}  // namespace marbeto
