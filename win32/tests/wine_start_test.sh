#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How scripts/wine-run.sh starts Wine: unrandomised, so that the heap begins right after wine64 and
# never takes the page at 0x7ffe0000 that every start maps; and Wine's failure to map that page,
# forced, told in one line even with Wine's messages off.
# Usage: wine_start_test.sh WINE-RUN PREFIX CONSOLE.exe
set -u
wine_run=$1 prefix=$2 console=$3
export WINEDEBUG=-all
work=$(mktemp -d)
reader=""
cleanup() {
  [ -z "$reader" ] || { kill "$reader" 2>/dev/null; wait "$reader" 2>/dev/null; }
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The server and its services first, as any run has them, so that only the program meets the fault.
said=$("$wine_run" "$prefix" 2>&1) || fail "the Wine server did not start: $said"

# The console waiting on its script, while its memory map is read: the heap follows wine64's image.
mkfifo "$work/script"
"$wine_run" "$prefix" "$console" <"$work/script" >/dev/null 2>"$work/stderr" &
reader=$!
exec 3>"$work/script"
maps_read() { grep -q '\[heap\]' "/proc/$reader/maps" && grep -q '/wine64$' "/proc/$reader/maps"; }
for _ in $(seq 400); do maps_read 2>/dev/null && break; sleep 0.05; done
maps_read 2>/dev/null || fail "no wine64 and heap in the console's memory map within 20 s: $(head -c 300 "/proc/$reader/maps" 2>&1)"
loader_end=$(awk '/\/wine64$/ { split($1, range, "-"); end = range[2] } END { print end }' "/proc/$reader/maps")
heap_start=$(awk '/\[heap\]/ { split($1, range, "-"); print range[1]; exit }' "/proc/$reader/maps")
exec 3>&-
wait "$reader"
status=$? reader=""
[ "$heap_start" = "$loader_end" ] ||
  fail "the heap starts at $heap_start, not right after wine64 at $loader_end: the start was randomised"
[ "$status" -eq 0 ] || fail "the console on an empty script ended with status $status: $(cat "$work/stderr")"

# The heap grown by 48 MB before Wine maps its page, as a randomised start may place it.
GLIBC_TUNABLES=glibc.malloc.top_pad=50331648 "$wine_run" "$prefix" "$console" </dev/null >"$work/stdout" 2>"$work/stderr"
status=$?
mapfile -t lines <"$work/stderr"
((status != 0)) || fail "the console started though its heap held Wine's page"
[ ! -s "$work/stdout" ] || fail "the failed start wrote on standard output: $(head -c 200 "$work/stdout")"
if ((${#lines[@]} != 1)) || [[ ${lines[0]} != *"failed to map the shared user data"* ]]; then
  fail "the failed start said ${#lines[@]} lines, not Wine's one: $(head -c 300 "$work/stderr")"
fi
echo "PASS: the heap starts right after wine64 at $loader_end; a start whose heap takes Wine's page" \
  "ends with status $status and says: ${lines[0]}"
