// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the window's start-up: a bare Qt 6 Widgets window with the same controls at the
// same places (two edit boxes, 41 push buttons, three framed boxes, a label, a two-menu bar), and
// nothing else: no form classes, no engine, no icon, no scrolling.

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

struct Place {
    const char* caption;
    int left, top, width, height;
};

constexpr Place kKeys[] = {
    {"Pies --> m", 16, 312, 57, 33},   {"m ---> Pies", 80, 312, 57, 33},  {"Pulgadas --> mm", 152, 312, 89, 33},
    {"mm --> Pulgadas", 248, 312, 89, 33}, {"1/32", 16, 136, 49, 33},   {"*32", 72, 136, 49, 33},
    {"1/48", 16, 176, 49, 33},         {"*48", 72, 176, 49, 33},          {"*72", 72, 216, 49, 33},
    {"1/72", 16, 216, 49, 33},         {"*144", 72, 256, 49, 33},         {"1/144", 16, 256, 49, 33},
    {"0", 144, 256, 33, 33},           {"3", 224, 216, 33, 33},           {"2", 184, 216, 33, 33},
    {"1", 144, 216, 33, 33},           {"6", 224, 176, 33, 33},           {"5", 184, 176, 33, 33},
    {"4", 144, 176, 33, 33},           {"9", 224, 136, 33, 33},           {"8", 184, 136, 33, 33},
    {"7", 144, 136, 33, 33},           {"+/-", 224, 256, 33, 33},         {",", 184, 256, 33, 33},
    {"+", 264, 256, 33, 33},           {"-", 264, 216, 33, 33},           {"*", 264, 176, 33, 33},
    {"/", 264, 136, 33, 33},           {"CE", 144, 96, 57, 33},           {"raíz", 304, 136, 33, 33},
    {"%", 304, 176, 33, 33},           {"1/x", 304, 216, 33, 33},         {"=", 304, 256, 33, 33},
    {"C", 208, 96, 57, 33},            {"Retroceso", 272, 96, 65, 33},    {"MC", 144, 56, 33, 33},
    {"MR", 184, 56, 33, 33},           {"M+", 264, 56, 33, 33},           {"MS", 224, 56, 33, 33},
    {"1/24", 16, 96, 49, 33},          {"*24", 72, 96, 49, 33},
};

constexpr Place kFrames[] = {{"", 8, 88, 121, 209}, {"", 136, 48, 209, 249}, {"", 8, 304, 337, 49}};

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
    bar->addMenu(QStringLiteral("&Archivo"))->addAction(QStringLiteral("&Salir"), &application, &QApplication::quit);
    QMenu* help = bar->addMenu(QStringLiteral("A&yuda"));
    help->addAction(QStringLiteral("&Temas de Ayuda"));
    help->addSeparator();
    help->addAction(QStringLiteral("&Acerca de"));
    layout->setMenuBar(bar);

    for (const Place& frame : kFrames) {
        auto* box = new QFrame(client);
        box->setFrameStyle(QFrame::Box | QFrame::Sunken);
        box->setGeometry(frame.left, frame.top, frame.width, frame.height);
    }
    auto* display = new QLineEdit(QStringLiteral("0"), client);
    display->setGeometry(8, 8, 337, 32);
    auto* memory = new QLineEdit(client);
    memory->setGeometry(304, 56, 33, 32);
    auto* label = new QLabel(QStringLiteral("VERSIÓN BETA"), client);
    label->move(16, 56);
    for (const Place& key : kKeys)
        (new QPushButton(QString::fromUtf8(key.caption), client))->setGeometry(key.left, key.top, key.width, key.height);

    window.setGeometry(251, 148, 364, 418);
    window.show();
    return QApplication::exec();
}
