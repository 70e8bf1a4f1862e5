#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the console of two builds on the same key scripts and compares their output, exit
# status included, byte for byte. Words after the two build folders go before the second
# program (an emulator and its options).
#   scripts/compare-console.sh build build-arm64 qemu-aarch64 -L /usr/aarch64-linux-gnu
set -euo pipefail
cd "$(dirname "$0")/.."
first=("$1/console/marbeto-keys")
second=("${@:3}" "$2/console/marbeto-keys")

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
