#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows installer and zip a second time, from a copy of the tree as git knows it in
# another folder, with every file touched as a later checkout would be, another time zone, locale
# and umask, and without the tests: the installer, the zip and both programs in them must come out
# byte for byte as scripts/package-windows.sh made them. On a difference, says where they differ.
# Usage: packaging/check_windows_reproducible.sh build-package-windows
set -euo pipefail
out=$(realpath "$1")
cd "$(dirname "$0")/.."
again=$out/again
packaging/copy_tree.sh "$again/tree"
if ! (cd "$again/tree" && umask 0002 && export TZ=Pacific/Kiritimati LC_ALL=es_ES.UTF-8 &&
      cmake --preset windows -DBUILD_TESTING=OFF && cmake --build --preset windows -j "$(nproc)" --target marbeto_windows_package) \
    >"$again/build.log" 2>&1; then
  tail -n 40 "$again/build.log"
  echo "FAIL: the second build failed: $again/build.log"
  exit 1
fi

failures=0
# same FIRST SECOND NAME: the two files are the same bytes, or the bytes that differ are counted.
same() {
  if cmp -s "$1" "$2"; then
    echo "same bytes: $3"
    return 0
  fi
  failures=$((failures + 1))
  echo "FAIL: $3 differs between the two builds in $(cmp -l "$1" "$2" 2>/dev/null | wc -l) bytes, the first at byte" \
    "$(cmp "$1" "$2" | sed -n 's/.*byte \([0-9]*\).*/\1/p')"
}
for program in marbeto.exe marbeto-keys.exe; do
  same "build-windows/packaging/windows/programs/$program" "$again/tree/build-windows/packaging/windows/programs/$program" "$program"
done
while read -r file; do
  name=$(basename "$file")
  same "$out/$name" "$again/tree/build-windows/packaging/windows/$name" "$name"
done <build-windows/packaging/windows/artefacts.txt
exit $((failures > 0))
