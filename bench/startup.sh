#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the window against its floor, a bare Qt 6 Widgets window with the same controls
# (bench/bare_window.cpp). On a virtual X display without a window manager, each program is
# started several times, alternating; for each run this measures the time from the start of
# the process to its first window being mapped, and the program's memory (PSS, from
# /proc/PID/smaps_rollup) once it has shown the window and gone idle.
# Usage: bench/startup.sh [runs]   (builds in build-startup/ unless BUILD_DIR is given)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
build=${BUILD_DIR:-build-startup}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DMARBETO_BUILD_UI=ON \
  -DMARBETO_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target marbeto marbeto_bare_window >/dev/null

# shellcheck source=bench/map_times.sh
. bench/map_times.sh
export LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM MARBETO_SHOW_MODE

# A private session bus: its address in DBUS_SESSION_BUS_ADDRESS, its process in bus_pid.
start_bus() {
  local address
  address=$(mktemp "$work/bus.XXXX")
  dbus-daemon --session --nofork --print-address=3 3>"$address" 2>/dev/null &
  bus_pid=$!
  for _ in $(seq 200); do [ -s "$address" ] && break; sleep 0.01; done
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$address")
  export DBUS_SESSION_BUS_ADDRESS
}

# One run: prints "milliseconds-to-map PSS-kB".
measure() {
  local program=$1 before start mapped pid pss
  start_bus
  before=$(maps_so_far)
  start=$EPOCHREALTIME
  "$program" >/dev/null 2>&1 &
  pid=$!
  mapped=$(map_after "$before")
  sleep 0.7  # let it paint and go idle before reading its memory
  pss=$(awk '/^Pss:/{print $2}' "/proc/$pid/smaps_rollup")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  kill "$bus_pid"
  wait "$bus_pid" 2>/dev/null || true
  awk -v s="$start" -v m="$mapped" -v p="$pss" 'BEGIN{printf "%.1f %d\n", (m - s) * 1000, p}'
}

# Warm the file cache once for each.
measure "$build/ui/marbeto" >/dev/null
measure "$build/bench/marbeto_bare_window" >/dev/null

: >"$work/marbeto"
: >"$work/bare"
for _ in $(seq "$runs"); do
  measure "$build/ui/marbeto" >>"$work/marbeto"
  measure "$build/bench/marbeto_bare_window" >>"$work/bare"
done

echo "runs: $runs each, alternating, display $DISPLAY, no window manager, a session bus for each run"
echo "time to window mapped (ms):"
echo "  marbeto      $(summary "$work/marbeto" 1)"
echo "  bare window  $(summary "$work/bare" 1)"
echo "memory once idle (PSS, kB):"
echo "  marbeto      $(summary "$work/marbeto" 2)"
echo "  bare window  $(summary "$work/bare" 2)"
awk -v a="$(median "$work/marbeto" 1)" -v b="$(median "$work/bare" 1)" \
    -v c="$(median "$work/marbeto" 2)" -v d="$(median "$work/bare" 2)" \
    'BEGIN{printf "ratio marbeto/bare: time %.2fx, PSS %.2fx (medians)\n", a / b, c / d}'
