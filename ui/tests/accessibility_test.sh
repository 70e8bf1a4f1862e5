#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a screen reader sees it: on a virtual X display with a session bus of its own and
# the accessibility bus, ui/tests/accessibility_walk.py reads every control and presses keys
# through their accessibility actions.
# Usage: accessibility_test.sh path/to/marbeto path/to/python3   (a Python that has pyatspi)
set -uo pipefail
program=${1:?usage: accessibility_test.sh path/to/marbeto path/to/python3}
python=${2:?usage: accessibility_test.sh path/to/marbeto path/to/python3}
source "$(dirname "$0")/x_session.sh"

start_display 1024x768
start_session_bus
start_accessibility_bus 10

# The toolkit registers on the bus without a desktop's setting that asks for it.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_program marbeto "$program"
expect_window "$program_pid"
expect_desktop_theme "$program_pid"
"$python" "$(dirname "$0")/accessibility_walk.py" || fail "the walk over the accessibility bus failed"
end_program
