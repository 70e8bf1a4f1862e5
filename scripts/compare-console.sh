#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the console of two builds on the same key scripts and compares their output, exit
# status included, byte for byte. A cross build's console runs under the emulator its CMake
# cache names (CMAKE_CROSSCOMPILING_EMULATOR): qemu-user, Wine for the Windows build, or Node.js
# for the WebAssembly one (marbeto-keys.js).
#   scripts/compare-console.sh build build-armv7l
set -euo pipefail
cd "$(dirname "$0")/.."

# The program of a build folder, after its emulator and the emulator's options, if any.
program() {
  local emulator
  emulator=$(sed -n 's/^CMAKE_CROSSCOMPILING_EMULATOR:[A-Z]*=//p' "$1/CMakeCache.txt")
  local words=()
  [ -n "$emulator" ] && IFS=';' read -r -a words <<<"$emulator"
  local console=$1/console/marbeto-keys
  [ ! -f "$console.exe" ] || console=$console.exe
  [ ! -f "$console.js" ] || console=$console.js
  printf '%s\n' "${words[@]}" "$console"
}
mapfile -t first < <(program "$1")
mapfile -t second < <(program "$2")

run() {
  local status=0
  LC_ALL=C.UTF-8 "${@:2}" < "$1" || status=$?
  echo "exit status $status"
}

count=0
for script in console/tests/key_scripts/* fuzz/corpus/key_script_fuzz/*; do
  if ! cmp -s <(run "$script" "${first[@]}" 2>&1) <(run "$script" "${second[@]}" 2>&1); then
    echo "The console of $1 and of $2 differ on $script:" >&2
    diff <(run "$script" "${first[@]}" 2>&1) <(run "$script" "${second[@]}" 2>&1) | head -n 5 >&2
    exit 1
  fi
  count=$((count + 1))
done
echo "The console of $1 and of $2: the same output on $count key scripts"
