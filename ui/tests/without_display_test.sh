#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With no display to show the window on, the program says so plainly, in one line that is all it
# writes (none of the toolkit's own lines before it), and ends with exit code 0: with no display
# named, with one named that does not exist, with no display and no locale set at all (where
# the toolkit picks a UTF-8 locale of its own), and in a Wayland session whose compositor is gone.
# Usage: without_display_test.sh path/to/marbeto
set -uo pipefail

program=${1:?usage: without_display_test.sh path/to/marbeto}
expected="marbeto: no se pudo abrir ninguna pantalla en la que mostrar la ventana."
# A program that hangs is ended, and the test says so, well before ctest's own limit.
bounded=(timeout --kill-after=2 20)
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
for display in "" ":99999" "none, empty environment" "Wayland session, no compositor"; do
  case $display in
    "") output=$("${bounded[@]}" env --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" 2>&1 </dev/null) ;;
    none*) output=$("${bounded[@]}" env -i "$program" 2>&1 </dev/null) ;;
    *"no compositor") output=$("${bounded[@]}" env -i XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=marbeto-no-compositor \
                                 XDG_RUNTIME_DIR="$runtime" "$program" 2>&1 </dev/null) ;;
    *) output=$("${bounded[@]}" env --unset=WAYLAND_DISPLAY DISPLAY="$display" QT_QPA_PLATFORM=xcb "$program" 2>&1 </dev/null) ;;
  esac
  status=$?
  if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    echo "FAIL: display '$display': the program had not ended after 20 s" >&2
    exit 1
  fi
  if [ "$status" -ne 0 ] || [ "$output" != "$expected" ]; then
    printf "FAIL: display '%s': exit code %s, output:\n%s\n" "$display" "$status" "$output" >&2
    exit 1
  fi
done
echo "PASS: no display, or one that does not exist: exit code 0, and one line that says so"
