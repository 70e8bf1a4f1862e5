# SPDX-License-Identifier: GPL-3.0-or-later
"""The running window read as a screen reader reads it, on the accessibility bus, for the shell tests.
Usage: atspi_window.py PID places NAME...      each control's place on the screen, "left top width height"
       atspi_window.py PID state SECONDS DISPLAY INDICATOR DIALOG
           waits until the display and the memory indicator read so and the dialog shown is DIALOG
           ("Caption: text", or empty for none); says in one line what it saw when it is not so
       atspi_window.py PID dialog SECONDS DIALOG     the same for the dialog alone
       atspi_window.py PID display SECONDS DISPLAY   the same for the display alone
A control is named as the window names it to a screen reader: a key by its caption (its accessible
name is the caption alone or the caption, a comma and its words), "Pantalla", "CampoMemoria",
"MainMenu1" (the menu bar), a menu's title ("Ayuda"), "OK" (the shown dialog's button)."""

import sys
import time

import pyatspi
from gi.repository import GLib

# The table's names of the two boxes, by what they are called aloud.
SPOKEN_NAMES = {"CampoMemoria": "Indicador de memoria"}


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def windows(app, roles):
    found = []
    for window in app:
        try:
            if window is not None and window.getRole() in roles and window.getState().contains(pyatspi.STATE_SHOWING):
                found.append(window)
        except GLib.GError:
            pass  # a window that goes while it is asked
    return found


def main_window(app):
    frames = [w for w in windows(app, (pyatspi.ROLE_FRAME,)) if w.name == "Marbeto"]
    return frames[0] if len(frames) == 1 else None


def shown_dialog(app):
    dialogs = windows(app, (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT))
    return dialogs[0] if dialogs else None


def called(node, name):
    if name == "MainMenu1":
        return node.getRole() == pyatspi.ROLE_MENU_BAR
    return node.name == SPOKEN_NAMES.get(name, name) or (
        node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name.startswith(name + ", "))


def named(root, name):
    """The one showing control of ROOT called NAME."""
    found = [n for n in walk(root) if called(n, name) and n.getState().contains(pyatspi.STATE_SHOWING)]
    return found[0] if len(found) == 1 else None


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def dialog_text(dialog):
    """The dialog as the console tells one: "Caption: text", its lines joined by a written \\n."""
    message = [n.name for n in walk(dialog) if n.getRole() == pyatspi.ROLE_LABEL and ". " in n.name]
    if len(message) != 1:
        return "%s: (%d messages)" % (dialog.name, len(message))
    text = message[0].split(". ", 1)[1]
    return "%s: %s" % (dialog.name, text.replace("\r", "").replace("\n", "\\n"))


def places(pid, names):
    app = application(pid)
    window = app and main_window(app)
    if not window:
        fail("no window Marbeto of the process %d on the accessibility bus" % pid)
    dialog = shown_dialog(app)
    for name in names:
        node = named(dialog, name) if dialog and name == "OK" else named(window, name)
        if node is None:
            fail("no one control called %r" % name)
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(box.x, box.y, box.width, box.height)


def seen_state(pid):
    app = application(pid)
    window = app and main_window(app)
    if not window:
        return None
    dialog = shown_dialog(app)
    return (text_of(named(window, "Pantalla")), text_of(named(window, "CampoMemoria")),
            dialog_text(dialog) if dialog else "")


def wait_for_state(pid, seconds, expected):
    deadline = time.monotonic() + seconds
    seen = None
    while time.monotonic() < deadline:
        try:
            seen = seen_state(pid)
        except GLib.GError as error:
            seen = "an error from the bus: %s" % error
        if seen and all(want is None or want == got for want, got in zip(expected, seen)):
            return
        time.sleep(0.05)
    fail("the window did not show display %r, indicator %r, dialog %r within %g s; it showed %r"
         % (*expected, seconds, seen))


def run(arguments):
    pid, command = int(arguments[0]), arguments[1]
    if command == "places" and len(arguments) > 2:
        places(pid, arguments[2:])
    elif command == "state" and len(arguments) == 6:
        wait_for_state(pid, float(arguments[2]), tuple(arguments[3:]))
    elif command == "dialog" and len(arguments) == 4:
        wait_for_state(pid, float(arguments[2]), (None, None, arguments[3]))
    elif command == "display" and len(arguments) == 4:
        wait_for_state(pid, float(arguments[2]), (arguments[3], None, None))
    else:
        fail(__doc__)


run(sys.argv[1:])
