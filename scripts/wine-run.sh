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
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
# Nothing to download: no .NET or HTML engine is asked for by our programs.
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
if ! flock -w 120 9; then
  echo "wine-run.sh: another run held $prefix.lock for 120 s" >&2
  exit 1
fi
if [ ! -f "$prefix/system.reg" ]; then
  wineboot --init >/dev/null 2>&1 || { echo "wine-run.sh: wineboot could not make $prefix" >&2; exit 1; }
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
  wine wineboot </dev/null >/dev/null 2>&1 9>&-
fi
flock -u 9
exec 9>&-
[ $# -eq 0 ] || exec wine "$@"
