#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The menu bar and the display as the user meets them under a window manager: the bar shows its
# active item while it holds the keyboard, and leaving it with Escape gives the display its caret
# and selection back; a double-click takes the whole number; Shift+F10 and the Menu key open the
# display's context menu, after which caret and selection are as they were.
# The window meets the accessibility bus told that a screen reader runs, none listening for keys:
# the places of the bar, the Ayuda menu and the display, and the display's text, are read there.
# Usage: menu_and_display_test.sh path/to/marbeto path/to/python3   (a Python that has pyatspi)
set -uo pipefail
usage="usage: menu_and_display_test.sh path/to/marbeto path/to/python3"
program=${1:?$usage} atspi_python=${2:?$usage}
source "$(dirname "$0")/x_session.sh"
# shellcheck source=ui/tests/atspi_session.sh
source "$(dirname "$0")/atspi_session.sh"

start_readable_calculator "$program"
seen_places=$(atspi_window places MainMenu1 Ayuda Pantalla 2>&1) || fail "$seen_places"
{
  read -r bar_left bar_top bar_width bar_height
  read -r ayuda_left ayuda_top _
  read -r display_left display_top _ display_height
} <<<"$seen_places"

bar_pixels() { import -window root -crop "${bar_width}x${bar_height}+$bar_left+$bar_top" +repage rgb:- 2>/dev/null | md5sum; }
wait_until_drawn "$window" "the main window"
plain_bar=$(bar_pixels)
bar_is_plain() { [ "$(bar_pixels)" = "$plain_bar" ]; }
bar_shows_an_item() { ! bar_is_plain; }
# expect_display WHAT TEXT: the display, read on the accessibility bus, holds TEXT.
expect_display() {
  local said
  said=$(atspi_window display 5 "$2" 2>&1) || fail "$1: $said"
}
# start_with TEXT: the display holds TEXT, the caret at its end.
start_with() { xdotool key ctrl+a && xdotool type "$1" && xdotool key End; }

# Alt: the bar holds the keyboard and shows it. Escape gives the display back its selection,
# made leftwards: Shift+Left widens it to "123", which the typed 9 replaces.
start_with 123
xdotool key shift+Left shift+Left
xdotool key alt
wait_for 5 bar_shows_an_item || fail "after Alt the menu bar holds the keyboard but shows no active item"
xdotool key Escape
wait_for 5 bar_is_plain || fail "Escape did not leave the menu bar"
xdotool key shift+Left
xdotool type 9
expect_display "Alt, Escape, Shift+Left, 9 on '23' selected leftwards" 9

# Alt+A, Escape: the menu closes and the bar, still holding the keyboard, shows its item;
# a second Escape gives the display its caret back.
start_with 45
xdotool key alt+a
wait_for 5 menu_is_open || fail "Alt+A opened no menu"
xdotool key Escape
wait_for 5 menu_is_closed || fail "Escape did not close the Archivo menu"
wait_for 5 bar_shows_an_item || fail "after Alt+A, Escape the menu bar holds the keyboard but shows no active item"
xdotool key Escape
wait_for 5 bar_is_plain || fail "the second Escape did not leave the menu bar"
xdotool type 6
expect_display "Alt+A, Escape, Escape, 6" 456

# A menu opened with the mouse and left with Escape: typing goes on in the display at once.
start_with 45
xdotool mousemove --sync $((ayuda_left + 4)) $((ayuda_top + 4)) click 1
wait_for 5 menu_is_open || fail "a click on Ayuda opened no menu"
xdotool key Escape
wait_for 5 menu_is_closed || fail "Escape did not close the Ayuda menu"
xdotool type 7
expect_display "a click on Ayuda, Escape, 7" 457
bar_is_plain || fail "after a click on Ayuda and Escape the menu bar still shows an item"

# A double-click in the fraction selects the whole number, which the typed 2 replaces.
start_with 155,555555555556
# Well into the fraction, as 112 pixels from the display's left edge in a 15-digit number are.
xdotool mousemove --sync $((display_left + 112)) $((display_top + display_height / 2)) click --repeat 2 --delay 60 1
xdotool type 2
expect_display "a double-click in '155,555555555556', then 2" 2

# Either key opens the context menu, at the caret: Shift+F10 where the toolkit's own Menu key does,
# not at the screen's corner; after Escape, the selection made leftwards is as it was.
menu_place() {
  local menu
  menu=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | grep -vx "$window" | head -n1)
  xdotool getwindowgeometry "$menu" | sed -n 's/^ *Position: \([0-9]*,[0-9]*\).*/\1/p'
}
declare -A places
for key in shift+F10 Menu; do
  start_with 12345
  xdotool key shift+Left shift+Left
  xdotool key "$key"
  wait_for 5 menu_is_open || fail "$key opened no context menu in the display"
  places[$key]=$(menu_place)
  xdotool key Escape
  wait_for 5 menu_is_closed || fail "Escape did not close the context menu opened with $key"
  xdotool key shift+Left
  xdotool type 9
  expect_display "$key, Escape, Shift+Left, 9 on '45' selected leftwards" 129
done
if [ -z "${places[Menu]}" ] || [ "${places[shift+F10]}" != "${places[Menu]}" ]; then
  fail "Shift+F10 opened the context menu at ${places[shift+F10]}, the Menu key at ${places[Menu]}"
fi
end_program
echo "PASS: the menu bar shows where the keyboard is and gives it back; a double-click takes the" \
  "number; Shift+F10 and Menu open the context menu, which keeps caret and selection"
