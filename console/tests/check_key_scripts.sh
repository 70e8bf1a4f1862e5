#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Compares marbeto-keys' answers to every key script (standard output and error, then the exit
# status) with the reviewed answers kept in key_scripts_expected/. The arguments are the
# program, after an emulator and its options in a cross build. With --update first, writes the
# answers instead, for a change of behaviour that is meant (review the diff before committing):
#   console/tests/check_key_scripts.sh --update build/console/marbeto-keys
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
update=false
if [ "${1:-}" = --update ]; then
  update=true
  shift
fi
program=("$@")

answers() {
  local status=0
  LC_ALL=C.UTF-8 "${program[@]}" <"$1" 2>&1 || status=$?
  echo "exit status $status"
}

failed=0
count=0
for script in "$here"/key_scripts/*; do
  expected=$here/key_scripts_expected/$(basename "$script")
  count=$((count + 1))
  if $update; then
    answers "$script" >"$expected"
  elif ! cmp -s <(answers "$script") "$expected"; then
    echo "FAIL: the answers to key_scripts/$(basename "$script") differ from key_scripts_expected (< now, > expected):"
    diff <(answers "$script") "$expected" | head -n 10 || true
    failed=1
  fi
done
if $update; then
  echo "Wrote the answers to $count key scripts"
elif [ "$failed" -eq 0 ]; then
  echo "The answers to $count key scripts are the expected ones"
fi
exit "$failed"
