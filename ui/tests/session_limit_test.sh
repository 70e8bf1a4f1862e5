#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A session test that outlives its own limit ends itself before ctest would, saying in one line
# what it waited on and which command was running, and leaves nothing running: once inside a wait
# whose condition never comes, once inside a command that never returns.
# Usage: session_limit_test.sh
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mark=marbeto-session-limit-$$
fail() { echo "FAIL: $*" >&2; exit 1; }

# left_running: the processes of the session under test, by the mark they inherit.
left_running() { grep -lsxzF "MARBETO_LIMIT_TEST=$mark" /proc/[0-9]*/environ | cut -d/ -f3; }

# expect_ended_by_limit BODY PATTERN: a session whose BODY outlives a limit of 2 s fails within
# 20 s, and its stderr has one line matching PATTERN.
expect_ended_by_limit() {
  local body=$1 pattern=$2 err status
  # shellcheck disable=SC2016  # expanded by the session's shell
  err=$(MARBETO_LIMIT_TEST=$mark MARBETO_TEST_LIMIT=2 timeout -k 5 20 \
        bash -c 'source "$0/x_session.sh"; eval "$1"; echo "the body returned"' "$here" "$body" 2>&1 >/dev/null)
  status=$?
  case $status in 124 | 137) fail "'$body' was not ended by its limit within 20 s" ;; esac
  [ "$status" -ne 0 ] || fail "'$body' outlived its limit and passed"
  grep -qEx "FAIL: the test had not ended after 2 s; $pattern" <<<"$err" ||
    fail "'$body' ended with status $status, without a line 'FAIL: the test had not ended after 2 s; $pattern': $err"
  for _ in $(seq 100); do [ -z "$(left_running)" ] && return 0; sleep 0.1; done
  fail "'$body' left running: $(left_running | xargs -r ps -o args= -p)"
}

expect_ended_by_limit 'wait_for 60 false' \
  'its last wait was on false \(for at most 60 s\); running, with their seconds: .*'
expect_ended_by_limit 'wait_for 1 true; sleep 3600' \
  'its last wait was on true \(for at most 1 s\); running, with their seconds: [0-9]+ s sleep 3600'
echo "PASS: a test past its limit names its wait and the running command, and leaves nothing running"
