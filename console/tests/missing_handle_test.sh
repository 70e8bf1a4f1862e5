#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# marbeto-keys on Windows started with one standard handle absent, as a service or a shortcut
# may start it: it runs as if that stream were the null device. The arguments are the emulator
# and its options, marbeto-start-without.exe, and the program.
# Usage: missing_handle_test.sh EMULATOR... STARTER PROGRAM
set -u
starter=("${@:1:$#-1}")
program=${!#}
fail() { echo "FAIL: $*"; exit 1; }
errors=$(mktemp)
output=$(mktemp)
trap 'rm -f "$errors" "$output"' EXIT

# run_without STREAM INPUT: the exit status in $status, stdout in $output, stderr in $errors.
run_without() {
  printf '%b' "$2" | "${starter[@]}" "$1" "$program" >"$output" 2>"$errors"
  status=$?
}

# Without input, the script is empty.
run_without input '1\n'
[ "$status" -eq 0 ] || fail "without standard input it exited with $status: $(cat "$errors")"
if [ -s "$output" ] || [ -s "$errors" ]; then fail "without standard input it wrote: $(cat "$output" "$errors")"; fi

# Without standard error, the answers are whole, and a message for an unknown line is lost
# without harm.
run_without error '1\n2\nnonsense\n3\n'
[ "$status" -eq 2 ] || fail "without standard error an unknown line exited with $status"
shown=$(sed 's/.*"display":"\([^"]*\)".*/\1/' "$output" | tr '\n' ' ')
[ "$shown" = "01 012 " ] || fail "without standard error the answers were: $shown"

# Without output there is nowhere to answer: it says so and stops.
run_without output '1\n'
[ "$status" -eq 1 ] || fail "without standard output it exited with $status"
[ "$(cat "$errors")" = "marbeto-keys: standard output is closed" ] ||
  fail "without standard output it said: $(cat "$errors")"
echo "PASS: without standard input, output or error, as with the null device there"
