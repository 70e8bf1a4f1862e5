# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The display and the window manager of a session test (source it after processes.sh, waits.sh and
# bus.sh): a virtual display of the desktop session's kind, a window manager, the keyboard and the
# pointer sent there, and each window found and read as the window manager shows it.
# shellcheck disable=SC2154  # session_work and program_pid: processes.sh sets them

# The kind of desktop session (MARBETO_TEST_DESKTOP): x11, a bare X server with no desktop named;
# gnome, the same named GNOME, so that Qt loads its GTK platform theme, as in a GNOME session;
# kde, named KDE Plasma 6, so that Qt loads the Plasma platform theme; weston, a Wayland session
# under weston that offers Xwayland and is named GNOME, as GNOME's own session is;
# wayland, weston with no X display and no desktop named, where the program is a native Wayland
# client.
desktop_kind=${MARBETO_TEST_DESKTOP:-x11}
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
lock_display_numbers() {
  exec {display_lock_fd}>>"$display_lock"
  flock -w 60 "$display_lock_fd" || fail "another test session held the display-number lock $display_lock for 60 s"
}
unlock_display_numbers() { exec {display_lock_fd}>&-; }

# MARBETO_TEST_DISPLAYS=FIRST-LAST keeps the sessions to those display numbers, on a machine where
# other X servers keep to numbers of their own; the first free one is taken.
free_display_number() {
  local number
  for ((number = ${MARBETO_TEST_DISPLAYS%-*}; number <= ${MARBETO_TEST_DISPLAYS#*-}; number++)); do
    [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ] || { echo ":$number"; return 0; }
  done
  return 1
}

# start_x_server WIDTHxHEIGHT: a display number that is free, picked by the X server itself unless
# MARBETO_TEST_DISPLAYS names the numbers to pick from.
start_x_server() {
  local number chosen=""
  number=$(mktemp "$session_work/display.XXXX")
  lock_display_numbers
  [ -z "${MARBETO_TEST_DISPLAYS:-}" ] || chosen=$(free_display_number) ||
    fail "no display number among $MARBETO_TEST_DISPLAYS is free"
  Xvfb ${chosen:+"$chosen"} -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$number" \
    2>>"$session_work/xvfb.log" {display_lock_fd}>&- &
  display_server_pid=$!
  session_pids+=("$display_server_pid")
  wait_for 15 test -s "$number" || fail "Xvfb did not start"
  unlock_display_numbers
  DISPLAY=":$(head -n1 "$number")"
  export DISPLAY
  wait_for 15 xprop -root WM_NAME || fail "the display takes no clients"
}

# kill_display_server: the display server killed outright, as when it crashes, and the socket of
# its X display (and a lock, where it made one) that it had no time to remove, removed, so that the
# number is free again. No session picks a number meanwhile.
kill_display_server() {
  local pid=$display_server_pid number=${DISPLAY:-}
  lock_display_numbers
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null
  number=${number#:}
  [ -z "$number" ] || rm -f "/tmp/.X11-unix/X$number" "/tmp/.X$number-lock"
  unlock_display_numbers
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

wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' && xprop -root _NET_SUPPORTED | grep -q _NET_FRAME_EXTENTS; }
# Openbox announces itself before it has finished starting, and a window mapped in that moment is
# never managed: it stays unmapped for good. So the window manager is ready only once it has
# framed a probe window, whose map is asked again each second until then.
probe_asked_at=0
probe_is_managed() {
  local probe
  probe=$(find_any_window marbeto-wm-probe)
  [ -n "$probe" ] || return 1
  xprop -id "$probe" WM_STATE | grep -q 'window state: Normal' && return 0
  ((SECONDS > probe_asked_at)) && { xdotool windowmap "$probe"; probe_asked_at=$SECONDS; }
  return 1
}
wm_manages_windows() {
  local probe_pid status=0
  xmessage -name marbeto-wm-probe -geometry 1x1+0+0 probe >/dev/null 2>&1 &
  probe_pid=$!
  probe_asked_at=$SECONDS
  wait_for 20 probe_is_managed || status=1
  kill "$probe_pid" 2>/dev/null
  wait "$probe_pid" 2>/dev/null
  return "$status"
}
# A window manager that fails to start (a busy machine) is started once more. A Wayland
# compositor is its own window manager.
start_window_manager() {
  case $desktop_kind in weston | wayland) return 0 ;; esac
  for _ in 1 2 3; do
    openbox --sm-disable >>"$session_work/openbox.log" 2>&1 &
    session_pids+=($!)
    wait_for 10 wm_ready && break
  done
  wm_ready || fail "the window manager did not start"
  wm_manages_windows || fail "the window manager started but did not frame a window within 20 s"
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

# The main window, once a test has found it (expect_window, activate_window).
window=""
# The first visible window whose title is exactly $1; the first such window, visible or not.
find_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }
find_any_window() { xdotool search --name "^$1\$" 2>/dev/null | head -n1; }
has_window() { [ -n "$(find_window "$1")" ]; }

# The keyboard's focus is on one of the started program's windows, so that a key sent now reaches
# it: after a dialog closes, the X focus stays on no window until the window manager gives it back.
program_has_focus() {
  local focus
  focus=$(xdotool getwindowfocus 2>/dev/null) && [[ $focus =~ ^[0-9]+$ ]] &&
    xdotool search --pid "$program_pid" 2>/dev/null | grep -qx "$focus"
}

# describe_window WINDOW [PID]: one line of what the X server and the window manager show of the
# window, and what the program is doing, for a failure's message.
describe_window() {
  local map state active named
  map=$(xwininfo -id "$1" 2>&1 | sed -n 's/.*Map State: //p;s/.*X Error.*/no such window/p' | head -n1)
  state=$(xprop -id "$1" _NET_WM_STATE WM_STATE 2>/dev/null | sed -n 's/.*= //p;s/.*window state: //p' | paste -sd ' ')
  active=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*# //p')
  named=$(xdotool search --name '^Marbeto$' 2>/dev/null | paste -sd ' ')
  printf 'window %s: %s, state %s; active window %s, focus %s; windows named Marbeto: %s' "$1" "${map:-unknown}" \
    "${state:-none}" "${active:-none}" "$(xdotool getwindowfocus 2>/dev/null)" "${named:-none}"
  [ -z "${2:-}" ] || printf '; %s' "$(describe_program "$2")"
}
# describe_program PID: whether the program runs, and where it waits.
describe_program() {
  has_gone "$1" && { echo "the program has ended"; return; }
  echo "the program is in state $(awk '{print $3}' "/proc/$1/stat" 2>/dev/null), waiting in $(cat "/proc/$1/wchan" 2>/dev/null)"
}

# expect_window PID [WHAT]: a visible window named Marbeto appears within 20 s; if not, the test
# fails saying what there is of the program's windows and of the program.
expect_window() {
  wait_for 20 has_window Marbeto && return 0
  local seen="" w
  for w in $(xdotool search --name '^Marbeto$' 2>/dev/null); do seen+="; $(describe_window "$w")"; done
  [ -n "$seen" ] || seen="; no window of that name at all"
  fail "no window named Marbeto appeared${2:+ $2} within 20 s$seen; window manager $(wm_ready && echo ready || echo absent);" \
    "$(describe_program "$1")"
}

# The program's window named Marbeto, found again on each try, is the active one; if not, the
# window manager is asked to make it so (again each second), and the try fails. Its id in $window.
activation_asked="" activation_asked_at=0
marbeto_is_active() {
  window=$(find_window Marbeto)
  [ -n "$window" ] || return 1
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] && return 0
  if [ "$activation_asked" != "$window" ] || ((SECONDS > activation_asked_at)); then
    xdotool windowactivate "$window"
    activation_asked=$window activation_asked_at=$SECONDS
  fi
  return 1
}
# activate_window PID [WHAT]
activate_window() {
  activation_asked=""
  wait_for 10 marbeto_is_active ||
    fail "the window could not be activated${2:+ $2}: $(describe_window "${window:-none}" "$1")"
}

# A box of the main window: a second visible window named Marbeto.
find_box() { xdotool search --onlyvisible --name '^Marbeto$' 2>/dev/null | grep -vx "$window" | head -n1; }
has_box() { [ -n "$(find_box)" ]; }
box_gone() { ! has_box; }
# close_box_with_enter WHAT: after WHAT a box of the main window appears (within 30 s), and Enter
# closes it.
close_box_with_enter() {
  wait_for 30 has_box || fail "$1 showed no box"
  xdotool windowactivate --sync "$(find_box)" key Return
  wait_for 10 box_gone || fail "the box that $1 showed did not close on Enter"
}

# A menu or the context menu is open: the program started last shows a second window.
menu_is_open() { [ "$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l)" -ge 2 ]; }
menu_is_closed() { ! menu_is_open; }

# window_is_drawn WINDOW: the window shows a picture of more than a few colours, and the same
# picture at the same place as at the last look: painted, and no longer being drawn or moved.
last_look="" last_colours=0
window_is_drawn() {
  local look picture=$session_work/look.ppm
  look=$(outer_geometry "$1") && import -window "$1" "ppm:$picture" && last_colours=$(identify -format %k "$picture") ||
    return 1
  look+=" $(md5sum <"$picture")"
  [ "$look" = "$last_look" ] && ((last_colours > 8)) && return 0
  last_look=$look
  return 1
}
# wait_until_drawn WINDOW WHAT
wait_until_drawn() {
  last_look="" last_colours=0
  wait_for 20 window_is_drawn "$1" ||
    fail "$2 was not drawn and still within 20 s: last seen at ${last_look% *} with $last_colours colours"
}

# A desktop as most tests want it: a 1024x768 display, a window manager and a session bus.
start_desktop() {
  start_display 1024x768
  start_window_manager
  start_session_bus
}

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
