#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With no display to show the window on, the program says so plainly as its last line and ends
# with exit code 0.
# Usage: without_display_test.sh path/to/marbeto
set -uo pipefail

program=${1:?usage: without_display_test.sh path/to/marbeto}
output=$(env --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" 2>&1 </dev/null)
status=$?
last=$(printf '%s\n' "$output" | tail -n1)
expected="marbeto: no se pudo abrir ninguna pantalla en la que mostrar la ventana."
if [ "$status" -ne 0 ] || [ "$last" != "$expected" ]; then
  printf 'FAIL: exit code %s, output:\n%s\n' "$status" "$output" >&2
  exit 1
fi
echo "PASS: no display: exit code 0, and the last line says so"
