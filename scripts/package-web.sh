#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the page (the web preset, where Debian 13's Emscripten is: scripts/in-debian13.sh) and
# puts the site in build-package-web/, every file with its SHA-256 sum in SHA256SUMS, ready to copy
# to any static web host. Prints the folder last.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh --only web
# shellcheck disable=SC2016  # expanded by the shell that in-debian13.sh starts
scripts/in-debian13.sh bash -c 'cmake --preset web >/dev/null && cmake --build --preset web -j "$0"' "$(nproc)"
rm -rf build-package-web
cp -R build-web/web/site build-package-web
cd build-package-web
sums=$(find . -type f -printf '%P\0' | LC_ALL=C sort -z | xargs -0 sha256sum --)
printf '%s\n' "$sums" >SHA256SUMS
echo "$PWD"
