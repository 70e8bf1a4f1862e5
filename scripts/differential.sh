#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The long differential run: our extended type against the x87's long double, COUNT operations
# of each kind (add, subtract, multiply, divide, sqrt, compare, the conversions from integers,
# singles and doubles, and the rounding to double) from SEED, the kinds spread over JOBS
# processes. Prints one line per kind; fails on any difference. Needs an x86-64 machine.
#   scripts/differential.sh [COUNT=100000000] [SEED=1] [JOBS=2]
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-100000000}
seed=${2:-1}
jobs=${3:-2}
scripts/setup-debian.sh

cmake -S . -B build-differential -G Ninja -DCMAKE_BUILD_TYPE=Release -DMARBETO_BUILD_UI=OFF \
  -DMARBETO_WERROR=ON >/dev/null
cmake --build build-differential -j "$jobs" --target extended_differential

kinds=(add subtract multiply divide sqrt compare from-integer from-float from-double to-double)
printf '%s\n' "${kinds[@]}" |
  xargs -P "$jobs" -I {} build-differential/numtext/tests/extended_differential "$count" "$seed" {}
