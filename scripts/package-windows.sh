#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows installer and the zip to run without installing (the windows preset's build,
# packaging/windows/) and puts them in build-package-windows/, with their SHA-256 sums. Prints the
# two files last.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh --only windows

cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)" --target marbeto_windows_package
# The build names the two files, with the release's version.
mapfile -t built <build-windows/packaging/windows/artefacts.txt
rm -rf build-package-windows
mkdir -p build-package-windows
cp "${built[@]}" build-package-windows/
cd build-package-windows
sha256sum -- "${built[@]##*/}" >SHA256SUMS
printf "$PWD/%s\n" "${built[@]##*/}"
