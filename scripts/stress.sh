#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tests on a busy machine: the normal build's ctest, the Windows build's under Wine and the
# Debian 13 root's, each run ROUNDS times in a row while stress-ng keeps one core busy and writes to
# disk, as other work on a developer's machine would. Prints each round's result and time, and a
# summary; exit status 1 if any round failed. Not part of scripts/test.sh: on 2 cores it takes
# about ROUNDS times 18 minutes.
# Usage: stress.sh [ROUNDS [CORES]]   ROUNDS is 5 unless given; CORES keeps everything, the load
#                                     too, to the first CORES processors, as on a smaller machine;
#                                     the builds are made first if needed
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
usage() { echo "usage: scripts/stress.sh [ROUNDS [CORES]]" >&2; exit 2; }
[[ $rounds =~ ^[1-9][0-9]*$ ]] || usage
if [ $# -ge 2 ]; then
  [[ $2 =~ ^[1-9][0-9]*$ ]] || usage
  (($2 <= $(nproc))) || usage
  exec taskset --cpu-list "0-$(($2 - 1))" "$0" "$rounds"
fi
jobs=$(nproc)

scripts/setup-debian.sh
scripts/setup-debian.sh --only stress
cmake --preset normal >/dev/null
cmake --build --preset normal -j "$jobs"
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"
root=$(scripts/debian-root.sh make trixie tests)
# shellcheck disable=SC2016  # expanded by the shell inside the root
scripts/debian-root.sh run "$root" --bind "$PWD" -- bash -c \
  'cd "$0" && cmake --preset debian13 >/dev/null && cmake --build --preset debian13 -j "$1"' "$PWD" "$jobs"

# One core computing, and a disk writer that syncs, for as long as the rounds last.
logs=$(mktemp -d "${TMPDIR:-/tmp}/marbeto-stress.XXXX")
stress-ng --cpu 1 --hdd 1 --hdd-bytes 256M --quiet >"$logs/stress-ng.log" 2>&1 &
load=$!
# The Windows build's Wine server outlives its last test by 30 s: it ends with the rounds.
trap 'kill "$load" 2>/dev/null; wait "$load" 2>/dev/null
  WINEPREFIX=$PWD/build-windows/wine-prefix wineserver --kill 2>/dev/null || true' EXIT
echo "Load: stress-ng --cpu 1 --hdd 1 --hdd-bytes 256M on $jobs cores; each round's log in $logs"

failed=0
# round NAME NUMBER COMMAND…: one run, its log kept.
round() {
  local name=$1 number=$2 start=$SECONDS log
  shift 2
  log=$logs/$name-$number.log
  if "$@" >"$log" 2>&1; then
    printf '%-9s round %d: passed in %4d s: %s\n' "$name" "$number" $((SECONDS - start)) \
      "$(grep -o '[0-9]*% tests passed.*' "$log" | tail -n1)"
  else
    failed=$((failed + 1))
    printf '%-9s round %d: FAILED in %4d s: %s\n' "$name" "$number" $((SECONDS - start)) \
      "$(grep -A100 'The following tests FAILED' "$log" | sed -n 's/^[[:space:]]*[0-9]* - //p' | paste -sd ' ')"
  fi
}

for ((i = 1; i <= rounds; i++)); do
  round normal "$i" ctest --preset normal -j "$jobs"
done
for ((i = 1; i <= rounds; i++)); do
  round windows "$i" ctest --preset windows -j "$jobs"
done
for ((i = 1; i <= rounds; i++)); do
  # shellcheck disable=SC2016  # expanded by the shell inside the root
  round debian13 "$i" scripts/debian-root.sh run "$root" --bind "$PWD" -- \
    bash -c 'cd "$0" && ctest --preset debian13 -j "$1"' "$PWD" "$jobs"
done
echo "$((3 * rounds - failed)) of $((3 * rounds)) rounds passed under load"
[ "$failed" -eq 0 ]
