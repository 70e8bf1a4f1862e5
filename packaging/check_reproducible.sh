#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the binary packages a second time from the source package scripts/package.sh made, in
# another folder, with every file touched as a later checkout would be, another time zone, locale
# and umask, and without the tests (nocheck changes nothing installed): each .deb must come out
# byte for byte the same. On a difference, names the files inside that differ.
# Usage: packaging/check_reproducible.sh build-package
set -euo pipefail
out=$(realpath "$1")
again=$out/again
rm -rf "$again"
mkdir -p "$again"
dpkg-source -x "$out"/marbeto_*.dsc "$again/marbeto" >"$again/build.log" 2>&1
find "$again/marbeto" -exec touch {} +
if ! (cd "$again/marbeto" && umask 0002 &&
      TZ=Pacific/Kiritimati LC_ALL=es_ES.UTF-8 DEB_BUILD_OPTIONS="parallel=$(nproc) nocheck" \
      dpkg-buildpackage -us -uc -b >>"$again/build.log" 2>&1); then
  tail -n 60 "$again/build.log"
  echo "FAIL: the second build failed: $again/build.log"
  exit 1
fi

failures=0
for deb in "$out"/*.deb; do
  name=$(basename "$deb")
  if cmp -s "$deb" "$again/$name"; then
    echo "same bytes: $name"
    continue
  fi
  failures=$((failures + 1))
  echo "FAIL: $name differs between the two builds:"
  diff <(dpkg-deb -c "$deb") <(dpkg-deb -c "$again/$name") | head -n 20 || true
  mkdir -p "$again/first/$name" "$again/second/$name"
  dpkg-deb -R "$deb" "$again/first/$name"
  dpkg-deb -R "$again/$name" "$again/second/$name"
  diff -rq --no-dereference "$again/first/$name" "$again/second/$name" || true
done
exit $((failures > 0))
