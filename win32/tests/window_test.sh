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

start_display 1024x768
start_window_manager
# A Spanish keyboard, on which ñ is a key of its own: Wine reads the keys of the layout it starts
# on, and takes none that xdotool adds to it later.
setxkbmap es || fail "the display took no Spanish keyboard layout"
make_wine_prefix
start_windows_program marbeto "$program"
said=$(probe wait-window 60 2>&1) || fail "$said"
expect_window "$program_pid"
activate_window "$program_pid"
said=$(probe check-controls 2>&1) || fail "$said"
[ "$(probe state)" = normal ] || fail "the window starts $(probe state), not normal"

# The control table as the probe reads it, a control a line: name, kind, tab place, caption.
keys=() captions=() tab_order=()
while IFS=$'\t' read -r name kind tab caption; do
  [ "$kind" = key ] && keys+=("$name") captions+=("$caption")
  ((tab >= 0)) && tab_order[tab]=$name
done < <(probe table)
((${#keys[@]} > 0)) || fail "marbeto-probe read no keys from the control table"

# What the display and the memory indicator show after each item (a key's caption, or "type TEXT"),
# and the dialog it opens as marbeto-probe tells one ("Caption: text"), a line each, split by the
# unit separator (a tab would be blank space to read, and two in a row one).
expected_after() {
  if [ -n "$console" ]; then
    printf '%s\n' "$@" | run_windows_program "$console" | jq -r '[.display, .indicator, (
      if .dialog then "\(.dialog.type[:1] | ascii_upcase)\(.dialog.type[1:]): \(.dialog.text)"
      elif .error then "Marbeto: \(.error)" else "" end | gsub("\r"; "") | gsub("\n"; "\\n"))] | join("\u001f")'
  else
    local item
    for item in "$@"; do printf '%s\x1f\x1f\n' "${item#type }"; done
  fi
}

# expect_shown WHAT ANSWER: after WHAT, the dialog of the ANSWER (if any) is shown and closed with
# its OK button, and the display and the memory indicator read as the ANSWER has them.
expect_shown() {
  local display indicator dialog said
  IFS=$'\x1f' read -r display indicator dialog <<<"$2"
  if [ -n "$dialog" ]; then
    said=$(probe dialog 10 2>&1) || fail "no dialog after $1, where '$dialog' was expected: $said"
    [ "$said" = "$dialog" ] || fail "after $1 the dialog '$said' was shown, not '$dialog'"
    click OK
  fi
  said=$(probe wait-text Pantalla "$display" CampoMemoria "$indicator" 10 2>&1) ||
    fail "after $1 marbeto-probe ended with status $?: $said$(probe dialog 0 2>/dev/null | sed 's/^/; a dialog is shown: /')"
}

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
# Shift+Tab back to the last.
click Pantalla
wait_for 10 focus_is Pantalla || fail "a click on the display left the focus on $(probe focus)"
for name in "${tab_order[@]:1}" "${tab_order[0]}"; do
  send_keys key Tab
  wait_for 10 focus_is "$name" || fail "Tab gave the focus to $(probe focus), not $name"
done
send_keys key shift+Tab
wait_for 10 focus_is "${tab_order[-1]}" || fail "Shift+Tab gave the focus to $(probe focus), not ${tab_order[-1]}"

# Archivo, Salir by their access letters: the menu's command reaches the window by its ID.
send_keys key alt+a
send_keys key s
expect_exit_zero "Archivo, Salir"
echo "PASS: ${#keys[@]} keys clicked and read back, '$typed' typed, Tab through ${#tab_order[@]} controls;" \
  "Archivo, Salir ends $(basename "$program") with exit code 0"
