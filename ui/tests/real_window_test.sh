#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a virtual X display with a window manager: it is started with toolkit options
# that must change nothing, the keys 1 2 + 3 = are clicked at the places the accessibility bus
# gives them, what the window shows after each is read back there and checked against the
# console's answers (ui/tests/atspi_session.sh), and Alt+F4 must end the program with exit code
# 0. Started with no session bus at all (a bare shell), it works and ends the same. SIGTERM (also
# with the standard descriptors closed), SIGINT and the death of the display server end it with 0
# too, the last with the program's own line as the only output.
# Usage: real_window_test.sh path/to/marbeto path/to/python3 path/to/marbeto-keys   (a Python that has pyatspi)
set -uo pipefail

usage="usage: real_window_test.sh path/to/marbeto path/to/python3 path/to/marbeto-keys"
program=${1:?$usage} atspi_python=${2:?$usage} console=${3:?$usage}
. "$(dirname "$0")/x_session.sh"
# shellcheck source=ui/tests/atspi_session.sh
. "$(dirname "$0")/atspi_session.sh"
app_pid=""
trap 'status=$?; [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null; session_cleanup "$status"' EXIT
work=$session_work

# Options the toolkit would honour if the program passed them on.
start_readable_calculator "$program" -platform offscreen -reverse -geometry 120x90+600+500 -style Windows extra arguments
press 1 2 + 3 =
# Where the window and its key 1/x are, for the start below that has no bus to ask.
placed_at=$(outer_geometry "$window")
inverse_place=$(atspi_window places 1/x 2>&1) || fail "$inverse_place"

xdotool key alt+F4
expect_exit_zero Alt+F4
# Not a word from start to end, whatever the desktop's theme says through the toolkit.
[ ! -s "$work/marbeto.log" ] || fail "the program wrote: $(cat "$work/marbeto.log")"

# No session bus, as from a bare shell: the toolkit's accessibility bridge finds none and the
# window works all the same: 1/x of the 0 at start shows the error box, which Enter closes. With
# no bus to read the window, the window is where it was, and the key is clicked where it was.
# libdbus leaks a buffer when it fails to start a bus of its own; the sanitizer build is told to
# expect that one leak.
leak_suppressions="$(cd "$(dirname "$0")" && pwd)/libdbus_leak.supp"
start_program marbeto-no-bus env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR \
  LSAN_OPTIONS="suppressions=$leak_suppressions:print_suppressions=0" "$program"
expect_window "$program_pid" "with no session bus"
activate_window "$program_pid" "with no session bus"
expect_placed_as_learnt
read -r left top width height <<<"$inverse_place"
xdotool mousemove --sync $((left + width / 2)) $((top + height / 2)) click 1
close_box_with_enter "1/x of 0 with no session bus"
activate_window "$program_pid" "with no session bus, after the error box"
xdotool key alt+F4
expect_exit_zero "Alt+F4 with no session bus"

# The starts below are followed by their own pid.
has_ended() { has_gone "$app_pid"; }
# Ends the program with a signal and expects it to end in order, with exit code 0.
ends_with_zero_on() {  # signal, what the start was
  kill "-$1" "$app_pid"
  wait_for 15 has_ended || fail "SIG$1 did not end the program ($2)"
  wait "$app_pid"
  status=$?
  app_pid=""
  [ "$status" -eq 0 ] || fail "exit code $status after SIG$1 ($2)"
}

# The end of the session: SIGTERM ends the program in order, with exit code 0 too. Started with
# standard error closed, or all three standard descriptors closed, it behaves the same.
"$program" >"$work/marbeto-term.log" 2>&1 &
app_pid=$!
expect_window "$app_pid" "on the second start"
ends_with_zero_on TERM "a plain start"

"$program" >"$work/marbeto-no-stderr.log" 2>&- &
app_pid=$!
expect_window "$app_pid" "with standard error closed"
ends_with_zero_on TERM "standard error closed"

"$program" <&- >&- 2>&- &
app_pid=$!
expect_window "$app_pid" "with descriptors 0 to 2 closed"
ends_with_zero_on TERM "descriptors 0 to 2 closed"

# Ctrl+C in the terminal; a script's background job would otherwise start with it ignored.
env --default-signal=INT "$program" >"$work/marbeto-int.log" 2>&1 &
app_pid=$!
expect_window "$app_pid" "for the Ctrl+C start"
ends_with_zero_on INT "Ctrl+C"

# Started with SIGINT ignored (as this script's background jobs are), it keeps ignoring it.
"$program" >"$work/marbeto-int-ignored.log" 2>&1 &
app_pid=$!
expect_window "$app_pid" "for the start with SIGINT ignored"
# The kernel drops a signal the process ignores as it is sent: read the disposition, then send it.
ignored=$(awk '/^SigIgn:/ {print $2}' "/proc/$app_pid/status")
(((16#$ignored & 2) != 0)) || fail "started with SIGINT ignored, the program no longer ignores it (SigIgn $ignored)"
kill -INT "$app_pid"
kill -0 "$app_pid" 2>/dev/null || fail "SIGINT ended a program started with SIGINT ignored"
ends_with_zero_on TERM "SIGINT ignored"

# The display server dies under the running program: it says so and ends with exit code 0. Under a
# desktop's platform theme two libraries (Qt and GTK) race to notice first, so the death is tried
# more than once there.
rounds=1
[ "$desktop_kind" = x11 ] || rounds=4
for ((round = 1; round <= rounds; round++)); do
  ((round == 1)) || { start_display 1024x768; start_window_manager; }
  "$program" >"$work/marbeto-lost.log" 2>&1 &
  app_pid=$!
  expect_window "$app_pid" "for the lost-display start"
  expect_desktop_theme "$app_pid"
  kill_display_server
  wait_for 15 has_ended || fail "the program did not end when its display died"
  wait "$app_pid"
  status=$?
  app_pid=""
  [ "$status" -eq 0 ] || fail "exit code $status after the display died (round $round)"
  said=$(cat "$work/marbeto-lost.log")
  [ "$said" = "marbeto: se perdió la conexión con la pantalla; el programa termina." ] ||
    fail "after the display died the program said '$said' (round $round)"
done
echo "PASS: 1 2 + 3 = shows 15, 1/x of 0 the error box with no session bus; Alt+F4, SIGTERM (with closed standard" \
  "descriptors too), SIGINT and a lost display end it with exit code 0"
