// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the window's start-up: a bare Qt 6 Widgets window with the same controls at the
// same places, read from the window's control table (two edit boxes, 41 push buttons, three framed
// boxes, a label, a two-menu bar), and nothing else: no form classes, no icon, no scrolling.

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <map>
#include <string_view>

#include "controls/controls.h"

namespace {

QWidget* MakeControl(const marbeto::Control& row, QWidget* client)
{
    switch (row.kind) {
    case marbeto::ControlKind::Key:
        return new QPushButton(QString::fromUtf8(marbeto::Caption(row)), client);
    case marbeto::ControlKind::Edit:
        return new QLineEdit(QString::fromUtf8(row.text), client);
    case marbeto::ControlKind::Group: {
        auto* box = new QFrame(client);
        box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return box;
    }
    case marbeto::ControlKind::Label:
        return new QLabel(QString::fromUtf8(row.text), client);
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* client = new QWidget;
    layout->addWidget(client);

    auto* bar = new QMenuBar(&window);
    std::map<std::string_view, QMenu*> menus;
    for (const marbeto::MenuEntry& entry : marbeto::MenuEntries()) {
        if (entry.menu.empty())
            menus[entry.name] = bar->addMenu(QString::fromUtf8(entry.caption));
        else if (entry.caption == "-")
            menus.at(entry.menu)->addSeparator();
        else if (entry.command == marbeto::MenuCommand::Quit)
            menus.at(entry.menu)->addAction(QString::fromUtf8(entry.caption), &application, &QApplication::quit);
        else
            menus.at(entry.menu)->addAction(QString::fromUtf8(entry.caption));
    }
    layout->setMenuBar(bar);

    for (const marbeto::Control& row : marbeto::Controls()) {
        QWidget* control = MakeControl(row, client);
        control->setGeometry(row.bounds.left, row.bounds.top, row.bounds.width, row.bounds.height);
        if (row.kind == marbeto::ControlKind::Label)
            control->adjustSize();
    }

    window.setGeometry(251, 148, 364, 418);
    window.show();
    return QApplication::exec();
}
