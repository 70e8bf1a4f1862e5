#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the main window's frame stands: at its designed place where the screen holds it, moved the
# least onto a smaller screen, with and without a window manager; and back at its designed place
# and size at once when a maximised start is restored.
# Usage: placement_test.sh path/to/marbeto
set -uo pipefail
program=${1:?usage: placement_test.sh path/to/marbeto}
source "$(dirname "$0")/x_session.sh"
start_session_bus

frame_is() { [ "$(outer_geometry "$1")" = "$2" ]; }

# expect_frame SCREEN WM(yes/no) EXPECTED: a fresh display, the program started, its frame read.
expect_frame() {
  start_display "$1"
  [ "$2" = yes ] && start_window_manager
  start_program "marbeto-$1-$2" "$program"
  wait_for 20 has_window Marbeto || fail "no window named Marbeto appeared on $1"
  local window
  window=$(find_window Marbeto)
  wait_for 3 frame_is "$window" "$3" ||
    fail "on a $1 screen (window manager: $2) the frame is '$(outer_geometry "$window")', not '$3'"
  end_program
}

expect_frame 1024x768 yes "251 148 364 418"
expect_frame 640x480 yes "251 62 364 418"
expect_frame 640x480 no "251 62 364 418"
expect_frame 500x300 yes "136 0 364 300"

# Started maximised, then restored through the window manager, with no change of the active window.
start_display 1024x768
start_window_manager
start_program marbeto-maximised env MARBETO_SHOW_MODE=3 "$program"
wait_for 20 has_window Marbeto || fail "no window named Marbeto appeared maximised"
window=$(find_window Marbeto)
is_maximised() { xprop -id "$window" _NET_WM_STATE | grep -q MAXIMIZED_VERT; }
wait_for 5 is_maximised || fail "show mode 3 did not maximise the window"
sleep 0.3
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
wait_for 3 frame_is "$window" "251 148 364 418" ||
  fail "restored after a maximised start, the frame is '$(outer_geometry "$window")', not '251 148 364 418'"
end_program
echo "PASS: designed place where it fits, moved the least where not, and restored at once"
