#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows window as drawn under Wine, on a virtual display with a window manager: the red
# "VERSIÓN BETA" label and the lines of the three frames in the screen's pixels, the pointer over
# every key as the X server shows it (the hand over the keys the table gives it, the arrow over
# the others), and each message dialog's and the error box's icon and default button.
# Usage: appearance_test.sh PROBE PROGRAM
set -u
probe_program=$1 program=$2
pointer_image=$(dirname "$0")/pointer_image.py
# shellcheck source=win32/tests/wine_session.sh
. "$(dirname "$0")/wine_session.sh"

start_wine_desktop
start_windows_program marbeto "$program"
wait_for_window
read_control_table
learn_places Pantalla Label1 Bevel1 Bevel2 Bevel3 "${keys[@]}"
wait_until_drawn "$(find_window Marbeto)" "the main window"
shot=$session_work/shot.png
import -window root "$shot" || fail "no picture of the screen"

# colours LEFT TOP WIDTH HEIGHT: the colour of each pixel of the screen's picture in that
# rectangle, "R G B" a line, rows from the top.
colours() {
  convert "$shot" -crop "$3x$4+$1+$2" +repage -depth 8 txt:- |
    sed -n 's/^[0-9]*,[0-9]*: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}

# The window's face, where no control stands: left of and above the display.
read -r left top _ <<<"${known_places[Pantalla]}"
face=$(colours $((left - 4)) $((top - 4)) 1 1)

# The label's text red on the face: every pixel of it the face, red, or a blend of the two.
read -r left top width height <<<"${known_places[Label1]}"
label=$(colours "$left" "$top" "$width" "$height")
red=$(grep -cx '255 0 0' <<<"$label")
((red >= 100)) || fail "the label 'VERSIÓN BETA' shows $red pure red pixels; its colours: $(sort <<<"$label" | uniq -c | sort -rn | head -n5 | paste -sd ';')"
read -r face_red face_green face_blue <<<"$face"
unlike=$(awk -v f="$face_red" '!($1 >= f && ($2 - $3) * ($2 - $3) <= 9 && $2 <= f)' <<<"$label" | sort | uniq -c | sort -rn | head -n3 | paste -sd ';')
[ -z "$unlike" ] || fail "the label 'VERSIÓN BETA' has pixels neither red nor the face ($face): $unlike"

# Each frame's line on its four sides: at the middle of each side, within a few pixels of the
# frame's edge, one colour darker than the face, the same for all three frames.
line=""
for frame in Bevel1 Bevel2 Bevel3; do
  read -r left top width height <<<"${known_places[$frame]}"
  for side in "left $left $((top + height / 2)) 6 1" "right $((left + width - 6)) $((top + height / 2)) 6 1" \
    "top $((left + width / 2)) $top 1 8" "bottom $((left + width / 2)) $((top + height - 6)) 1 6"; do
    read -r name x y w h <<<"$side"
    seen=$(colours "$x" "$y" "$w" "$h" | grep -vx "$face" | sort -u)
    if [ -z "$seen" ] || [ "$(wc -l <<<"$seen")" -ne 1 ]; then
      fail "the $name side of $frame shows no one line on the face ($face): '$(paste -sd ';' <<<"$seen")'"
    fi
    read -r r g b <<<"$seen"
    ((r < face_red && g < face_green && b < face_blue)) || fail "the line of $frame's $name side ($seen) is not darker than the face ($face)"
    [ -z "$line" ] || [ "$seen" = "$line" ] || fail "the $name side of $frame is drawn in $seen, the other frames' lines in $line"
    line=$seen
  done
done

# pointer_over NAME [X Y]: the X pointer to the middle of NAME, or X Y pixels into it.
pointer_over() {
  local left top width height
  read -r left top width height <<<"${known_places[$1]}"
  xdotool mousemove --sync $((left + ${2:-$((width / 2))})) $((top + ${3:-$((height / 2))}))
}
pointer_is() { [ "$("$pointer_image")" = "$1" ]; }
pointer_is_not() { pointer=$("$pointer_image") && [ "$pointer" != "$1" ] && [ "$pointer" != "${2:-$1}" ]; }
# learn_pointer WHAT: the pointer's picture once it has changed from the last one learned, in pointer.
learn_pointer() {
  local before=$pointer
  wait_for 5 pointer_is_not "$before" || fail "the pointer did not change $1"
}

# The references: the text cursor over the display, the arrow inside a frame where no key is.
pointer_over Pantalla
wait_for 5 pointer_is_not "" || fail "the X server tells no pointer picture"
text_cursor=$pointer
pointer_over Bevel1 3
learn_pointer "from the text cursor $text_cursor over the display to the frame Bevel1"
arrow=$pointer
hand=""
declare -A key_pointer=()
while IFS=$'\t' read -r key kind; do key_pointer[$key]=$kind; done < <(probe pointers)
# Over each key, coming from the display: the hand over the keys of the Cursor column that have
# one, the arrow over the others.
for key in "${keys[@]}"; do
  pointer_over Pantalla
  wait_for 5 pointer_is "$text_cursor" || fail "over the display the pointer is $("$pointer_image"), not the text cursor $text_cursor"
  pointer_over "$key"
  if [ "${key_pointer[$key]:-}" = hand ]; then
    wait_for 5 pointer_is_not "$text_cursor" "$arrow" ||
      fail "over $key, a key with the hand, the pointer is $("$pointer_image") (the arrow: $arrow)"
    [ -z "$hand" ] || [ "$pointer" = "$hand" ] || fail "over $key the pointer is $pointer, over the other hand keys $hand"
    hand=$pointer
  else
    wait_for 5 pointer_is "$arrow" || fail "over $key, a key with the arrow, the pointer is $("$pointer_image"), not $arrow"
  fi
done
[ -n "$hand" ] || fail "the table gives no key the hand"

# expect_look WHAT LOOK: the dialog shown after WHAT has the icon and the OK button of LOOK (as
# marbeto-probe dialog-look tells them), and closed with Enter it leaves the display focused.
expect_look() {
  local said
  said=$(probe dialog-look 10 2>&1) || fail "after $1: $said"
  [ "$said" = "$2" ] || fail "after $1 the dialog shows '$said', not '$2'"
  send_keys key Return
  said=$(probe wait-focus "$focus_owner" 10 2>&1) || fail "after $1 closed with Enter: $said"
}
ok="OK the default button"
send_keys key alt+y
send_keys key t
expect_look "Ayuda, Temas de Ayuda" "Warning: warning icon, $ok"
send_keys key alt+y
send_keys key a
expect_look "Ayuda, Acerca de" "Information: information icon, $ok"
click "${key_named[5]}"
click "${key_named[/]}"
click "${key_named[0]}"
click "${key_named[=]}"
expect_look "5 / 0 =" "Error: stop icon, $ok"
click "${key_named[C]}"
click "${key_named[1/x]}"
expect_look "C, 1/x" "Marbeto: stop icon, $ok"

send_keys key alt+F4
expect_exit_zero Alt+F4
echo "PASS: the label red, the three frames' lines on their four sides, the pointer over ${#keys[@]} keys," \
  "the warning, information and error dialogs' and the error box's icons and default OK"
