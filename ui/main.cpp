// Marbeto: the calculator window. The command line is ignored; the exit code is always 0.

#include <QGuiApplication>

#include "forms/application.h"
#include "ui/Unit1.h"

int main()
{
    marbeto::TApplication application;
    application.SetIcon(QStringLiteral(":/marbeto/marbeto.svg"));
    // Lets the desktop match the window to ui/marbeto.desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("marbeto"));
    return marbeto::RunApplication(application, QStringLiteral("Marbeto"), marbeto::Form1);
}
