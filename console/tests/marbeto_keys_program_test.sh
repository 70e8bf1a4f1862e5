#!/usr/bin/env bash
# Runs the marbeto-keys program as a user would, through a pipe. The arguments are the
# program, after an emulator and its options in a cross build.
set -u
program=("$@")
fail() { echo "FAIL: $*"; exit 1; }

displays=$(printf 'sep ,\n1\n2\n+\n3\n=\n=\n' | "${program[@]}" | sed 's/.*"display":"\([^"]*\)".*/\1/' | tr '\n' ' ')
[ "$displays" = "0 01 012 012 3 15 30 " ] || fail "walk-through gave: $displays"

# The user's locale gives the separator at start.
shown=$(printf '1\n/\n4\n=\n' | LC_ALL=es_ES.UTF-8 "${program[@]}" | tail -n 1)
case "$shown" in *'"display":"0,25"'*) ;; *) fail "Spanish locale gave: $shown" ;; esac
shown=$(printf '1\n/\n4\n=\n' | LC_ALL=C "${program[@]}" | tail -n 1)
case "$shown" in *'"display":"0.25"'*) ;; *) fail "C locale gave: $shown" ;; esac

err=$(printf '5\nnonsense\n' | "${program[@]}" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 2 ] || fail "unknown line exited with $status"
case "$err" in *nonsense*) ;; *) fail "stderr does not name the line: $err" ;; esac
echo "1 passed, 0 failed"
