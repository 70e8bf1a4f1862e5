#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The long differential run: our extended type against the x87's long double, COUNT operations
# of each kind (add, subtract, multiply, divide, sqrt, compare, the conversions from integers,
# singles and doubles, and the rounding to double) from SEED, after the operands on the edges of
# the format, the kinds spread over JOBS processes; on the compiler's __int128 and again on the
# portable 128-bit path. Prints two lines per kind and path; fails on any difference. Needs an
# x86-64 machine.
#   scripts/differential.sh [COUNT=100000000] [SEED=1] [JOBS=2]
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-100000000}
seed=${2:-1}
jobs=${3:-2}
scripts/setup-debian.sh

kinds=(add subtract multiply divide sqrt compare from-integer from-float from-double to-double)
status=0
for path in native portable; do
  folder=build-differential-$path
  cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMARBETO_BUILD_UI=OFF -DMARBETO_WERROR=ON \
    -DMARBETO_PORTABLE_UINT128="$([ "$path" = portable ] && echo ON || echo OFF)" >/dev/null
  cmake --build "$folder" -j "$jobs" --target extended_differential
  echo "== 128-bit path: $path"
  printf '%s\n' "${kinds[@]}" |
    xargs -P "$jobs" -I {} "$folder/numtext/tests/extended_differential" "$count" "$seed" {} || status=1
done
exit "$status"
