#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in the tree where Debian 13's Emscripten is: here on Debian 13 or later, and on
# Debian 12, whose Emscripten cannot build the engine, in the Debian 13 tests root
# (scripts/debian-root.sh, made once), with the tree at the same path there.
# Usage: in-debian13.sh COMMAND [ARGUMENT]…     e.g. in-debian13.sh cmake --workflow --preset web
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || { sed -n '6s/^# //p' "$0" >&2; exit 2; }
# shellcheck disable=SC1091  # the system's own file
release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
if [ "$release" != bookworm ]; then
  exec "$@"
fi
root=$(scripts/debian-root.sh make trixie tests)
# shellcheck disable=SC2016  # expanded by the shell inside the root
exec scripts/debian-root.sh run "$root" --bind "$PWD" -- bash -c 'cd "$0" && "$@"' "$PWD" "$@"
