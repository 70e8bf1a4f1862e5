#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the packages scripts/package.sh built the way the distribution does, then runs the
# programs from the unpacked package with the same tests autopkgtest runs on the installed one
# (debian/tests/control). Nothing is installed on the machine.
# Usage: packaging/check_package.sh build-package
set -uo pipefail
out=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
repo=$(dirname "$here")
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
root=$(mktemp -d)
lintian_tmp=$(mktemp -d)
trap 'rm -rf "$root" "$lintian_tmp"' EXIT
export LC_ALL=C.UTF-8

version=$(dpkg-parsechangelog -l "$repo/debian/changelog" -S Version)
arch=$(dpkg --print-architecture)
deb=$out/marbeto_${version}_${arch}.deb
dbgsym=$out/marbeto-dbgsym_${version}_${arch}.deb
for file in "$deb" "$dbgsym" "$out/marbeto_${version}.dsc" "$out/marbeto_${version}.tar.xz" \
            "$out/marbeto_${version}_source.changes" "$out/marbeto_${version}_${arch}.changes"; do
  [ -f "$file" ] || { echo "FAIL: $file was not built"; exit 1; }
done

# Contents: modes, owners and paths, against the list kept beside this script.
if ! diff -u "$here/expected-files.txt" <(dpkg-deb -c "$deb" | awk '{print $1, $2, $6}'); then
  fail "the package's contents differ from packaging/expected-files.txt (above)"
fi
grep -q 'libqt6widgets6' <<<"$(dpkg-deb -f "$deb" Depends)" || fail "Depends lacks the computed Qt libraries"
# Both programs' debugging symbols, found by build ID.
debug_files=$(dpkg-deb -c "$dbgsym" | grep -c '/usr/lib/debug/\.build-id/.*\.debug$')
[ "$debug_files" -eq 2 ] || fail "marbeto-dbgsym holds $debug_files debug files, not 2"

# Lintian on the source and binary packages, pedantic and informational tags included: none at all.
# Its temporary files go in a folder of this script's, removed at the end: it leaves some behind.
out_lintian=$(TMPDIR=$lintian_tmp lintian -I --pedantic "$out/marbeto_${version}_source.changes" "$out/marbeto_${version}_${arch}.changes" 2>&1 |
  grep -v 'running with root privileges')
[ -z "$out_lintian" ] || fail "lintian -I --pedantic: $out_lintian"

dpkg-deb -x "$deb" "$root"

if ! out_desktop=$(desktop-file-validate "$root/usr/share/applications/marbeto.desktop" 2>&1) ||
   [ -n "$out_desktop" ]; then
  fail "desktop-file-validate: $out_desktop"
fi
# The metainfo file with the desktop entry and icons it names; infos pass, warnings do not.
appstreamcli validate-tree --no-net "$root" >/dev/null || { appstreamcli validate-tree --no-net "$root"; fail "appstreamcli"; }

# Manual pages render without a warning, and the Spanish ones are found for a Spanish user.
for page in "$root"/usr/share/man/man1/*.1.gz "$root"/usr/share/man/es/man1/*.1.gz; do
  out_page=$(zcat "$page" | groff -k -t -ww -man -Tutf8 -z 2>&1)
  [ -z "$out_page" ] || fail "groff on $page: $out_page"
  out_page=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$out_page" ] || fail "man on $page: $out_page"
done
found=$(MANPATH="$root/usr/share/man" LANG=es_ES.UTF-8 LC_ALL='' man -w marbeto 2>&1)
[ "$found" = "$root/usr/share/man/es/man1/marbeto.1.gz" ] || fail "man -w marbeto in Spanish gave: $found"
title=$(MANPATH="$root/usr/share/man" LANG=es_ES.UTF-8 LC_ALL='' MANWIDTH=80 man marbeto 2>&1 | head -n 1)
case "$title" in *"Órdenes de usuario"*) ;; *) fail "man marbeto in Spanish begins: $title" ;; esac

# The programs from the package, through the tests of debian/tests/control.
"$repo/console/tests/marbeto_keys_program_test.sh" "$version" "$root/usr/bin/marbeto-keys" ||
  fail "console/tests/marbeto_keys_program_test.sh on the package's marbeto-keys"
"$repo/ui/tests/real_window_test.sh" "$root/usr/bin/marbeto" /usr/bin/python3 "$root/usr/bin/marbeto-keys" ||
  fail "ui/tests/real_window_test.sh on the package's marbeto"

[ "$failures" -eq 0 ] && echo "package checks passed: $(basename "$deb") and its source package"
exit $((failures > 0))
