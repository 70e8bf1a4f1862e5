# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The buses of a session test (source it after processes.sh and waits.sh): the session's private
# run-time folder, a session bus of its own as a desktop session has, and the accessibility bus.
# shellcheck disable=SC2154  # session_work and program_pid: processes.sh sets them

# The session's private run-time folder, where its sockets are.
use_session_runtime_dir() {
  export XDG_RUNTIME_DIR=$session_work/runtime
  [ -d "$XDG_RUNTIME_DIR" ] || mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# A session bus of our own, as a desktop session has, its address in the environment, and the
# session's private run-time folder.
start_session_bus() {
  local address
  use_session_runtime_dir
  address=$(mktemp "$session_work/bus.XXXX")
  dbus-daemon --session --nofork --print-address=3 3>"$address" 2>>"$session_work/dbus.log" &
  session_pids+=($!)
  wait_for 10 test -s "$address" || fail "dbus-daemon did not start"
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$address")
  export DBUS_SESSION_BUS_ADDRESS
}

# The accessibility bus, started on first request as in a desktop session.
a11y_bus_ready() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | grep -q unix
}
# start_accessibility_bus SECONDS: waits that long at most.
start_accessibility_bus() {
  wait_for "$1" a11y_bus_ready || fail "the accessibility bus did not start"
}

