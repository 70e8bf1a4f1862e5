#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program of the Windows build under Wine, in the Wine prefix PREFIX: the windows preset's
# emulator. The prefix is made on first use, and one Wine server is kept until 30 s after its
# last program, so that a program's start never races the end of an idle server; `wineserver -k`
# ends it at once. Without PROGRAM, only makes the prefix and starts the server.
# Usage: wine-run.sh PREFIX [PROGRAM.exe [ARGUMENT…]]
set -euo pipefail
prefix=$1
shift
# Wine's one start-up failure that would end a program before it ran is told, whatever else
# WINEDEBUG hides: "err:virtual:virtual_alloc_first_teb wine: failed to map the shared user data".
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all},err+virtual
# Every start maps Wine's shared user data at 0x7ffe0000, 48 MB above wine64 at 0x7d000000. Without
# a preloader to reserve that page (Debian 12 ships none), the kernel may place the heap of a
# randomised start over it, about once in 6,000 starts; unrandomised, the heap starts right after
# wine64. The setting passes to every Wine process started from this one.
unrandomised=(setarch "$(uname -m)" --addr-no-randomize)
# Nothing to download: no .NET or HTML engine is asked for by our programs.
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
mkdir -p "$(dirname "$prefix")"
# start_wine FAILURE COMMAND…: a Wine command whose services outlive it and keep its streams, so
# they are a log beside the prefix; a failure is told in one line, with Wine's last word.
start_wine() {
  local failure=$1 log=$prefix.start.log said
  shift
  "${unrandomised[@]}" "$@" </dev/null >/dev/null 2>"$log" 9>&- && return 0
  said=$(tail -n1 "$log")
  echo "wine-run.sh: $failure: ${said:-Wine said nothing}" >&2
  exit 1
}
exec 9>"$prefix.lock"
if ! flock -w 120 9; then
  echo "wine-run.sh: another run held $prefix.lock for 120 s" >&2
  exit 1
fi
if [ ! -f "$prefix/system.reg" ]; then
  start_wine "wineboot could not make $prefix" wineboot --init
  # wineboot returns before its server has written the registry, which the server does as it ends a
  # moment later; the tests that copy the prefix look for those files.
  timeout 120 wineserver --wait 9>&- || true
  [ -f "$prefix/system.reg" ] ||
    { echo "wine-run.sh: the Wine server had not written the registry of $prefix within 120 s" >&2; exit 1; }
fi
# Exit status 2: a server is already running for this prefix, and its services with it.
# Wine's services outlive the program that starts them and keep its standard streams: they
# are started here on streams of their own, or a test's output would not end with the test.
if wineserver --persistent=30 </dev/null >/dev/null 2>&1 9>&-; then
  start_wine "Wine's services did not start in $prefix" wine wineboot
fi
flock -u 9
exec 9>&-
[ $# -eq 0 ] || exec "${unrandomised[@]}" wine "$@"
