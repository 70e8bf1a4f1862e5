#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows window's keyboard among its controls under Wine, on a virtual display with a window
# manager, pressed with the X server's keyboard: a digit typed at start replaces the selected "0";
# Enter and Space press the key with the focus whether a click, Tab or an arrow key put it there;
# the arrow keys walk the tab places from a key and move the caret in the display; Enter and Escape
# in the display press nothing; no key becomes a default button. With CONSOLE, what each press
# leaves is the console's answer; without, PROGRAM is the bare window, whose keys show their captions.
# Usage: keyboard_test.sh PROBE PROGRAM [CONSOLE]
set -u
probe_program=$1 program=$2 console=${3:-}
# shellcheck source=win32/tests/wine_session.sh
. "$(dirname "$0")/wine_session.sh"

start_wine_desktop
start_windows_program marbeto "$program"
wait_for_window
read_control_table

# expect_focus WHAT NAME: after WHAT, NAME has the keyboard focus in the active main window.
expect_focus() {
  local said
  said=$(probe wait-focus "$2" 10 2>&1) || fail "after $1: $said"
}

# by_keyboard KEY CAPTION: KEY (an X key name) sent to the key with the focus, the key captioned
# CAPTION, shows what a click on it shows.
by_keyboard() {
  local answers
  mapfile -t answers < <(expected_after "${pressed[@]}" "$2")
  send_keys key "$1"
  expect_shown "$1 on '$2' after '${pressed[*]: -3}'" "${answers[-1]}"
  pressed+=("$2")
}

# expect_no_default_key WHAT: after WHAT, Enter from an edit box would press no key.
expect_no_default_key() {
  local said
  said=$(probe no-default-key 2>&1) || fail "after $1: $said"
}

# At start the display has the focus with its "0" selected: a digit typed replaces it.
expect_focus "the start" Pantalla
send_keys type 7
expect_shown "7 typed at start" $'7\x1f\x1f'
pressed=("type 7")

# Enter and Space on a clicked "=" press it again.
press C 8 + 2 =
by_keyboard Return =
by_keyboard Return =
by_keyboard space =

# From a clicked "5" (tab place 18), the arrow keys to the places before and after it, Enter and
# Space pressing the key an arrow reached; Tab then makes no key the default one, and Enter presses
# the key it reached.
press 5
send_keys key Right
expect_focus "Right on '5'" Boton4
by_keyboard Return 4
send_keys key Down
expect_focus "Down on '4'" Boton9
by_keyboard space 9
send_keys key Left
expect_focus "Left on '9'" Boton4
send_keys key Up
expect_focus "Up on '4'" Boton5
send_keys key Tab
expect_focus "Tab on '5'" Boton4
expect_no_default_key "Tab from '5' to '4'"
by_keyboard Return 4

# Right from the last tab place wraps to the display, its whole text selected.
press "*24"
send_keys key Right
expect_focus "Right on '*24'" Pantalla
send_keys type 3
expect_shown "3 typed after Right from '*24'" $'3\x1f\x1f'
pressed+=("type 3")

# In the display an arrow key moves the caret, and Enter and Escape press nothing: the digit typed
# after them lands before the caret as if they had not been pressed.
send_keys key Left
send_keys type 1
send_keys key Return Escape
send_keys type 5
expect_shown "Left, 1, Enter, Escape and 5 typed into '3'" $'153\x1f\x1f'
expect_focus "Enter and Escape in the display" Pantalla
expect_no_default_key "Enter and Escape in the display"

echo "PASS: $(basename "$program"): a digit typed at start replaced the '0'; Enter and Space pressed the" \
  "focused key after a click and after an arrow key; the arrow keys walked the tab places and the caret;" \
  "Enter and Escape in the display pressed nothing; no key became a default button"
