// SPDX-License-Identifier: GPL-3.0-or-later
// Marbeto: the calculator window. The command line is ignored; the exit code is always 0.

#include <QGuiApplication>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "forms/application.h"
#include "forms/display_session.h"
#include "runtime/standard_descriptors.h"
#include "ui/Unit1.h"
#include "window_model/texts.h"

namespace {

// A failure of the toolkit itself, such as no display to show the window on or a display
// server that went away, still ends the program with exit code 0, after saying why.
QtMessageHandler standardHandler = nullptr;
bool displayOpened = false;

[[noreturn]] void EndBecause(const char* reason)
{
    // Two libraries may notice the same lost display at once, on two threads: one line is said.
    static std::atomic_flag ending = ATOMIC_FLAG_INIT;
    if (ending.test_and_set())
        for (;;)
            ::pause();
    std::fprintf(stderr, "marbeto: %s\n", reason);
    std::fflush(stderr);
    std::_Exit(0);
}

[[noreturn]] void EndOnLostDisplay() { EndBecause("se perdió la conexión con la pantalla; el programa termina."); }

// What the toolkit says just before it ends the process with status 1, the display server gone.
bool IsLostDisplayNotice(const QString& message)
{
    return message.startsWith(QLatin1String("The X11 connection broke")) ||
           message.startsWith(QLatin1String("The Wayland connection broke"));
}

// The toolkit's own lines on a missing or lost display: the program's Spanish line says all a
// user needs, and the plugin's lines would wrongly suggest a broken installation (a missing
// library, from Qt 6.5 on).
bool IsMissingDisplayNotice(const QMessageLogContext& context, const QString& message)
{
    const QLatin1String category(context.category ? context.category : "");
    return (category == QLatin1String("qt.qpa.xcb") && message.startsWith(QLatin1String("could not connect to display"))) ||
           message.startsWith(QLatin1String("Failed to create wl_display")) ||
           (category == QLatin1String("qt.qpa.plugin") &&
            (message.startsWith(QLatin1String("Could not load the Qt platform plugin")) ||
             // A Wayland session where Qt's Wayland plugin is not installed: the X display is next.
             message.startsWith(QLatin1String("Could not find the Qt platform plugin \"wayland\"")) ||
             message.startsWith(QLatin1String("From 6.5.0, xcb-cursor0")))) ||
           // A broken connection takes no request at all, the window icon included.
           (message.startsWith(QLatin1String("Ignoring window icon")) &&
            message.endsWith(QLatin1String("request length 0.")));
}

// A locale without UTF-8 (none set at all, say) for which the toolkit chose a UTF-8 one itself,
// as from Qt 6.5 on: nothing for the user to do.
bool IsLocaleSwitchNotice(const QString& message)
{
    return message.startsWith(QLatin1String("Detected locale")) && message.contains(QLatin1String("has switched to"));
}

// A screen reader asking about a window that has just closed (the error box after OK): the
// toolkit answers it with an error and also tells the terminal, where it means nothing to a user.
bool IsGoneAccessibleNotice(const QMessageLogContext& context, const QString& message)
{
    return QLatin1String(context.category ? context.category : "") == QLatin1String("qt.accessibility.atspi") &&
           message.startsWith(QLatin1String("Could not find accessible on path"));
}

void HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        if (IsLostDisplayNotice(message))
            EndOnLostDisplay();
        if (!IsMissingDisplayNotice(context, message) && !IsLocaleSwitchNotice(message) &&
            !IsGoneAccessibleNotice(context, message))
            standardHandler(type, context, message);
        return;
    }
    // Before the application exists the toolkit fails only for want of a display, and its own
    // text would advise reinstalling the program.
    EndBecause(displayOpened ? qPrintable(message) : "no se pudo abrir ninguna pantalla en la que mostrar la ventana.");
}

}  // namespace

int main()
{
    // Before the toolkit opens anything, so that no connection takes descriptor 2.
    marbeto::OpenStandardDescriptors();
    standardHandler = qInstallMessageHandler(HandleMessage);
    if (!marbeto::ThreadsCanStart())
        EndBecause("no se pudo crear un hilo de ejecución (límite de procesos o de memoria); el programa termina.");
    marbeto::TApplication application;
    displayOpened = true;
    marbeto::EndOnDisplayLoss(EndOnLostDisplay);
    marbeto::StartAccessibility();
    application.SetIcon(QStringLiteral(":/marbeto/marbeto.svg"));
    // Lets the desktop match the window to ui/marbeto.desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("marbeto"));
    return marbeto::RunApplication(application, QString::fromUtf8(marbeto::kApplicationTitle.data(), marbeto::kApplicationTitle.size()), marbeto::Form1);
}
