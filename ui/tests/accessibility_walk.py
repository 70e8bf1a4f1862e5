# SPDX-License-Identifier: GPL-3.0-or-later
"""The running program as a screen reader meets it on the accessibility bus: every key, the
display, the memory indicator and the menu items are named and described in Spanish, and the
keys 1 2 + 3 = = pressed through their accessibility actions leave "30" in the display.
With the argument "error-box" it then presses C and 1/x and waits for the error box, an alert that
speaks its kind and message, and leaves it open; with "close-box" it presses that box's OK only."""

import sys
import time

import pyatspi
from gi.repository import GLib

DEADLINE = time.monotonic() + 20


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def find_application(name):
    while time.monotonic() < DEADLINE:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    fail("no application named %r on the accessibility bus" % name)


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def frame_of(app, title):
    while time.monotonic() < DEADLINE:
        for window in app:
            if window is not None and window.name == title and window.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG):
                return window
        time.sleep(0.1)
    fail("no window %r" % title)


def is_alert(window):
    # A window that goes while it is asked is no alert.
    try:
        return window is not None and window.getRole() == pyatspi.ROLE_ALERT
    except GLib.GError:
        return False


def error_box(app):
    while time.monotonic() < DEADLINE:
        for window in app:
            if is_alert(window) and window.name == "Marbeto":
                return window
        time.sleep(0.1)
    fail("no error box titled 'Marbeto'")


def press_key(key):
    action = key.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail("%r offers no press action: %r" % (key.name, names))
    action.doAction(names.index("Press"))


def close_error_box(app):
    box = error_box(app)
    ok = [n for n in walk(box) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "OK"]
    if len(ok) != 1:
        fail("the error box has %d OK buttons" % len(ok))
    press_key(ok[0])
    while time.monotonic() < DEADLINE:
        if not any(is_alert(w) for w in app):
            print("PASS: OK closed the error box")
            sys.exit(0)
        time.sleep(0.1)
    fail("OK did not close the error box")


app = find_application("Marbeto")
# One application of the program's process, the window's: a desktop's platform theme loads GTK,
# whose own bridge would add an empty one.
same_process = [a.name for a in pyatspi.Registry.getDesktop(0)
                if a is not None and a.get_process_id() == app.get_process_id()]
if len(same_process) != 1:
    fail("the program's process shows %d applications on the accessibility bus: %r" % (len(same_process), same_process))
if sys.argv[1:] == ["close-box"]:
    close_error_box(app)
window = frame_of(app, "Marbeto")
nodes = list(walk(window))
by_name = {}
for node in nodes:
    by_name.setdefault(node.name, []).append(node)


# Roles are compared, not their names, which differ between versions of the accessibility library.
def only(name, role):
    found = [n for n in by_name.get(name, []) if n.getRole() == role]
    if len(found) != 1:
        fail("%d %s named %r, not one" % (len(found), role, name))
    return found[0]


# Every key is a push button with a Spanish name and description of its own.
keys = [n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
if len(keys) != 41:
    fail("%d push buttons, not 41" % len(keys))
for key in keys:
    if not key.name or not key.description:
        fail("a key without a name or description: %r %r" % (key.name, key.description))
if len({k.name for k in keys}) != 41:
    fail("two keys share a name")

expected = {
    "1/24, dividir por 24": pyatspi.ROLE_PUSH_BUTTON,
    "*144, multiplicar por 144": pyatspi.ROLE_PUSH_BUTTON,
    "Pies --> m, pies a metros": pyatspi.ROLE_PUSH_BUTTON,
    "mm --> Pulgadas, milímetros a pulgadas": pyatspi.ROLE_PUSH_BUTTON,
    "raíz, raíz cuadrada": pyatspi.ROLE_PUSH_BUTTON,
    "MS, guardar en memoria": pyatspi.ROLE_PUSH_BUTTON,
    "Escalas": pyatspi.ROLE_PANEL,
    "Teclado": pyatspi.ROLE_PANEL,
    "Unidades": pyatspi.ROLE_PANEL,
    "Pantalla": pyatspi.ROLE_TEXT,
    "Indicador de memoria": pyatspi.ROLE_TEXT,
    "Salir": pyatspi.ROLE_MENU_ITEM,
    "Acerca de": pyatspi.ROLE_MENU_ITEM,
    "Temas de Ayuda": pyatspi.ROLE_MENU_ITEM,
}
for name, role in expected.items():
    node = only(name, role)
    if not node.description:
        fail("%r has no description" % name)

# Each group holds the keys it frames.
for group, key in (("Escalas", "1/24, dividir por 24"), ("Teclado", "=, igual"), ("Unidades", "Pies --> m, pies a metros")):
    if only(key, pyatspi.ROLE_PUSH_BUTTON).parent.name != group:
        fail("%r is not in the group %r" % (key, group))

display = only("Pantalla", pyatspi.ROLE_TEXT)


def display_text():
    text = display.queryText()
    return text.getText(0, text.characterCount)


if display_text() != "0":
    fail("the display reads %r at start, not '0'" % display_text())


def press(name):
    key = only(name, pyatspi.ROLE_PUSH_BUTTON)
    # The press action puts the key down before it answers; the toolkit shows it down for a
    # moment, and a key that is down takes no second press.
    press_key(key)
    while key.getState().contains(pyatspi.STATE_PRESSED) and time.monotonic() < DEADLINE:
        time.sleep(0.02)


for name in ("1", "2", "+, sumar", "3", "=, igual", "=, igual"):
    press(name)

while display_text() != "30" and time.monotonic() < DEADLINE:
    time.sleep(0.05)
if display_text() != "30":
    fail("1 2 + 3 = = through the accessibility actions reads %r, not '30'" % display_text())
print("PASS: 41 named and described keys, the display, the indicator and the menu; 1 2 + 3 = = gives 30")

if sys.argv[1:] == ["error-box"]:
    press("C, borrar todo")
    press("1/x, inverso")
    box = error_box(app)
    spoken = [n.name for n in walk(box) if n.getRole() == pyatspi.ROLE_LABEL and n.name.startswith("Error. ")]
    if len(spoken) != 1:
        fail("the error box speaks no 'Error. ' message: %r" % [n.name for n in walk(box)])
    print("PASS: 1/x of 0 shows the error box: %r" % spoken[0])
