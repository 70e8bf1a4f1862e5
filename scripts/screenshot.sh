#!/usr/bin/env bash
# Re-makes docs/screenshot.png: the window as it starts, on a virtual X display with a window
# manager, cut from the screen at its outer frame. Needs Xvfb, openbox, xdotool and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j2 --target marbeto >/dev/null

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

wait_for() {  # seconds command...
  local deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || { echo "timed out waiting for: $*" >&2; exit 1; }
    sleep 0.05
  done
}

Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
wait_for 15 test -s "$work/display"
export DISPLAY=":$(head -n1 "$work/display")"
export LC_ALL=es_ES.UTF-8
unset QT_QPA_PLATFORM MARBETO_SHOW_MODE

openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wait_for 15 wm_ready

build/ui/marbeto >/dev/null 2>&1 &
pids+=($!)
has_window() { [ -n "$(xdotool search --onlyvisible --name '^Marbeto$' | head -n1)" ]; }
wait_for 20 has_window
sleep 1  # the first paint and the icon

mkdir -p docs
import -window root -crop 364x418+251+148 +repage docs/screenshot.png
echo "wrote docs/screenshot.png"
