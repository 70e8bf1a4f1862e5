# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The processes of a session test (source it first, before the test does anything): the test runs
# as the first process of a process namespace of its own, so that every process it starts, and
# every one those start (a daemon that detaches itself, a service a bus starts), ends when the test
# does, however it ends: when ctest's limit ends it from outside too. At the end each process it
# started is asked to end, and one still running then fails the test.

# Root makes the namespace alone (the Debian root's chroot refuses a user namespace); any other
# user makes it inside a user namespace of its own.
if [ "$$" -ne 1 ]; then
  own_namespace=(unshare --pid --fork --mount-proc --kill-child)
  [ "$(id -u)" -eq 0 ] || own_namespace+=(--map-current-user)
  exec "${own_namespace[@]}" bash "$0" "$@"
fi

session_work=$(mktemp -d)
session_pids=()

# The processes of the namespace but for this shell and the subshell that asks.
session_leftovers() {
  local stat pid
  for stat in /proc/[0-9]*/stat; do
    pid=${stat#/proc/}
    pid=${pid%/stat}
    [ "$pid" = $$ ] || [ "$pid" = "$BASHPID" ] || [ ! -e "$stat" ] && continue
    echo "$pid"
  done
}
session_has_no_leftovers() { [ -z "$(session_leftovers)" ]; }

# session_cleanup [STATUS]: STATUS is the script's exit status, by default the last command's.
session_cleanup() {
  local status=${1:-$?} pid left
  # A process's own children first (Orca under script, the services under the bus), so that each
  # is ended by a signal and reaped by its parent.
  for pid in "${session_pids[@]}"; do pkill -TERM -P "$pid" 2>/dev/null; kill "$pid" 2>/dev/null; done
  # A process that does not end on SIGTERM within a moment is killed, so that the end never hangs.
  for pid in "${session_pids[@]}"; do
    wait_for 10 has_gone "$pid" || kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  # Services started on the session bus end when it goes, in a moment; those that have not are
  # ended as a desktop ends its session's processes. A process that outlives that is a fault.
  wait_for 5 session_has_no_leftovers
  # shellcheck disable=SC2046  # a list of pids
  kill -TERM $(session_leftovers) 2>/dev/null
  wait_for 10 session_has_no_leftovers
  left=$(session_leftovers)
  if [ -n "$left" ]; then
    echo "FAIL: the session left running:" >&2
    for pid in $left; do tr '\0' ' ' <"/proc/$pid/cmdline" >&2; echo >&2; done
    status=1
  fi
  rm -rf "$session_work"
  # The namespace's end ends whatever is left.
  exit "$status"
}
trap session_cleanup EXIT
# The first process of a namespace takes no signal it has no handler for.
trap 'exit 1' TERM INT

# The last lines of each log the session's processes wrote.
show_logs() {
  local log
  for log in "$session_work"/*.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log")" >&2; tail -n 40 "$log" >&2; }
  done
}

fail() {
  echo "FAIL: $*" >&2
  show_logs
  exit 1
}

# start_program NAME COMMAND...: runs it in the background, its output in NAME.log.
start_program() {
  local name=$1
  shift
  "$@" >"$session_work/$name.log" 2>&1 &
  program_pid=$!
  session_pids+=("$program_pid")
}

has_ended() { has_gone "$program_pid"; }

# expect_exit_zero WHAT: the program started last ends (after WHAT) with exit code 0.
expect_exit_zero() {
  wait_for 15 has_ended || fail "the program did not end after $1"
  wait "$program_pid"
  local status=$?
  [ "$status" -eq 0 ] || fail "exit code $status after $1"
}

# end_program: SIGTERM, as at the end of the session, ends the program started last with exit code 0.
end_program() {
  kill -TERM "$program_pid"
  expect_exit_zero SIGTERM
}
