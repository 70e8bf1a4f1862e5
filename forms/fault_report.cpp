// SPDX-License-Identifier: GPL-3.0-or-later
// A failure leaving an operation or an event, shown in the error box; the event loop goes on.
#include "fault_report.h"

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include "forms/application.h"
#include "runtime/fault_path.h"

namespace marbeto {
namespace {

// What the edit box with the focus shows, to be put back when an event fails half-way through
// changing it: the toolkit's editing may have changed the text before it ran out of memory.
class EditSnapshot {
public:
    explicit EditSnapshot(QLineEdit* edit) : edit_(edit)
    {
        if (!edit)
            return;
        text_ = edit->text();
        cursor_ = edit->cursorPosition();
        selectionStart_ = edit->selectionStart();
        selectionLength_ = edit->selectionLength();
    }

    void Restore() const
    {
        if (!edit_)
            return;
        if (edit_->text() != text_)
            edit_->setText(text_);
        if (selectionStart_ >= 0)
            edit_->setSelection(selectionStart_ == cursor_ ? selectionStart_ + selectionLength_ : selectionStart_,
                                cursor_ == selectionStart_ ? -selectionLength_ : selectionLength_);
        else
            edit_->setCursorPosition(cursor_);
    }

private:
    QPointer<QLineEdit> edit_;
    QString text_;
    int cursor_ = 0;
    int selectionStart_ = -1;
    int selectionLength_ = 0;
};

class FaultTolerantApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        const EditSnapshot before(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        bool handled = true;
        DispatchOperation([&] { handled = QApplication::notify(receiver, event); },
                          [&](const std::string& text) {
                              before.Restore();
                              ReportFailure(text);
                          });
        return handled;
    }
};

}  // namespace

std::unique_ptr<QApplication> MakeFaultTolerantApplication(int& argc, char** argv)
{
    return std::make_unique<FaultTolerantApplication>(argc, argv);
}

void ReportFailure(const std::string& errorBoxText)
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    if (Application)
        Application->ShowErrorBoxText(errorBoxText);
}

}  // namespace marbeto
