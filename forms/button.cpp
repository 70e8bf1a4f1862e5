#include "forms/button.h"

#include <QKeyEvent>

#include "forms/application.h"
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
                      [](const std::string& text) { TApplication::ReportFailure(text); });
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the focused key, as Space does; no key is a default button.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            click();
            return;
        }
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            focusNextPrevChild(false);
            return;
        }
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            focusNextPrevChild(true);
            return;
        }
        break;
    default:
        break;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace marbeto
