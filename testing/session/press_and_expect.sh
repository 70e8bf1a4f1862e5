# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The one press-and-expect loop of both windows' session tests (source it): each item given to the
# window, and what the window shows after it checked against the console's answer to every item so
# far. The window's test defines how to give and read it:
#   console, run_console  the console (marbeto-keys) and how it runs, on standard input and
#                         output; no console for a window whose keys only write their captions
#   click_key CAPTION     a click on the key of that caption
#   type_into_display TEXT
#   expect_shown WHAT ANSWER CLOSE
#                         the window shows ANSWER (display, indicator and dialog, split by the unit
#                         separator), the dialog closed with CLOSE (OK, Return or Escape)

# What the display and the memory indicator show after each item (a key's caption, or "type TEXT"),
# and the dialog it opens ("Caption: text"), a line each, split by the unit separator (a tab would
# be blank space to read, and two in a row one). Without a console, each key writes its caption.
expected_after() {
  if [ -n "${console:-}" ]; then
    printf '%s\n' "$@" | run_console | jq -r '[.display, .indicator, (
      if .dialog then "\(.dialog.type[:1] | ascii_upcase)\(.dialog.type[1:]): \(.dialog.text)"
      elif .error then "Marbeto: \(.error)" else "" end | gsub("\r"; "") | gsub("\n"; "\\n"))] | join("\u001f")'
  else
    local item
    for item in "$@"; do printf '%s\x1f\x1f\n' "${item#type }"; done
  fi
}

# press ITEM…: each item given to the window, a key clicked by its caption or "type TEXT" typed
# into the display, and what it shows checked against the console's answer to every item pressed
# so far; a dialog on the way is closed as $close_with says (OK by default). The last answer is
# kept in last_shown, at first the calculator's state at start.
pressed=()
last_shown=$'0\x1f\x1f'
press() {
  local answers i
  mapfile -t answers < <(expected_after "${pressed[@]}" "$@")
  answers=("${answers[@]:${#pressed[@]}}")
  (($# == ${#answers[@]})) || fail "${#answers[@]} answers for the $# items $*"
  for ((i = 1; i <= $#; i++)); do
    local item=${!i} what
    what="'$item'"
    ((${#pressed[@]} == 0)) || what+=" after '${pressed[*]:${#pressed[@]} > 3 ? ${#pressed[@]} - 3 : 0}'"
    if [ "${item#type }" != "$item" ]; then
      type_into_display "${item#type }"
    else
      click_key "$item"
    fi
    expect_shown "$what" "${answers[i - 1]}" "${close_with:-OK}"
    # shellcheck disable=SC2034  # read by the tests
    pressed+=("$item") last_shown=${answers[i - 1]}
  done
}
