#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program in a Wayland session under weston (MARBETO_TEST_DESKTOP weston, with Xwayland and
# named GNOME; or wayland, without either): it starts without a word, on the X display where there
# is one and as a native Wayland client where not; a screen reader meets the same window
# (ui/tests/accessibility_walk.py: every control named, keys pressed through their accessibility
# actions, and the error box); through Xwayland the box is a fixed dialog of the main window; and when the compositor ends, the program
# says so in its own line alone and ends with exit code 0.
# Usage: wayland_session_test.sh path/to/marbeto path/to/python3   (a Python that has pyatspi)
set -uo pipefail
program=${1:?usage: wayland_session_test.sh path/to/marbeto path/to/python3}
python=${2:?usage: wayland_session_test.sh path/to/marbeto path/to/python3}
source "$(dirname "$0")/x_session.sh"
walk="$(dirname "$0")/accessibility_walk.py"

start_display 1024x768
start_session_bus
start_accessibility_bus 10

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_program marbeto "$program"
"$python" "$walk" error-box || fail "the walk over the accessibility bus failed"
expect_desktop_theme "$program_pid"

# ask_gone_object: asks the program, on the accessibility bus, for the role of an object it has not
# (an id of the toolkit's range that no object holds).
ask_gone_object() {
  local bus name pid
  bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress) || return 1
  bus=${bus// /}
  for name in $(dbus-send --bus="$bus" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
                  org.freedesktop.DBus.ListNames | sed -n 's/.*string "\(:[^"]*\)".*/\1/p'); do
    pid=$(dbus-send --bus="$bus" --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" | awk '{print $2}')
    [ "$pid" = "$program_pid" ] || continue
    # An error is the answer; no answer at all within the limit is a failure.
    ! dbus-send --bus="$bus" --print-reply --reply-timeout=10000 --dest="$name" \
      /org/a11y/atspi/accessible/4294967295 org.a11y.atspi.Accessible.GetRole 2>&1 | grep -q 'NoReply'
    return
  done
  return 1
}

# The platform plugin the program chose for this session.
uses_plugin() { grep -q "/platforms/$1\.so\$" "/proc/$program_pid/maps"; }
if [ "$desktop_kind" = weston ]; then
  uses_plugin libqxcb || fail "in a Wayland session with Xwayland the program is not on the X display"
  main=$(find_window Marbeto)
  box=$(xdotool search --onlyvisible --name '^Marbeto$' | grep -vx "$main" | head -n1)
  [ -n "$box" ] || fail "the error box is not on the X display"
  expect_fixed_dialog "$box" "$main" "the error box"
else
  uses_plugin libqwayland-generic || fail "with no X display the program is not a native Wayland client"
fi
"$python" "$walk" close-box || fail "the error box did not close through its OK button"
# A screen reader may ask about the box's objects after they have gone; the answer is for it alone.
ask_gone_object || fail "the program did not answer a question about an object that has gone"
[ ! -s "$session_work/marbeto.log" ] || fail "the program wrote: $(cat "$session_work/marbeto.log")"

kill_display_server
expect_exit_zero "the compositor ended"
said=$(cat "$session_work/marbeto.log")
[ "$said" = "marbeto: se perdió la conexión con la pantalla; el programa termina." ] ||
  fail "after the compositor ended the program said '$said'"
echo "PASS ($desktop_kind): a silent start, the accessibility walk and the error box, and the" \
  "compositor's end said in Spanish with exit code 0"
