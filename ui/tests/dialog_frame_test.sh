#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The message dialog and the error box under a window manager: each is a dialog transient for the
# main window, of fixed size, offering no minimise and no maximise, its frame centred on the
# screen; and a minimise asked of the window manager leaves both windows on screen.
# Usage: dialog_frame_test.sh path/to/marbeto
set -uo pipefail
program=${1:?usage: dialog_frame_test.sh path/to/marbeto}
source "$(dirname "$0")/x_session.sh"

start_calculator "$program"
main=$window

# The window titled $1 other than the main window.
find_dialog() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "$main" | head -n1; }
has_dialog() { [ -n "$(find_dialog "$1")" ]; }
is_shown() { xprop -id "$1" WM_STATE | grep -q 'window state: Normal'; }

check_dialog() {  # title
  local dialog what
  dialog=$(find_dialog "$1")
  what="the '$1' box"
  xprop -id "$dialog" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_DIALOG' ||
    fail "$what is not typed a dialog: $(xprop -id "$dialog" _NET_WM_WINDOW_TYPE)"
  expect_fixed_dialog "$dialog" "$main" "$what"
  local functions
  functions=$(xprop -id "$dialog" _MOTIF_WM_HINTS | sed -n 's/.*= *[^,]*, *\([^,]*\),.*/\1/p')
  if [ -z "$functions" ] || (((functions & 0x18) != 0 || (functions & 1) != 0)); then
    fail "$what asks for minimise or maximise (Motif functions '$functions')"
  fi
  local actions
  actions=$(xprop -id "$dialog" _NET_WM_ALLOWED_ACTIONS)
  grep -Eq 'MAXIMIZE|RESIZE' <<<"$actions" && fail "$what may be maximised or resized: $actions"

  # The frame's middle is the screen's middle.
  centred() {
    local x y w h
    read -r x y w h <<<"$(outer_geometry "$1")"
    (( (2 * x + w - 1024) ** 2 <= 4 && (2 * y + h - 768) ** 2 <= 4 ))
  }
  wait_for 2 centred "$dialog" ||
    fail "$what's frame (left top width height: $(outer_geometry "$dialog")) is not centred on the 1024x768 screen"

  # Minimising the box would hide the main window with it, leaving nothing to go back to.
  local states=$session_work/box-states
  xprop -spy -id "$dialog" WM_STATE >"$states" 2>/dev/null &
  local spy=$!
  session_pids+=("$spy")
  wait_for 5 grep -q 'window state: Normal' "$states" || fail "the states of $what could not be followed"
  xdotool windowminimize "$dialog"
  # xprop reads the state when it gets to the change, so on a busy machine the minimised state may
  # already be gone: any change after the first report is the window manager at work.
  state_changed() { [ "$(grep -c 'window state:' "$states")" -ge 2 ]; }
  wait_for 5 state_changed ||
    fail "the window manager did not minimise $what: its states were $(grep -o 'state: [A-Za-z]*' "$states" | paste -sd ' ')"
  kill "$spy"
  wait "$spy" 2>/dev/null
  wait_for 5 is_shown "$dialog" || fail "$what stays minimised"
  wait_for 5 is_shown "$main" || fail "the main window stays minimised with $what"

  xdotool windowactivate --sync "$dialog" key Escape
  both_gone() { ! has_dialog "$1"; }
  wait_for 5 both_gone "$1" || fail "$what did not close on Escape"
}

xdotool key alt+y
wait_for 5 menu_is_open || fail "Alt+Y opened no menu"
xdotool key a
wait_for 10 has_dialog Information || fail "Alt+Y A showed no 'Information' box"
check_dialog Information

# 1/x of the display's 0 fails; the error box carries the application's title.
xdotool mousemove --window "$main" $((304 + 16)) $((216 + 16 + 20)) click 1
wait_for 10 has_dialog Marbeto || fail "1/x of 0 showed no error box"
check_dialog Marbeto

xdotool windowactivate --sync "$main" key alt+F4
expect_exit_zero Alt+F4
echo "PASS: both boxes are fixed dialogs of the main window, centred, and never minimised alone"
