#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows window as a user meets it under Wine, on a virtual display with a window manager: its
# controls as the table has them, every key clicked with the pointer, the display typed into, Tab
# through the controls, and Archivo, Salir from the keyboard. With CONSOLE, what each key and each
# typed character leaves on the display and the memory indicator (and any dialog it shows) is the
# console's answer to the same items; without, PROGRAM is the bare window, whose keys only write
# their captions on the display.
# Usage: window_test.sh PROBE PROGRAM [CONSOLE]
set -u
probe_program=$1 program=$2 console=${3:-}
# shellcheck source=win32/tests/wine_session.sh
. "$(dirname "$0")/wine_session.sh"

start_wine_desktop
# A Spanish keyboard, on which ñ is a key of its own: Wine reads the keys of the layout it starts
# on, and takes none that xdotool adds to it later.
setxkbmap es || fail "the display took no Spanish keyboard layout"
start_windows_program marbeto "$program"
wait_for_window
said=$(probe check-controls 2>&1) || fail "$said"
[ "$(probe state)" = normal ] || fail "the window starts $(probe state), not normal"
read_control_table
learn_places Pantalla "${keys[@]}"

# Every key once, clicked with the pointer at its middle.
mapfile -t answers < <(expected_after "${captions[@]}")
((${#answers[@]} == ${#keys[@]})) || fail "${#answers[@]} answers for ${#keys[@]} keys"
for i in "${!keys[@]}"; do
  click "${keys[i]}"
  expect_shown "a click on ${keys[i]} ('${captions[i]}')" "${answers[i]}"
done

# Typed into the display, all of it selected first: each character is one more "type" item.
typed="12,5ñ" items=()
for ((i = 1; i <= ${#typed}; i++)); do items+=("type ${typed:0:i}"); done
mapfile -t answers < <(expected_after "${items[@]}")
click Pantalla
send_keys key End shift+Home
for i in "${!items[@]}"; do
  send_keys type "${typed:i:1}"
  expect_shown "typing '${typed:0:i+1}'" "${answers[i]}"
done

# Tab from the display through every control in the table's order and round to the display again;
# Shift+Tab back to the last; no key the default one after.
click Pantalla
said=$(probe wait-focus Pantalla 10 2>&1) || fail "after a click on the display: $said"
for name in "${tab_order[@]:1}" "${tab_order[0]}"; do
  send_keys key Tab
  said=$(probe wait-focus "$name" 10 2>&1) || fail "after Tab: $said"
done
send_keys key shift+Tab
said=$(probe wait-focus "${tab_order[-1]}" 10 2>&1) || fail "after Shift+Tab: $said"
# Tab made no key the default one, which Enter would press from an edit box.
said=$(probe no-default-key 2>&1) || fail "after Tab round the controls and Shift+Tab: $said"

# Archivo, Salir by their access letters: the menu's command reaches the window by its ID.
send_keys key alt+a
send_keys key s
expect_exit_zero "Archivo, Salir"
echo "PASS: ${#keys[@]} keys clicked and read back, '$typed' typed, Tab through ${#tab_order[@]} controls;" \
  "Archivo, Salir ends $(basename "$program") with exit code 0"
