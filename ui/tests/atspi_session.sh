# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The Qt window in the shared press-and-expect loop (source it after x_session.sh): each control
# found by its name on the accessibility bus, clicked at its place there with the X server's
# pointer, and the display, the memory indicator and the dialogs read back there, as a screen
# reader reads them (ui/tests/atspi_window.py). The test sets console (marbeto-keys) and
# atspi_python (a Python that has pyatspi).

atspi_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=testing/session/press_and_expect.sh
. "$atspi_here/../../testing/session/press_and_expect.sh"

run_console() { "$console"; }
# atspi_window COMMAND…: ui/tests/atspi_window.py on the program started last.
# shellcheck disable=SC2154  # program_pid: x_session.sh's start_program sets it
atspi_window() { "${atspi_python:?a Python that has pyatspi}" "$atspi_here/atspi_window.py" "$program_pid" "$@"; }

# click NAME: the pointer to the middle of the control NAME (a key's caption, Pantalla, or the shown
# dialog's OK) as the accessibility bus places it, and a click.
click() {
  local place left top width height
  place=$(atspi_window places "$1" 2>&1) || fail "no place on screen for $1: $place"
  read -r left top width height <<<"$place"
  xdotool mousemove --sync $((left + width / 2)) $((top + height / 2)) click 1
}
click_key() { click "$1"; }

# type_into_display TEXT: the display's whole text replaced by TEXT, typed.
type_into_display() {
  click Pantalla
  send_keys key End shift+Home
  send_keys type "$1"
}

# expect_shown WHAT ANSWER [CLOSE]: after WHAT, the dialog of the ANSWER (if any) is shown and
# closed with CLOSE (its OK button, Return or Escape); then the display, the memory indicator and no
# dialog are as the ANSWER has them.
expect_shown() {
  local display indicator dialog said
  IFS=$'\x1f' read -r display indicator dialog <<<"$2"
  if [ -n "$dialog" ]; then
    said=$(atspi_window dialog 10 "$dialog" 2>&1) || fail "after $1: $said"
    case ${3:-OK} in
      OK) click OK ;;
      Return | Escape) send_keys key "$3" ;;
      *) fail "no way to close a dialog named $3" ;;
    esac
  fi
  said=$(atspi_window state 10 "$display" "$indicator" "" 2>&1) || fail "after $1: $said"
}

# screen_reader_runs true|false: the accessibility bus told that a screen reader runs, or that no
# assistive technology does (the bus turns itself on with a screen reader), as a desktop tells it;
# a program started then meets the bus so.
screen_reader_runs() {
  local status
  for status in ScreenReaderEnabled IsEnabled; do
    [ "$1" = false ] || [ "$status" = ScreenReaderEnabled ] || continue
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
      string:org.a11y.Status "string:$status" "variant:boolean:$1" >/dev/null ||
      fail "the accessibility bus's $status could not be set to $1"
  done
}

# start_readable_calculator PROGRAM [ARGUMENT…]: PROGRAM on a desktop with the accessibility bus,
# told that a screen reader runs; its main window found and active.
start_readable_calculator() {
  start_desktop
  start_accessibility_bus 10
  screen_reader_runs true
  start_program marbeto "$@"
  expect_window "$program_pid"
  expect_desktop_theme "$program_pid"
  activate_window "$program_pid"
}

# placed_at: the window's frame where a test read its places; a test whose window must not meet a
# screen reader starts the program again at the same place (expect_placed_as_learnt).
placed_at=""
# shellcheck disable=SC2154  # window: start_readable_calculator found it
expect_placed_as_learnt() {
  [ "$(outer_geometry "$window")" = "$placed_at" ] ||
    fail "the window is at $(outer_geometry "$window"), not at $placed_at where its places were read"
}
