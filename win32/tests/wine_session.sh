# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shared by the Windows window's tests (source it): the X session of ui/tests/x_session.sh, and in
# it a Wine prefix and server of the test's own, the program driven with the X server's pointer and
# keyboard, and read from inside Wine by marbeto-probe ($probe_program, set by the test).
# MARBETO_WINE_PREFIX names the build's Wine prefix, from which the test's own is copied.

wine_source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# shellcheck source=ui/tests/x_session.sh
. "$wine_source_dir/ui/tests/x_session.sh"
# shellcheck source=testing/session/press_and_expect.sh
. "$wine_source_dir/testing/session/press_and_expect.sh"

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
  flock -w 120 "$lock" || fail "another run held $template.lock for 120 s"
  mkdir -p "$WINEPREFIX/$system"
  if ! tar -C "$template" --exclude="./$system" -cf - . | tar -C "$WINEPREFIX" -xf - ||
    ! cp -al "$template/$system/." "$WINEPREFIX/$system/"; then
    fail "could not copy the Wine prefix $template"
  fi
  exec {lock}>&-
}

# start_wine_desktop: a 1024x768 display with a window manager, and the test's Wine prefix.
start_wine_desktop() {
  start_display 1024x768
  start_window_manager
  make_wine_prefix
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

# wait_for_window: the program started last shows its window, which is then made the active one.
wait_for_window() {
  local said
  said=$(probe wait-window 60 2>&1) || fail "$said"
  expect_window "$program_pid"
  activate_window "$program_pid"
}

# read_control_table: the control table as the probe reads it: the keys' names and captions in
# keys and captions, each key's name by its caption in key_named, the tab places in tab_order.
keys=() captions=() tab_order=()
declare -A key_named=()
read_control_table() {
  local name kind tab caption
  keys=() captions=() tab_order=()
  while IFS=$'\t' read -r name kind tab caption; do
    [ "$kind" = key ] && keys+=("$name") captions+=("$caption") key_named[$caption]=$name
    ((tab >= 0)) && tab_order[tab]=$name
  done < <(probe table)
  ((${#keys[@]} > 0)) || fail "marbeto-probe read no keys from the control table"
}

# learn_places NAME…: the places on the screen of controls that stay where they are, read in one
# run of the probe, for click to use.
declare -A known_places=()
learn_places() {
  local places i=0 name
  places=$(probe rect "$@" 2>&1) || fail "no place on screen for one of $*: $places"
  mapfile -t places <<<"$places"
  for name; do known_places[$name]=${places[i++]}; done
}

# click NAME: the pointer to the middle of NAME (as marbeto-probe names it: a control, OK, or a
# menu entry, waited for until its menu is open), and a click. A control with a tab place takes
# the focus so: focus_owner follows it.
focus_owner=Pantalla
read_place() { place=$(probe rect "$1"); }
click() {
  local place=${known_places[$1]:-} left top width height
  [ -n "$place" ] || wait_for 10 read_place "$1" || fail "no place on screen for $1: $(probe rect "$1" 2>&1)"
  read -r left top width height <<<"$place"
  xdotool mousemove --sync $((left + width / 2)) $((top + height / 2)) click 1
  if printf '%s\n' "${tab_order[@]}" | grep -qxF "$1"; then focus_owner=$1; fi
}

# type_into_display TEXT: the display's whole text replaced by TEXT, typed.
type_into_display() {
  click Pantalla
  send_keys key End shift+Home
  send_keys type "$1"
}

# The console ($console, where the test names one) in the test's prefix, for the shared loop.
run_console() { run_windows_program "$console"; }
# click_key CAPTION: the key of that caption, clicked.
click_key() {
  [ -n "${key_named[$1]:-}" ] || fail "no key captioned '$1'"
  click "${key_named[$1]}"
}

# close_dialog HOW: the shown dialog closed with its OK button (OK), Enter (Return) or Escape.
close_dialog() {
  case $1 in
    OK) click OK ;;
    Return | Escape) send_keys key "$1" ;;
    *) fail "no way to close a dialog named $1" ;;
  esac
}

# expect_shown WHAT ANSWER [CLOSE]: after WHAT, the dialog of the ANSWER (if any) is shown, modal,
# and closed with CLOSE (close_dialog's, OK by default), the focus back on focus_owner; and the
# display and the memory indicator read as the ANSWER has them.
expect_shown() {
  local display indicator dialog said
  IFS=$'\x1f' read -r display indicator dialog <<<"$2"
  if [ -n "$dialog" ]; then
    said=$(probe dialog 10 2>&1) || fail "no dialog after $1, where '$dialog' was expected: $said"
    [ "$said" = "$dialog" ] || fail "after $1 the dialog '$said' was shown, not '$dialog'"
    close_dialog "${3:-OK}"
    said=$(probe wait-focus "$focus_owner" 10 2>&1) || fail "after $1 and its dialog closed with ${3:-OK}: $said"
  fi
  said=$(probe wait-text Pantalla "$display" CampoMemoria "$indicator" 10 2>&1) ||
    fail "after $1 marbeto-probe ended with status $?: $said$(probe dialog 0 2>/dev/null | sed 's/^/; a dialog is shown: /')"
}
