#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows window as a screen reader reads it under Wine, at DPI dots per inch: every control's
# accessible name, role and description as the control table has them, and every control where
# the table puts it at that density, inside the window's client area, overlapping no other but
# the frame around it. The screen is 1024x768 at 96 dpi, and as many pixels more as the density.
# Usage: accessibility_test.sh PROBE ACCESSIBLE_PROBE PROGRAM DPI
set -u
probe_program=$1 accessible_probe=$2 program=$3 dpi=$4
# shellcheck source=win32/tests/wine_session.sh
. "$(dirname "$0")/wine_session.sh"

start_display "$((1024 * dpi / 96))x$((768 * dpi / 96))"
start_window_manager
make_wine_prefix
# The screen's density, where Wine reads it (winecfg's "Screen resolution"), before the program starts.
run_windows_program reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null ||
  fail "the density $dpi could not be set in the Wine prefix"
start_windows_program marbeto "$program"
said=$(probe wait-window 60 2>&1) || fail "$said"
expect_window "$program_pid"

accessible() { run_windows_program "$accessible_probe" "$@"; }
names=$(accessible check-names 2>&1) || fail "$names"
layout=$(accessible check-layout "$dpi" 10 2>&1) || fail "$layout"
echo "PASS: $names; $layout"
