#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows window's start-up and ends under Wine, on a virtual display with a window manager:
# show mode 3 maximised, 7 minimised and not active (restored normal at its designed place), any
# other normal; the decimal separator changed while it runs, the next keys showing the new one as
# the console does; and exit code 0 after the close box, Alt+F4, and the end of the session while
# a box is open.
# Usage: start_and_end_test.sh PROBE PROGRAM CONSOLE
set -u
probe_program=$1 program=$2 console=$3
# shellcheck source=win32/tests/wine_session.sh
. "$(dirname "$0")/wine_session.sh"

start_wine_desktop
read_control_table

# click_close_box: a click on the close box of the window manager's frame: the title bar's last
# button, its middle half the bar's height in from the frame's top right corner.
click_close_box() {
  local window left top width height bar
  window=$(find_window Marbeto)
  read -r left top width height <<<"$(outer_geometry "$window")"
  bar=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | cut -d, -f3 | tr -d ' ')
  xdotool mousemove --sync $((left + width - bar / 2 - 1)) $((top + bar / 2)) click 1
}

# Show mode 3, as Wine's `start /max` gives it: maximised. The close box ends it.
start_windows_program marbeto-mode-3 start /wait /max /unix "$program"
wait_for_window
[ "$(probe state)" = maximised ] || fail "started with show mode 3, the window is $(probe state), not maximised"
click_close_box
expect_exit_zero "a click on the close box"

# Show mode 7, as a shortcut set to run minimised gives it: minimised and not active. Restored
# through the window manager, as a task bar does, it is normal at its designed place, the display
# holding the focus. Alt+F4 ends it.
start_windows_program marbeto-mode-7 "$probe_program" run-shown 7 "$(winepath -w "$program")"
said=$(probe wait-window 60 2>&1) || fail "$said"
[ "$(probe state)" = minimised ] || fail "started with show mode 7, the window is $(probe state), not minimised"
active=$(probe foreground)
[ "$active" != TForm1 ] || fail "started with show mode 7, the window is the active one"
xdotool windowactivate "$(find_any_window Marbeto)"
said=$(probe wait-focus Pantalla 10 2>&1) || fail "restored after show mode 7: $said"
[ "$(probe state)" = normal ] || fail "restored after show mode 7, the window is $(probe state), not normal"
place=$(probe rect TForm1)
[ "$place" = "251 148 364 418" ] || fail "restored after show mode 7, the window is at '$place', not '251 148 364 418'"
send_keys key alt+F4
expect_exit_zero Alt+F4

# Show mode 2, as Wine's `start /min` gives it, is neither: the window starts normal.
start_windows_program marbeto-mode-2 start /wait /min /unix "$program"
wait_for_window
[ "$(probe state)" = normal ] || fail "started with show mode 2, the window is $(probe state), not normal"

# change_separator TEXT: the regional settings make TEXT the decimal separator while the window
# runs, as the console's item "sep TEXT" does.
change_separator() {
  local said
  said=$(probe separator "$1" 2>&1) || fail "the separator could not be changed to '$1': $said"
  pressed+=("sep $1")
}
learn_places Pantalla "${key_named[@]}"
change_separator ,
press 8 1/x
change_separator .
press C 8 1/x

# The session ends while the about box is open.
send_keys key alt+y
send_keys key a
said=$(probe dialog 10 2>&1) || fail "Ayuda, Acerca de by their access letters showed no dialog: $said"
said=$(probe end-session 2>&1) || fail "$said"
expect_exit_zero "the end of the session with the about box open"
echo "PASS: show mode 3 maximised, 7 minimised and inactive then restored at its place, 2 normal;" \
  "the separator changed to ',' and '.' while running; exit code 0 after the close box, Alt+F4" \
  "and the end of the session with a box open"
