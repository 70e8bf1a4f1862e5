// SPDX-License-Identifier: GPL-3.0-or-later
// The top-level form: the scrolled client area, its groups and tab chain, and its closing.
#include "forms/form.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "forms/application.h"
#include "forms/menu.h"

namespace marbeto {
namespace {

// A form is a frame window to assistive technology, as a window of its own is to the user; the
// toolkit would call a plain top-level widget a filler.
QAccessibleInterface* FormFactory(const QString& className, QObject* object)
{
    auto* form = dynamic_cast<TForm*>(object);
    if (className != u"QWidget" || !form || !form->isWindow())
        return nullptr;
    return new QAccessibleWidget(form, QAccessible::Window);
}

// A plain frame on a form is a group of controls, which a screen reader announces by its name.
QAccessibleInterface* GroupFactory(const QString& className, QObject* object)
{
    auto* frame = qobject_cast<QFrame*>(object);
    if (className != u"QFrame" || !frame || frame->metaObject() != &QFrame::staticMetaObject)
        return nullptr;
    return new QAccessibleWidget(frame, QAccessible::Grouping);
}

}  // namespace

TForm::TForm(const QString& name, const QString& caption)
    : scroll_(new QScrollArea(this)), client_(new QWidget)
{
    static const bool describedAsWindow = [] {
        QAccessible::installFactory(FormFactory);
        QAccessible::installFactory(GroupFactory);
        return true;
    }();
    Q_UNUSED(describedAsWindow);
    setObjectName(name);
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(scroll_);

    scroll_->setObjectName(QStringLiteral("ClientArea"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    scroll_->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidgetResizable(false);
    scroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    client_->setObjectName(QStringLiteral("Client"));
    scroll_->setWidget(client_);
}

void TForm::SetMenu(TMainMenu* menu) { layout()->setMenuBar(menu); }

QFrame* TForm::AddGroup(const QString& name)
{
    // Sunk into the window: shadow on the left and top, highlight on the right and bottom.
    auto* group = new QFrame(client_);
    group->setObjectName(name);
    group->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    group->setLineWidth(1);
    group->setFocusPolicy(Qt::NoFocus);
    return group;
}

void TForm::PutInGroup(QWidget& control, QFrame& group)
{
    // Its place in the client area stays where the table puts it.
    const QPoint place = control.pos() - group.pos();
    control.setParent(&group);
    control.move(place);
    control.show();
}

void TForm::Loaded(const std::vector<QWidget*>& tabOrder)
{
    const QRect extent = client_->childrenRect();
    client_->setFixedSize(std::max(0, extent.right() + 1), std::max(0, extent.bottom() + 1));

    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    if (tabOrder.empty())
        return;
    tabOrder.front()->setFocus(Qt::TabFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(tabOrder.front()))
        edit->selectAll();
}

void TForm::closeEvent(QCloseEvent* event)
{
    // Closing the main form ends the program; nothing asks and nothing is saved.
    if (Application && Application->MainForm() == this)
        Application->Terminate();
    event->accept();
}

}  // namespace marbeto
