// Marbeto: the calculator window. The command line is ignored; the exit code is always 0.

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "forms/application.h"
#include "ui/Unit1.h"

namespace {

// A failure of the toolkit itself, such as no display to show the window on, still ends the
// program with exit code 0, after saying why.
QtMessageHandler standardHandler = nullptr;

void HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        standardHandler(type, context, message);
        return;
    }
    std::fprintf(stderr, "marbeto: %s\n", qPrintable(message));
    std::fflush(stderr);
    std::_Exit(0);
}

}  // namespace

int main()
{
    standardHandler = qInstallMessageHandler(HandleMessage);
    marbeto::TApplication application;
    application.SetIcon(QStringLiteral(":/marbeto/marbeto.svg"));
    // Lets the desktop match the window to ui/marbeto.desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("marbeto"));
    return marbeto::RunApplication(application, QStringLiteral("Marbeto"), marbeto::Form1);
}
