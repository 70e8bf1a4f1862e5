# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shared by the real-window tests (source it): a session of its own (testing/session: its
# processes in a namespace of their own, its waits, its buses, its display and window manager), and
# what the Qt window adds: the platform theme each desktop makes it load, and its start.
# Everything started here ends when the sourcing script exits; a process of the session still
# running then (a daemon that detached itself, a service the bus started) fails the test.

session_library=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../testing/session" && pwd)
# shellcheck source=testing/session/processes.sh
. "$session_library/processes.sh"
# shellcheck source=testing/session/waits.sh
. "$session_library/waits.sh"
# shellcheck source=testing/session/bus.sh
. "$session_library/bus.sh"
# shellcheck source=testing/session/display.sh
. "$session_library/display.sh"

# The platform theme each desktop makes Qt load, by its plugin's file name.
declare -A desktop_theme=([gnome]=libqgtk3.so [kde]=KDEPlasmaPlatformTheme6.so [weston]=libqgtk3.so)

# expect_desktop_theme PID: the process has loaded the platform theme of the session's desktop.
expect_desktop_theme() {
  local theme=${desktop_theme[$desktop_kind]:-}
  [ -z "$theme" ] || grep -q "/$theme\$" "/proc/$1/maps" ||
    fail "the program did not load the $desktop_kind platform theme ($theme)"
}

# start_calculator PROGRAM: PROGRAM started on a desktop, its main window found and active, in
# $window.
start_calculator() {
  start_desktop
  start_program marbeto "$1"
  expect_window "$program_pid"
  expect_desktop_theme "$program_pid"
  activate_window "$program_pid"
}

