# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shared by the real-window tests (source it): a virtual display of the desktop session's kind, a
# window manager, a private session bus, and ways to read a window's place as the window manager
# shows it.
# Everything started here is ended when the sourcing script exits; a process of the session still
# running then (a daemon that detached itself, a service the bus started) fails the test.

session_work=$(mktemp -d)
session_pids=()
# Every process the session starts inherits this mark, whatever it does with its parent.
export MARBETO_TEST_SESSION=$session_work

# The processes that carry this session's mark, but for this shell and the subshell that asks.
session_leftovers() {
  local environ pid
  for environ in /proc/[0-9]*/environ; do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    [ "$pid" = $$ ] || [ "$pid" = "$BASHPID" ] && continue
    grep -qsxzF "MARBETO_TEST_SESSION=$session_work" "$environ" && echo "$pid"
  done
}

# session_cleanup [STATUS]: STATUS is the script's exit status, by default the last command's.
session_cleanup() {
  local status=${1:-$?} pid left
  # A process's own children first (Orca under script, the services under the bus), so that each
  # is ended by a signal and reaped by its parent, not left to the pty's hang-up as an orphan.
  for pid in "${session_pids[@]}"; do pkill -TERM -P "$pid" 2>/dev/null; kill "$pid" 2>/dev/null; done
  for pid in "${session_pids[@]}"; do wait "$pid" 2>/dev/null; done
  # Services started on the session bus end when it goes, in a moment.
  wait_for 10 test -z "$(session_leftovers)"
  left=$(session_leftovers)
  if [ -n "$left" ]; then
    echo "FAIL: the session left running:" >&2
    for pid in $left; do tr '\0' ' ' <"/proc/$pid/cmdline" >&2; echo >&2; kill -KILL "$pid" 2>/dev/null; done
    status=1
  fi
  rm -rf "$session_work"
  exit "$status"
}
trap session_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  local log
  for log in "$session_work"/*.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log")" >&2; tail -n 40 "$log" >&2; }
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

# The kind of desktop session (MARBETO_TEST_DESKTOP): x11, a bare X server with no desktop named;
# gnome, the same named GNOME, so that Qt loads its GTK platform theme, as in a GNOME session;
# kde, named KDE Plasma 6, so that Qt loads the Plasma platform theme; weston, a Wayland session
# under weston that offers Xwayland and is named GNOME, as GNOME's own session is;
# wayland, weston with no X display and no desktop named, where the program is a native Wayland
# client.
desktop_kind=${MARBETO_TEST_DESKTOP:-x11}
# The platform theme each desktop makes Qt load, by its plugin's file name.
declare -A desktop_theme=([gnome]=libqgtk3.so [kde]=KDEPlasmaPlatformTheme6.so [weston]=libqgtk3.so)
display_server_pid=""

# start_display WIDTHxHEIGHT: the session's display server, its pid in display_server_pid.
start_display() {
  unset QT_QPA_PLATFORM MARBETO_SHOW_MODE QT_SCALE_FACTOR XDG_CURRENT_DESKTOP KDE_SESSION_VERSION
  unset XDG_SESSION_TYPE WAYLAND_DISPLAY DISPLAY
  export LC_ALL=C.UTF-8
  case $desktop_kind in
    x11) start_x_server "$1" ;;
    gnome) start_x_server "$1"; export XDG_CURRENT_DESKTOP=GNOME ;;
    kde) start_x_server "$1"; export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=6 ;;
    weston) start_weston "$1" --xwayland; export XDG_CURRENT_DESKTOP=GNOME ;;
    wayland) start_weston "$1" ;;
    *) fail "no desktop session of the kind '$desktop_kind'" ;;
  esac
}

# Xvfb and weston's Xwayland each pick a free display number by their own rules, and two picking
# at once (tests in parallel) may take the same one. Every session picks under one lock, held until
# its server listens; the server itself does not inherit the lock.
display_lock=${TMPDIR:-/tmp}/marbeto-test-displays.lock
lock_display_numbers() { exec {display_lock_fd}>>"$display_lock" && flock "$display_lock_fd"; }
unlock_display_numbers() { exec {display_lock_fd}>&-; }

# start_x_server WIDTHxHEIGHT: a display number that is free, picked by the X server itself.
start_x_server() {
  local number
  number=$(mktemp "$session_work/display.XXXX")
  lock_display_numbers
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$number" 2>>"$session_work/xvfb.log" {display_lock_fd}>&- &
  display_server_pid=$!
  session_pids+=("$display_server_pid")
  wait_for 15 test -s "$number" || fail "Xvfb did not start"
  unlock_display_numbers
  DISPLAY=":$(head -n1 "$number")"
  export DISPLAY
  wait_for 15 xprop -root WM_NAME || fail "the display takes no clients"
}

# start_weston WIDTHxHEIGHT [--xwayland]: with Xwayland, weston shows its screen in a window on a
# virtual X display of its own, from which it takes the keyboard and the mouse (input_display), and
# DISPLAY names the X display it offers; without, it has no screen at all (headless).
input_display=""
start_weston() {
  local log=$session_work/weston.log backend=headless-backend.so
  if [ "${2:-}" = --xwayland ]; then
    start_x_server "$1"
    input_display=$DISPLAY
    backend="x11-backend.so --use-pixman"
  fi
  use_session_runtime_dir
  export XDG_SESSION_TYPE=wayland
  export WAYLAND_DISPLAY=marbeto-test-$$
  lock_display_numbers
  # shellcheck disable=SC2086  # the back-end and its options
  weston --backend=$backend --width="${1%x*}" --height="${1#*x}" --socket="$WAYLAND_DISPLAY" \
    --idle-time=0 --no-config "${@:2}" >>"$log" 2>&1 {display_lock_fd}>&- &
  display_server_pid=$!
  session_pids+=("$display_server_pid")
  wait_for 15 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "weston did not start"
  [ -z "$input_display" ] || wait_for 15 grep -q 'xserver listening on display' "$log" ||
    fail "weston offered no X display"
  unlock_display_numbers
  [ -n "$input_display" ] || return 0
  DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$log" | tail -n1)
  export DISPLAY
  wait_for 15 xprop -root WM_NAME || fail "Xwayland takes no clients"
  # With no window manager there, the keyboard goes to the window under the pointer: weston's.
  DISPLAY=$input_display xdotool mousemove "$((${1%x*} / 2))" "$((${1#*x} - 2))"
}

# send_keys ARGUMENTS...: xdotool on the display that takes the session's input (weston's screen
# for a Wayland session), as xdotool key or type would.
send_keys() { DISPLAY=${input_display:-$DISPLAY} xdotool "$@"; }

# expect_desktop_theme PID: the process has loaded the platform theme of the session's desktop.
expect_desktop_theme() {
  local theme=${desktop_theme[$desktop_kind]:-}
  [ -z "$theme" ] || grep -q "/$theme\$" "/proc/$1/maps" ||
    fail "the program did not load the $desktop_kind platform theme ($theme)"
}

wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' && xprop -root _NET_SUPPORTED | grep -q _NET_FRAME_EXTENTS; }
# A window manager that fails to start (a busy machine) is started once more. A Wayland
# compositor is its own window manager.
start_window_manager() {
  case $desktop_kind in weston | wayland) return 0 ;; esac
  for _ in 1 2 3; do
    openbox --sm-disable >>"$session_work/openbox.log" 2>&1 &
    session_pids+=($!)
    wait_for 10 wm_ready && return 0
  done
  fail "the window manager did not start"
}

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

# start_program NAME COMMAND...: runs it in the background, its output in NAME.log.
start_program() {
  local name=$1
  shift
  "$@" >"$session_work/$name.log" 2>&1 &
  program_pid=$!
  session_pids+=("$program_pid")
}

has_ended() { ! kill -0 "$program_pid" 2>/dev/null; }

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

# expect_fixed_dialog DIALOG MAIN WHAT: the window DIALOG is transient for MAIN and cannot be
# resized.
expect_fixed_dialog() {
  [ "$(xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*# //p')" = "$(printf '0x%x' "$2")" ] ||
    fail "$3 is not transient for the main window: $(xprop -id "$1" WM_TRANSIENT_FOR)"
  local hints
  hints=$(xprop -id "$1" WM_NORMAL_HINTS)
  [ "$(sed -n 's/.*minimum size: //p' <<<"$hints")" = "$(sed -n 's/.*maximum size: //p' <<<"$hints")" ] ||
    fail "$3 can be resized: $hints"
}

# The first visible window whose title is exactly $1.
find_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }
has_window() { [ -n "$(find_window "$1")" ]; }

# A desktop as most tests want it: a 1024x768 display, a window manager and a session bus.
start_desktop() {
  start_display 1024x768
  start_window_manager
  start_session_bus
}

# start_calculator PROGRAM: PROGRAM started on a desktop, its main window found and active, in
# $window.
start_calculator() {
  start_desktop
  start_program marbeto "$1"
  wait_for 20 has_window Marbeto || fail "no window named Marbeto appeared"
  expect_desktop_theme "$program_pid"
  window=$(find_window Marbeto)
  wait_for 10 xdotool windowactivate --sync "$window" || fail "the window could not be activated"
}

# The calculator's controls in the window $window (set by the test, or by start_calculator), by
# the left top of each in the client area.
window=""
# The menu bar's height depends on the font; a key is 33 pixels high, so clicking at its middle
# plus this estimate stays on the key for any menu bar from 12 to 28 pixels.
menu_height=20
click_at() { xdotool mousemove --window "$window" $(($1 + 16)) $(($2 + 16 + menu_height)) click 1; }
# The display's text, read through the clipboard.
read_display() {
  xdotool mousemove --window "$window" 100 $((8 + 16 + menu_height)) click 1 key ctrl+a key ctrl+c
  xclip -o -selection clipboard 2>/dev/null
}
display_is() { [ "$(read_display)" = "$1" ]; }

# The outer frame of a window as "left top width height": its client area widened by the frame
# extents the window manager publishes.
outer_geometry() {
  local x y w h extents
  eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/{print "x="$NF} /Absolute upper-left Y/{print "y="$NF}
                                     /^ *Width:/{print "w="$NF} /^ *Height:/{print "h="$NF}')"
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
  [ -n "$extents" ] || extents=0,0,0,0
  IFS=, read -r left right top bottom <<<"$extents"
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}
