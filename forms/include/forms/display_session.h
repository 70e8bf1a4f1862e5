// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the program meets the desktop session before and after the toolkit starts: the threads it
// needs, the display it draws on, the display's end as the libraries under it see it, and the
// accessibility bridge.

namespace marbeto {

// Whether a thread can be started. The toolkit waits without limit for threads of its own (the
// session bus while the application is made, the accessibility bridge after), so where none can
// start (a process or memory limit) it would wait for ever: asked before the application is made.
bool ThreadsCanStart();

// Where a Wayland session also offers an X display (Xwayland), and the user has not chosen a
// platform (QT_QPA_PLATFORM), the toolkit draws on the X display; GTK, which a desktop's platform
// theme loads, keeps its accessibility bridge off. Asked before the application is made.
void PrepareForDesktopSession();

// Calls end (which must not return) when a connection to the display breaks that a library under
// the toolkit owns: Xlib's (GTK's among them) and GTK's own on Wayland. Asked once the
// application is made, after the desktop's platform theme has set its own handlers.
void EndOnDisplayLoss(void (*end)());

// Starts the toolkit's accessibility bridge now rather than at the first control that changes.
void StartAccessibility();

}  // namespace marbeto
