#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the main window's frame stands: at its designed place where the screen holds it, moved the
# least onto a smaller screen, with and without a window manager, and into the area a panel leaves;
# back at its designed place and size at once when a maximised start is restored; and left where
# the user drags it, even at once after it appears.
# Usage: placement_test.sh path/to/marbeto
set -uo pipefail
program=${1:?usage: placement_test.sh path/to/marbeto}
source "$(dirname "$0")/x_session.sh"
start_session_bus

frame_is() { [ "$(outer_geometry "$1")" = "$2" ]; }

# start_top_panel HEIGHT: a window across the top that reserves HEIGHT pixels, as a desktop panel
# does (_NET_WM_STRUT_PARTIAL); the window manager's work area shrinks by it.
start_top_panel() {
  local width panel
  width=$(screen_width)
  xmessage -name panel -geometry "${width}x$1+0+0" panel >/dev/null 2>&1 &
  session_pids+=($!)
  wait_for 10 has_window panel || fail "the panel did not appear"
  panel=$(find_window panel)
  xprop -id "$panel" -f _NET_WM_STRUT_PARTIAL 32c -set _NET_WM_STRUT_PARTIAL "0,0,$1,0,0,0,0,0,0,$((width - 1)),0,0"
  work_area_is() { [ "$(xprop -root _NET_WORKAREA | sed 's/.*= //' | cut -d, -f1-4)" = "$1" ]; }
  wait_for 5 work_area_is "0, $1, $width, $(($(screen_height) - $1))" ||
    fail "the panel left the work area $(xprop -root _NET_WORKAREA)"
}
screen_width() { xwininfo -root | awk '/^ *Width:/{print $NF}'; }
screen_height() { xwininfo -root | awk '/^ *Height:/{print $NF}'; }

# expect_frame SCREEN WM(yes/no) EXPECTED [PANEL]: a fresh display, with a panel of PANEL pixels at
# the top if given, the program started, its frame read.
expect_frame() {
  start_display "$1"
  [ "$2" = yes ] && start_window_manager
  [ -n "${4:-}" ] && start_top_panel "$4"
  start_program "marbeto-$1-$2" "$program"
  expect_window "$program_pid" "on $1"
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
expect_frame 500x300 yes "136 40 364 260" 40

# Started maximised, then restored through the window manager, with no change of the active window.
start_display 1024x768
start_window_manager
start_program marbeto-maximised env MARBETO_SHOW_MODE=3 "$program"
expect_window "$program_pid" "maximised"
window=$(find_window Marbeto)
is_maximised() { xprop -id "$window" _NET_WM_STATE | grep -q MAXIMIZED_VERT; }
wait_for 5 is_maximised || fail "show mode 3 did not maximise the window"
wait_for 5 frame_is "$window" "0 0 1024 768" ||
  fail "maximised, the frame is '$(outer_geometry "$window")', not the whole 1024x768 screen"
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
# The restore waits on a busy window manager; a frame that never comes is told with what the window
# manager shows: the client's place and size, the frame's thickness and the window's state.
wait_for 20 frame_is "$window" "251 148 364 418" ||
  fail "restored after a maximised start, the frame is '$(outer_geometry "$window")', not '251 148 364 418';" \
    "client $(xwininfo -id "$window" | awk '/Absolute upper-left [XY]|^ *Width|^ *Height/{print $NF}' | paste -sd ' ')," \
    "frame extents $(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //'), $(describe_window "$window" "$program_pid")"
end_program

# drag_at_once WHAT X Y EXPECTED: as soon as the frame stands at its place, the mouse drags from
# X, Y on the screen by 150, 100; the frame must follow to EXPECTED and stay there.
drag_at_once() {
  start_display 1024x768
  start_window_manager
  start_program "marbeto-$1" "$program"
  expect_window "$program_pid" "for the $1"
  window=$(find_window Marbeto)
  wait_for 3 frame_is "$window" "251 148 364 418" || fail "before the $1 the frame is '$(outer_geometry "$window")'"
  # The window manager starts a drag on the first motion and follows from the second.
  xdotool mousemove "$2" "$3"
  xdotool mousedown 1
  xdotool mousemove $(($2 + 15)) $(($3 + 10))
  xdotool mousemove $(($2 + 30)) $(($3 + 20))
  frame_follows() { ! frame_is "$window" "251 148 364 418"; }
  wait_for 3 frame_follows || fail "the frame did not follow the $1"
  local step
  for step in 3 4 5 6 7 8 9 10; do xdotool mousemove $(($2 + 15 * step)) $(($3 + 10 * step)); done
  xdotool mouseup 1
  dragged_to=$4
  wait_for 3 frame_is "$window" "$dragged_to" ||
    fail "after the $1 the frame is '$(outer_geometry "$window")', not '$dragged_to'"
  frame_changed() { ! frame_is "$window" "$dragged_to"; }
  # The start-up fit lasts under two seconds: a jump back would come within them.
  ! wait_for 2 frame_changed || fail "after the $1 the frame jumped back to '$(outer_geometry "$window")'"
  end_program
}
drag_at_once "move by the title bar" 351 158 "401 248 364 418"
drag_at_once "resize by the corner" 613 564 "251 148 514 518"

# Moved at once not by a drag but by a tool (as by the keyboard through the window manager, or a
# tiling window manager's placement): the window stays where it was put.
start_display 1024x768
start_window_manager
start_program marbeto-tool-move "$program"
expect_window "$program_pid" "for the move by a tool"
window=$(find_window Marbeto)
wait_for 3 frame_is "$window" "251 148 364 418" || fail "before the move by a tool the frame is '$(outer_geometry "$window")'"
xdotool windowmove "$window" 500 300
frame_left() { ! frame_is "$window" "251 148 364 418"; }
wait_for 3 frame_left || fail "the frame did not stay where a tool moved it: it is at '$(outer_geometry "$window")'"
moved_to=$(outer_geometry "$window")
frame_moved_again() { ! frame_is "$window" "$moved_to"; }
! wait_for 2 frame_moved_again || fail "after a move by a tool to '$moved_to' the frame jumped to '$(outer_geometry "$window")'"
end_program
echo "PASS: designed place where it fits, moved the least where not, within a panel's work area," \
  "restored at once, and left where the user drags it or a tool moves it"
