#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program under hard conditions, on a virtual X display: where no thread can be started it
# says so and ends instead of waiting for ever; SIGTERM ends it at once while it still waits for
# its display; and a paste too big for the memory it may use is refused, the window going on
# with its display as it was.
# Usage: hard_conditions_test.sh path/to/marbeto path/to/python3 path/to/marbeto-keys   (a Python that has pyatspi)
set -uo pipefail
usage="usage: hard_conditions_test.sh path/to/marbeto path/to/python3 path/to/marbeto-keys"
program=${1:?$usage} atspi_python=${2:?$usage} console=${3:?$usage}
source "$(dirname "$0")/x_session.sh"
# shellcheck source=ui/tests/atspi_session.sh
source "$(dirname "$0")/atspi_session.sh"

start_desktop
start_accessibility_bus 10

# No thread can be started: a process limit of one. The toolkit's accessibility bridge would wait
# for ever for a thread of its own. The limit does not bind root, so root runs the program as
# nobody, from a copy that nobody may read.
# shellcheck disable=SC2016  # "$0" is for the inner shell: the program, passed as its argument
no_threads=(bash -c 'ulimit -u 1 && exec "$0"' "$program")
if [ "$(id -u)" -eq 0 ]; then
  readable=$(mktemp -d)
  chmod 755 "$readable"
  install -m 755 "$program" "$readable/marbeto"
  # shellcheck disable=SC2016  # as above
  no_threads=(setpriv --reuid=65534 --regid=65534 --clear-groups bash -c 'ulimit -u 1 && exec "$0"' "$readable/marbeto")
fi
timeout --kill-after=5 30 "${no_threads[@]}" >"$session_work/marbeto-no-threads.log" 2>&1
status=$?
[ -n "${readable:-}" ] && rm -rf "$readable"
case $status in 124 | 137) fail "with no thread to be had the program did not end within 30 s" ;; esac
[ "$status" -eq 0 ] || fail "exit code $status with no thread to be had"
said=$(tail -n1 "$session_work/marbeto-no-threads.log")
[ "$said" = "marbeto: no se pudo crear un hilo de ejecución (límite de procesos o de memoria); el programa termina." ] ||
  fail "with no thread to be had the program's last line reads '$said'"

# A display server that takes the connection but never answers holds the start-up before the event
# loop; SIGTERM ends the program there, with exit code 0.
silent=$(mktemp "$session_work/silent.XXXX")
lock_display_numbers
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$silent" 2>>"$session_work/xvfb.log" {display_lock_fd}>&- &
silent_pid=$!
session_pids+=("$silent_pid")
wait_for 15 test -s "$silent" || fail "the second Xvfb did not start"
unlock_display_numbers
kill -STOP "$silent_pid"
DISPLAY=":$(head -n1 "$silent")" start_program marbeto-silent-display "$program"
holds_socket() { [ -n "$(find "/proc/$program_pid/fd" -lname 'socket:*' -print -quit)" ]; }
wait_for 15 holds_socket || fail "the program did not connect to the silent display"
end_program
kill -CONT "$silent_pid"

# Some 450 MB of address space: the window works, but a 10 MB paste cannot be laid out.
if [ -n "${MARBETO_SANITIZED:-}" ]; then
  echo "SKIP: the paste under a memory limit (the sanitizer build reserves terabytes of address space)"
  echo "PASS: no thread to be had ends the program with its own line, and SIGTERM ends a start held by its display"
  exit 0
fi
# shellcheck disable=SC2016  # "$0" is for the inner shell, as above
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_program marbeto-limited bash -c 'ulimit -v 450000 && exec "$0"' "$program"
expect_window "$program_pid" "under the memory limit"
activate_window "$program_pid" "under the memory limit"
press 1 5
head -c 10000000 /dev/zero | tr '\0' 7 | xclip -selection clipboard
click Pantalla
send_keys key End ctrl+v

close_box_with_enter "the paste under the memory limit"
has_ended && fail "the program ended after the paste under the memory limit"
said=$(atspi_window state 10 015 "" "" 2>&1) || fail "after the refused paste: ${said:0:300}"
press 3
end_program
echo "PASS: no thread to be had ends the program with its own line, SIGTERM ends a start held by its display," \
  "and a paste beyond the memory limit is refused with the window going on"
