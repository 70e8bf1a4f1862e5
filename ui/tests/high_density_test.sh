#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window on a dense screen: with a scale factor of 2 on a 2048x1536 display it is the designed
# window at twice the size, whole and on screen. Its screenshot, halved, is compared tile by tile
# with the screenshot of the unscaled window; a control moved by a few pixels, missing or drawn
# at the wrong size shows as a tile that differs.
# Usage: high_density_test.sh path/to/marbeto
set -uo pipefail
program=${1:?usage: high_density_test.sh path/to/marbeto}
source "$(dirname "$0")/x_session.sh"
start_session_bus
shots=$session_work/shots
mkdir -p "$shots"

# shoot NAME SCREEN SCALE: the window's client area, cut from the screen where the window says it is.
shoot() {
  start_display "$2"
  QT_SCALE_FACTOR=$3 start_program "marbeto-$1" "$program"
  expect_window "$program_pid" "at scale $3"
  local window x y w h
  window=$(find_window Marbeto)
  wait_until_drawn "$window" "at scale $3 the window"
  read -r x y w h <<<"$(outer_geometry "$window")"
  echo "$x $y $w $h" >"$shots/$1.place"
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$shots/$1.png"
  end_program
}

shoot plain 1024x768 1
shoot dense 2048x1536 2
read -r x y w h <"$shots/dense.place"
[ "$x $y $w $h" = "502 296 728 836" ] || fail "at scale 2 the window is ${w}x${h}+${x}+${y}, not 728x836+502+296"
((x >= 0 && y >= 0 && x + w <= 2048 && y + h <= 1536)) || fail "at scale 2 the window is not whole on screen"

convert "$shots/dense.png" -resize 50% "$shots/halved.png"
mkdir -p "$shots/plain-tiles" "$shots/halved-tiles"
convert "$shots/plain.png" -crop 91x104 +repage "$shots/plain-tiles/%02d.png"
convert "$shots/halved.png" -crop 91x104 +repage "$shots/halved-tiles/%02d.png"
worst=0
for tile in "$shots"/plain-tiles/*.png; do
  other="$shots/halved-tiles/$(basename "$tile")"
  [ -f "$other" ] || fail "the halved window lacks tile $(basename "$tile")"
  # RMSE of the tile, normalised to 0..1; 0.08 is twice what font rendering alone gives.
  rmse=$(compare -metric RMSE "$tile" "$other" null: 2>&1 | sed -n 's/.*(\(.*\))/\1/p')
  awk -v r="$rmse" 'BEGIN{exit !(r < 0.08)}' || fail "tile $(basename "$tile" .png) differs (RMSE $rmse)"
  worst=$(awk -v r="$rmse" -v w="$worst" 'BEGIN{print (r > w) ? r : w}')
done
echo "PASS: at scale 2 the window is 728x836+502+296, and every tile matches the unscaled one (worst RMSE $worst)"
