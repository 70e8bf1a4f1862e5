#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows window as a screen reader reads it under Wine, at DPI dots per inch: every control's
# accessible name, role and description as the control table has them, and every control where
# the table puts it at that density, inside the window's client area, overlapping no other but
# the frame around it. The screen is 1024x768 at 96 dpi, and as many pixels more as the density.
# The accessibility libraries are loaded only once a screen reader asks.
# With RECORDER (a uiautomationcore.dll that writes down each notification raised, as Wine 8 has
# none), what keys clicked with the pointer tell a screen reader.
# Usage: accessibility_test.sh PROBE ACCESSIBLE_PROBE PROGRAM DPI [RECORDER]
set -u
probe_program=$1 accessible_probe=$2 program=$3 dpi=$4 recorder=${5:-}
# shellcheck source=win32/tests/wine_session.sh
. "$(dirname "$0")/wine_session.sh"

start_display "$((1024 * dpi / 96))x$((768 * dpi / 96))"
start_window_manager
make_wine_prefix
# The screen's density, where Wine reads it (winecfg's "Screen resolution"), before the program starts.
run_windows_program reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null ||
  fail "the density $dpi could not be set in the Wine prefix"
notifications=$session_work/notifications
if [ -n "$recorder" ]; then
  # In place of Wine's own, in the test's prefix alone: the system folder's files are hard links
  # to the build's prefix, so the link is removed, not written through.
  cp --remove-destination "$recorder" "$WINEPREFIX/drive_c/windows/system32/uiautomationcore.dll" ||
    fail "the recorder could not be put in the Wine prefix"
  export WINEDLLOVERRIDES=uiautomationcore=n MARBETO_NOTIFICATIONS="Z:$notifications"
fi
start_windows_program marbeto "$program"
said=$(probe wait-window 60 2>&1) || fail "$said"
expect_window "$program_pid"

# The accessibility libraries (ole32 comes with the common controls) are loaded when a screen
# reader first asks, not at start.
accessibility_libraries() {
  grep -o -i -E '[^/]*(oleacc|oleaut32|uiautomationcore)\.dll$' "/proc/$program_pid/maps" | tr '[:upper:]' '[:lower:]' |
    sort -u | paste -sd ' '
}
loaded=$(accessibility_libraries)
[ -z "$loaded" ] || fail "the window loaded $loaded at start, before a screen reader asked"
accessible() { run_windows_program "$accessible_probe" "$@"; }
names=$(accessible check-names 2>&1) || fail "$names"
loaded=$(accessibility_libraries)
[ "$loaded" = "oleacc.dll oleaut32.dll uiautomationcore.dll" ] ||
  fail "once a screen reader asked, the window had loaded '$loaded', not oleacc, oleaut32 and uiautomationcore"
layout=$(accessible check-layout "$dpi" 10 2>&1) || fail "$layout"
[ -n "$recorder" ] || { echo "PASS: $names; $layout"; exit 0; }

# What each key tells, as the Qt window tells Orca: the display, and after every memory key what
# the memory holds, also where the indicator stays as it was. A notification is told of the main
# window, as a completed action of which only the newest is worth speaking (kind 2, processing 1).
declare -A control_of
while IFS=$'\t' read -r name kind _ caption; do
  [ "$kind" = key ] && control_of[$caption]=$name
done < <(probe table)
holds="La memoria guarda un valor" empty="La memoria está vacía"
steps=("5" "05" "MS" "$holds" "MS" "$holds" "2" "052" "MR" "5. $holds" "M+" "$holds" "MC" "$empty" "MC" "$empty"
  "MR" "$empty")
activate_window "$program_pid"
told() { [ "$(wc -l <"$notifications" 2>/dev/null)" -ge "$1" ]; }
for ((i = 0; i < ${#steps[@]}; i += 2)); do
  [ -n "${control_of[${steps[i]}]:-}" ] || fail "no key captioned ${steps[i]} in the control table"
  click "${control_of[${steps[i]}]}"
  wait_for 10 told $((i / 2 + 1)) ||
    fail "no notification after ${steps[i]}; told so far: $(paste -sd '|' "$notifications" 2>/dev/null)"
  said=$(sed -n "$((i / 2 + 1))p" "$notifications")
  [ "$said" = $'TForm1\t2\t1\tMarbeto.Resultado\t'"${steps[i + 1]}" ] ||
    fail "after ${steps[i]} the window told '${said//$'\t'/|}', not 'TForm1|2|1|Marbeto.Resultado|${steps[i + 1]}'"
done
echo "PASS: $names; $layout; $((${#steps[@]} / 2)) keys told a screen reader what they left"
