#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the source package in a clean Debian build root of RELEASE, as Debian's build daemons do:
# only what the .dsc's Build-Depends bring (apt-get build-dep), then dpkg-buildpackage, without
# tests (the same tests ran in that release's own build). A missing build dependency fails here.
# The root is made once and kept (scripts/debian-root.sh); the build's log is
# DIR/build-root-RELEASE.log.
# Usage: check_build_root.sh DIR RELEASE     DIR holds the .dsc that scripts/package.sh made
set -euo pipefail
dir=$(cd "${1:?usage: check_build_root.sh DIR RELEASE}" && pwd)
release=${2:?usage: check_build_root.sh DIR RELEASE}
cd "$(dirname "$0")/.."
dsc=$(find "$dir" -maxdepth 1 -name 'marbeto_*.dsc' | head -n1)
[ -n "$dsc" ] || { echo "no marbeto_*.dsc in $dir" >&2; exit 1; }
log=$dir/build-root-$release.log

root=$(scripts/debian-root.sh make "$release" buildd)
# shellcheck disable=SC2016  # expanded by the shell inside the root
build='set -e
apt-get update -qq
apt-get build-dep -y -qq --no-install-recommends "$0"
cd /tmp
dpkg-source -x "$0" marbeto
cd marbeto
DEB_BUILD_OPTIONS="nocheck parallel=$1" dpkg-buildpackage -b -us -uc
ls ../*.deb'
if scripts/debian-root.sh run "$root" --bind "$dir" -- bash -c "$build" "$dsc" "$(nproc)" >"$log" 2>&1; then
  echo "The source package builds in a clean Debian root of $release: $(grep -c '\.deb$' "$log") packages"
else
  tail -n 40 "$log" >&2
  echo "FAIL: the source package does not build in a clean Debian root of $release: $log" >&2
  exit 1
fi
