#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A session test leaves nothing running however it ends: ended from outside (as ctest's limit ends
# it) with a daemon it detached still running, every process of its namespace ends with it; ended
# by itself with such a daemon left, it fails and names it.
# Usage: session_end_test.sh
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mark=marbeto-session-limit-$$
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# Where no process namespace can be made (a build root without user namespaces), there is no session.
own_namespace=(unshare --pid --fork --mount-proc --kill-child)
[ "$(id -u)" -eq 0 ] || own_namespace+=(--map-current-user)
"${own_namespace[@]}" true 2>/dev/null || { echo "SKIP: no process namespace can be made here"; exit 77; }

# left_running: the processes of the session under test, by the mark they inherit.
left_running() { grep -lsxzF "MARBETO_LIMIT_TEST=$mark" /proc/[0-9]*/environ | cut -d/ -f3; }
wait_until() {
  local what=$1
  shift
  for _ in $(seq 200); do "$@" && return 0; sleep 0.05; done
  fail "$what: still running after 10 s: $(left_running | xargs -r ps -o args= -p | paste -sd ';')"
}
none_left() { [ -z "$(left_running)" ]; }
three_running() { [ "$(left_running | wc -l)" -ge 3 ]; }

# session BODY: a session test whose body is BODY, started in the background, its pid in outer.
session() {
  printf '%s\n' ". '$here/x_session.sh'" "$1" >"$work/session.sh"
  MARBETO_LIMIT_TEST=$mark bash "$work/session.sh" >"$work/out" 2>&1 &
  outer=$!
}

# Ended from outside: the namespace's first process, its daemon and its command end with it.
session 'setsid sleep 3600 & sleep 3600'
wait_until "the session did not start its daemon and its command" three_running
kill -KILL "$outer"
wait "$outer" 2>/dev/null
wait_until "a session killed from outside left its processes" none_left

# Ended by itself with a detached daemon that ignores SIGTERM: it fails, naming the daemon.
session "setsid bash -c 'trap \"\" TERM; sleep 3600' & sleep 0.5"
wait "$outer"
status=$?
[ "$status" -ne 0 ] || fail "a session that left a daemon running passed"
grep -qx 'FAIL: the session left running:' "$work/out" || fail "a session that left a daemon said: $(cat "$work/out")"
wait_until "a session that ended by itself left its daemon" none_left

echo "PASS: a session ended from outside or by itself leaves nothing running, and says what it left"
