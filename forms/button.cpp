// SPDX-License-Identifier: GPL-3.0-or-later
// A key of the form: its click runs through the fault path, and Enter presses it.
#include "forms/button.h"

#include <QKeyEvent>

#include "fault_report.h"
#include "runtime/fault_path.h"

namespace marbeto {

TButton::TButton(QWidget* parent, const QString& name, const QString& caption) : QPushButton(parent)
{
    setObjectName(name);
    setText(caption);
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, [this] { Click(); });
}

void TButton::Click()
{
    if (!OnClick)
        return;
    DispatchOperation([this] { OnClick(this); },
                      [](const std::string& text) { ReportFailure(text); });
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    switch (plain ? event->key() : 0) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the focused key, as Space does; no key is a default button.
        click();
        return;
    // The toolkit's keys move the focus with Left and Right only; Up and Down move it too.
    case Qt::Key_Up:
        focusNextPrevChild(false);
        return;
    case Qt::Key_Down:
        focusNextPrevChild(true);
        return;
    default:
        QPushButton::keyPressEvent(event);
    }
}

}  // namespace marbeto
