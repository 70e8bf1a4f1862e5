#!/usr/bin/env bash
# The program on a virtual X display with a window manager: it is started with toolkit options
# that must change nothing, the keys 1 2 + 3 = are clicked at their places, the display is read
# through the clipboard, and Alt+F4 must end the program with exit code 0. SIGTERM (also with the
# standard descriptors closed), SIGINT and the death of the display server end it with 0 too.
# Usage: real_window_test.sh path/to/marbeto
set -uo pipefail

program=${1:?usage: real_window_test.sh path/to/marbeto}
work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
app_pid=""

cleanup() {
  for pid in "$app_pid" "$wm_pid" "$xvfb_pid"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
  done
  for pid in "$app_pid" "$wm_pid" "$xvfb_pid"; do
    [ -n "$pid" ] && wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log")" >&2; cat "$log" >&2; }
  done
  exit 1
}

# Polls a command every 50 ms until it succeeds or the seconds run out.
wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

# A display number that is free: the X server picks it and writes it to descriptor 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for 15 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM MARBETO_SHOW_MODE
# A known decimal separator; the keys below use none.
export LC_ALL=C.UTF-8

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wait_for 15 wm_ready || fail "the window manager did not start"

# Options the toolkit would honour if the program passed them on.
"$program" -platform offscreen -reverse -geometry 120x90+600+500 -style Windows extra arguments \
  >"$work/marbeto.log" 2>&1 &
app_pid=$!

find_window() { xdotool search --onlyvisible --name '^Marbeto$' | head -n1; }
has_window() { [ -n "$(find_window)" ]; }
wait_for 20 has_window || fail "no window named Marbeto appeared"
window=$(find_window)

# The menu bar's height depends on the font; a key is 33 pixels high, so clicking at its middle
# plus this estimate stays on the key for any menu bar from 12 to 28 pixels.
menu=20
click_at() {  # left top of a control in the client area
  xdotool mousemove --window "$window" $(($1 + 16)) $(($2 + 16 + menu)) click 1
}
wait_for 10 xdotool windowactivate --sync "$window" || fail "the window could not be activated"
click_at 144 216  # 1
click_at 184 216  # 2
click_at 264 256  # +
click_at 224 216  # 3
click_at 304 256  # =

read_display() {
  xdotool mousemove --window "$window" 100 $((8 + 16 + menu)) click 1 key ctrl+a key ctrl+c
  xclip -o -selection clipboard 2>/dev/null
}
display_is() { [ "$(read_display)" = "$1" ]; }
wait_for 10 display_is 15 || fail "the display reads '$(read_display)', not '15'"

xdotool key alt+F4
has_ended() { ! kill -0 "$app_pid"; }
wait_for 15 has_ended || fail "Alt+F4 did not end the program"
wait "$app_pid"
status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "exit code $status after Alt+F4"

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
wait_for 20 has_window || fail "no window named Marbeto appeared on the second start"
ends_with_zero_on TERM "a plain start"

"$program" >"$work/marbeto-no-stderr.log" 2>&- &
app_pid=$!
wait_for 20 has_window || fail "no window appeared with standard error closed"
ends_with_zero_on TERM "standard error closed"

"$program" <&- >&- 2>&- &
app_pid=$!
wait_for 20 has_window || fail "no window appeared with descriptors 0 to 2 closed"
ends_with_zero_on TERM "descriptors 0 to 2 closed"

# Ctrl+C in the terminal; a script's background job would otherwise start with it ignored.
env --default-signal=INT "$program" >"$work/marbeto-int.log" 2>&1 &
app_pid=$!
wait_for 20 has_window || fail "no window appeared for the Ctrl+C start"
ends_with_zero_on INT "Ctrl+C"

# Started with SIGINT ignored (as this script's background jobs are), it keeps ignoring it.
"$program" >"$work/marbeto-int-ignored.log" 2>&1 &
app_pid=$!
wait_for 20 has_window || fail "no window appeared for the start with SIGINT ignored"
kill -INT "$app_pid"
sleep 1
kill -0 "$app_pid" || fail "SIGINT ended a program started with SIGINT ignored"
ends_with_zero_on TERM "SIGINT ignored"

# The display server dies under the running program: it says so and ends with exit code 0.
"$program" >"$work/marbeto-lost.log" 2>&1 &
app_pid=$!
wait_for 20 has_window || fail "no window appeared for the lost-display start"
kill -KILL "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null
xvfb_pid=""
wait_for 15 has_ended || fail "the program did not end when its display died"
wait "$app_pid"
status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "exit code $status after the display died"
last=$(tail -n1 "$work/marbeto-lost.log")
[ "$last" = "marbeto: se perdió la conexión con la pantalla; el programa termina." ] ||
  fail "the last line after the display died reads '$last'"
echo "PASS: 1 2 + 3 = shows 15; Alt+F4, SIGTERM (with closed standard descriptors too), SIGINT and" \
  "a lost display end it with exit code 0"
