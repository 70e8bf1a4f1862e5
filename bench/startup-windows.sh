#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the Windows window under Wine against its floor, the least Win32 window with the same
# controls and the same manifest (bench/bare_window_win32.cpp), and against Wine's own notepad. On a virtual X display
# without a window manager, with one Wine server and its services already running, each program
# is started several times, alternating; for each run this measures the time from the start of
# the process to its first window being mapped on the X display, and the memory of the program's
# process (PSS, from /proc/PID/smaps_rollup) once it has shown the window and gone idle.
# Usage: bench/startup-windows.sh [runs]   (uses the windows preset's build, made if needed)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
cmake --preset windows >/dev/null
cmake --build --preset windows -j2 --target marbeto marbeto-bare-window >/dev/null
export WINEPREFIX=$PWD/build-windows/wine-prefix
prefix=$WINEPREFIX

# shellcheck source=bench/map_times.sh
. bench/map_times.sh
end_programs() { wineserver -k 2>/dev/null || true; }
export LC_ALL=C.UTF-8

# The server and its services first, so that no run pays for them.
scripts/wine-run.sh "$prefix"

# One run of a Windows program: prints "milliseconds-to-map PSS-kB".
measure() {
  local program=$1 before start started mapped pss
  before=$(maps_so_far)
  start=$EPOCHREALTIME
  scripts/wine-run.sh "$prefix" "$program" >/dev/null 2>&1 &
  started=$!
  mapped=$(map_after "$before")
  sleep 1  # let it paint and go idle before reading its memory
  # wine-run.sh and Wine exec into the program: its process is the one started here, and no other
  # of the same name that another user of the machine runs.
  pss=$(awk '/^Pss:/{print $2}' "/proc/$started/smaps_rollup")
  kill "$started"
  wait "$started" 2>/dev/null || true
  awk -v s="$start" -v m="$mapped" -v p="$pss" 'BEGIN{printf "%.1f %d\n", (m - s) * 1000, p}'
}

# Notepad by its path: by its name alone, Wine would start it from a start.exe of its own.
programs=(build-windows/win32/marbeto.exe build-windows/bench/marbeto-bare-window.exe
  "$prefix/drive_c/windows/system32/notepad.exe")
labels=(marbeto "bare window" notepad)
for program in "${programs[@]}"; do measure "$program" >/dev/null; done  # the file cache warmed
for i in "${!programs[@]}"; do : >"$work/$i"; done
for _ in $(seq "$runs"); do
  for i in "${!programs[@]}"; do measure "${programs[$i]}" >>"$work/$i"; done
done

echo "runs: $runs each, alternating, display $DISPLAY, no window manager, one Wine server throughout"
for column in 1 2; do
  [ "$column" = 1 ] && echo "time to window mapped (ms):" || echo "memory once idle (PSS, kB):"
  for i in "${!programs[@]}"; do printf '  %-12s %s\n' "${labels[$i]}" "$(summary "$work/$i" "$column")"; done
done
awk -v a="$(median "$work/0" 1)" -v b="$(median "$work/1" 1)" -v c="$(median "$work/0" 2)" -v d="$(median "$work/1" 2)" \
    'BEGIN{printf "ratio marbeto/bare: time %.2fx, PSS %.2fx (medians)\n", a / b, c / d}'
