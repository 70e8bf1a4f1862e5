#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Re-makes the pictures in docs/ from real runs on a virtual X display with a window manager:
#   docs/screenshot.png           the window as it starts, cut at its outer frame
#   docs/screenshot-scaled.png    the same at a scale factor of 2 (a 2048x1536 screen)
#   docs/context-menu-es.png      the display's context menu, in Spanish
# Needs Xvfb, openbox, xdotool, x11-utils and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset normal >/dev/null
cmake --build --preset normal -j2 --target marbeto >/dev/null
set +e  # the session helpers report their own failures
source ui/tests/x_session.sh
mkdir -p docs

# shoot SCREEN SCALE FILE: the window's outer frame once it has painted and got its icon.
shoot() {
  start_display "$1"
  start_window_manager
  export LC_ALL=es_ES.UTF-8
  QT_SCALE_FACTOR=$2 start_program "marbeto-$2" build/ui/marbeto
  wait_for 20 has_window Marbeto || fail "no window named Marbeto appeared"
  window=$(find_window Marbeto)
  sleep 2.5  # the first paint, the icon and the fit of the outer frame
  read -r x y w h <<<"$(outer_geometry "$window")"
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$3"
  echo "wrote $3"
}

shoot 800x600 1 docs/screenshot.png
shoot 2048x1536 2 docs/screenshot-scaled.png

# The context menu of the display, opened by a right click on it, with the window around it.
start_display 800x600
start_window_manager
export LC_ALL=es_ES.UTF-8
start_program marbeto-menu build/ui/marbeto
wait_for 20 has_window Marbeto || fail "no window named Marbeto appeared"
window=$(find_window Marbeto)
sleep 2
xdotool windowactivate --sync "$window" mousemove --window "$window" 120 45 click 3
sleep 1
read -r x y w h <<<"$(outer_geometry "$window")"
import -window root -crop "$((w + 180))x${h}+${x}+${y}" +repage docs/context-menu-es.png
echo "wrote docs/context-menu-es.png"
