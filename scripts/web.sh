#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the page (the web preset, where Debian 13's Emscripten is: scripts/in-debian13.sh), serves
# it from the build folder on 127.0.0.1 with Python's web server and prints its address; Ctrl+C
# ends the server. A browser takes 127.0.0.1 as a secure origin, so the page installs and works
# offline from there too.
# Usage: scripts/web.sh [PORT]    (8000 when not given)
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8000}
scripts/setup-debian.sh --only web
# shellcheck disable=SC2016  # expanded by the shell that in-debian13.sh starts
scripts/in-debian13.sh bash -c 'cmake --preset web >/dev/null && cmake --build --preset web -j "$0"' "$(nproc)"
echo "Marbeto: http://127.0.0.1:$port/"
exec python3 -m http.server --bind 127.0.0.1 --directory build-web/web/site "$port"
