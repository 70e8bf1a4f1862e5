#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the source package and the binary packages with dpkg-buildpackage, from a clean copy of
# the tree in build-package/marbeto-VERSION/, so that they land in build-package/. Prints the
# two .changes files last. The build's log is build-package/build.log.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh

version=$(dpkg-parsechangelog -S Version)
rm -rf build-package
tree=build-package/marbeto-$version
mkdir -p "$tree"
# The files git tracks or would track, as they are now; nothing a build left behind.
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
  tar --null -T - -cf - | tar -xf - -C "$tree"

DEB_BUILD_OPTIONS="parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}"
export DEB_BUILD_OPTIONS
build() { (cd "$tree" && dpkg-buildpackage -us -uc "$@") >>build-package/build.log 2>&1 ||
  { tail -n 60 build-package/build.log; echo "dpkg-buildpackage $* failed: build-package/build.log"; exit 1; }; }
build -S
build -b
ls "$PWD/build-package/marbeto_${version}_source.changes" \
   "$PWD/build-package/marbeto_${version}_$(dpkg --print-architecture).changes"
