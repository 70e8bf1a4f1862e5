#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows window's edit boxes and its separator at start under Wine, on a virtual display with
# a window manager: texts wider than the boxes typed and pasted, with "ñ", "á" and a character
# beyond the basic plane, read back whole and quoted whole by the error box, which keeps a text
# of 20000 characters on the work area, scrolling it; and the window
# started by a Spanish account, an English one, and an English one whose separator is ",", each
# separator in force from the first key.
# Usage: text_and_separator_test.sh PROBE PROGRAM
set -u
probe_program=$1 program=$2
# shellcheck source=win32/tests/wine_session.sh
. "$(dirname "$0")/wine_session.sh"

start_wine_desktop
# A Spanish keyboard, on which ñ is a key of its own (Wine reads the layout it starts on).
setxkbmap es || fail "the display took no Spanish keyboard layout"

# start_window: the window started afresh, its controls' places learned.
start_window() {
  start_windows_program marbeto "$program"
  wait_for_window
  read_control_table
  learn_places Pantalla CampoMemoria "${keys[@]}"
}

# expect_texts WHAT DISPLAY INDICATOR: after WHAT the boxes read so, whole.
expect_texts() {
  local said
  said=$(probe wait-text Pantalla "$2" CampoMemoria "$3" 10 2>&1) || fail "after $1: $said"
}

# expect_box WHAT TEXT: after WHAT the error box says TEXT; closed with Enter.
expect_box() {
  local said
  said=$(probe dialog 10 2>&1) || fail "no box after $1: $said"
  [ "$said" = "Marbeto: $2" ] || fail "after $1 the box '$said' was shown, not 'Marbeto: $2'"
  send_keys key Return
  said=$(probe wait-focus "$focus_owner" 10 2>&1) || fail "after $1 and its box: $said"
}

# paste_into NAME TEXT: TEXT put on the X clipboard, as another program copies it, and pasted
# over NAME's whole text.
paste_into() {
  local clip_pid
  printf %s "$2" | xclip -selection clipboard -quiet >/dev/null 2>&1 &
  clip_pid=$!
  session_pids+=("$clip_pid")
  click "$1"
  send_keys key ctrl+a ctrl+v
  expect_texts "pasting '$2' into $1" "$3" "$4"
  kill "$clip_pid" 2>/dev/null
  wait "$clip_pid" 2>/dev/null
}

# A Spanish account, as Wine makes one of the Spanish locale: "," from the first key. (Each Wine
# program started in another locale, the probe too, makes the account that locale's again.)
LC_ALL=es_ES.UTF-8 start_window
click "${key_named[8]}"
click "${key_named[1/x]}"
expect_texts "8 1/x, Spanish" "0,125" ""
type_into_display "3,5"
click "${key_named[+/-]}"
expect_texts "'3,5' +/-, Spanish" "-3,5" ""

# Wider than the boxes: the display some 60 characters, the memory indicator ten.
digits=123456789012345678901234567890123456789012345678901234567890
type_into_display "${digits}ñ"
expect_texts "typing 61 characters into the display" "${digits}ñ" ""
click CampoMemoria
send_keys key ctrl+a
send_keys type "98765ñ4321"
expect_texts "typing ten characters into the memory indicator" "${digits}ñ" "98765ñ4321"
wide="ñá😀${digits}ñá😀"
paste_into Pantalla "$wide" "$wide" "98765ñ4321"
paste_into CampoMemoria "$wide" "$wide" "$wide"
# The text through the window's conversions both ways: read by a key, quoted by the box, a
# character at a time taken off it.
click "${key_named[+]}"
expect_box "+ on '$wide'" "'$wide' is not a valid floating point value."
click "${key_named[Retroceso]}"
expect_box "Retroceso on '$wide'" "'${wide%😀}' is not a valid floating point value."
expect_texts "Retroceso on '$wide'" "${wide%😀}" "$wide"
# A pasted text of 20000 characters, quoted whole by the error box: far taller than the screen, it
# scrolls within the box, whose frame and OK stay on the work area, and OK closes it.
huge=$(printf 'palabra %.0s' {1..2500})
paste_into Pantalla "$huge" "$huge" "$wide"
click "${key_named[+]}"
said=$(probe dialog-on-screen 10 2>&1) || fail "the error box on '${huge:0:16}…': $said"
[ "$said" = "on the work area, the message scrolling" ] ||
  fail "the error box on 20000 pasted characters is $said, its message not scrolling"
close_dialog OK
said=$(probe wait-focus "$focus_owner" 10 2>&1) || fail "after the box on 20000 pasted characters: $said"
send_keys key alt+F4
expect_exit_zero "Alt+F4, Spanish"

# An English account: "." from the first key, and "3,5" no number.
LC_ALL=C.UTF-8 start_window
click "${key_named[8]}"
click "${key_named[1/x]}"
expect_texts "8 1/x, English" "0.125" ""
type_into_display "3,5"
click "${key_named[+/-]}"
expect_box "'3,5' +/-, English" "'3,5' is not a valid floating point value."
send_keys key alt+F4
expect_exit_zero "Alt+F4, English"

# The same account with its separator set to "," in the regional settings before the start.
run_windows_program reg add 'HKCU\Control Panel\International' /v sDecimal /d , /f >/dev/null ||
  fail "the regional settings took no separator ','"
LC_ALL=C.UTF-8 start_window
click "${key_named[8]}"
click "${key_named[1/x]}"
expect_texts "8 1/x, English with ','" "0,125" ""
send_keys key alt+F4
expect_exit_zero "Alt+F4, English with ','"
echo "PASS: texts wider than the boxes typed and pasted, with ñ, á and 😀, read back and quoted whole;" \
  "20000 pasted characters quoted by an error box that scrolls them on the work area;" \
  "the separator of a Spanish account, an English one and one set to ',', each from the first key"
