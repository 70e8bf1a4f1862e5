# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shared by the Windows window's tests (source it): the X session of ui/tests/x_session.sh, and in
# it a Wine prefix and server of the test's own, the program driven with the X server's pointer and
# keyboard, and read from inside Wine by marbeto-probe ($probe_program, set by the test).
# MARBETO_WINE_PREFIX names the build's Wine prefix, from which the test's own is copied.

wine_source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# shellcheck source=ui/tests/x_session.sh
. "$wine_source_dir/ui/tests/x_session.sh"

wine_run=$wine_source_dir/scripts/wine-run.sh
export WINEDEBUG=-all
# A prefix, and so a Wine server, for each test: one server serves one X display, and its
# `wineserver -k` at the end would take another test's programs with it.
export WINEPREFIX=$session_work/wine-prefix

# The build's prefix copied, but for its system folder, whose DLLs Wine installs and never writes
# again: that is hard-linked, 630 MB a copy would take.
make_wine_prefix() {
  local template=${MARBETO_WINE_PREFIX:-$wine_source_dir/build-windows/wine-prefix} lock system=drive_c/windows/system32
  [ -f "$template/system.reg" ] || fail "no Wine prefix at $template: build the windows preset first"
  exec {lock}>"$template.lock"
  echo "the Wine prefix's lock $template.lock (for at most 120 s)" >"$session_work/waiting-on"
  flock -w 120 "$lock" || fail "another run held $template.lock for 120 s"
  mkdir -p "$WINEPREFIX/$system"
  if ! tar -C "$template" --exclude="./$system" -cf - . | tar -C "$WINEPREFIX" -xf - ||
    ! cp -al "$template/$system/." "$WINEPREFIX/$system/"; then
    fail "could not copy the Wine prefix $template"
  fi
  exec {lock}>&-
}

# Every program of the test's prefix and its server end before the session's display does.
wine_session_cleanup() {
  local status=$? server
  if [ -d "$WINEPREFIX" ]; then
    wineserver -k 2>/dev/null
    timeout 20 wineserver -w 2>/dev/null
    # The server's socket folder, named after the prefix's device and inode.
    server=/tmp/.wine-$(id -u)/server-$(stat -c %D "$WINEPREFIX")-$(printf %x "$(stat -c %i "$WINEPREFIX")")
    rm -rf "$server"
  fi
  session_cleanup "$status"
}
trap wine_session_cleanup EXIT

# start_windows_program NAME PROGRAM.exe [ARGUMENT…]: under Wine on the session's display, its
# output in NAME.log, its pid (Wine's, then the program's own) in program_pid.
start_windows_program() {
  local name=$1
  shift
  start_program "$name" "$wine_run" "$WINEPREFIX" "$@"
}

# run_windows_program PROGRAM.exe [ARGUMENT…]: a console program of the build in the test's prefix.
run_windows_program() { "$wine_run" "$WINEPREFIX" "$@"; }

# probe COMMAND…: marbeto-probe's answer on standard output, its complaint on standard error.
probe() { run_windows_program "${probe_program:?marbeto-probe.exe}" "$@"; }

# click NAME: the pointer to the middle of the control NAME (as marbeto-probe names it), and a click.
click() {
  local left top width height
  read -r left top width height <<<"$(probe rect "$1")"
  [ -n "$height" ] || fail "no place on screen for $1"
  xdotool mousemove --sync $((left + width / 2)) $((top + height / 2)) click 1
}

# focus_is NAME: the control NAME has the keyboard focus.
focus_is() { [ "$(probe focus)" = "$1" ]; }
