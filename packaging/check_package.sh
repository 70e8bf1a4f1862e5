#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a built marbeto .deb the way the distribution does, then runs its programs from a
# temporary root (nothing is installed on the machine).
# Usage: packaging/check_package.sh build-package/marbeto_VERSION_ARCH.deb
set -uo pipefail
deb=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
export LC_ALL=C.UTF-8

# Contents: modes, owners and paths, against the list kept beside this script.
if ! diff -u "$here/expected-files.txt" <(dpkg-deb -c "$deb" | awk '{print $1, $2, $6}'); then
  fail "the package's contents differ from packaging/expected-files.txt (above)"
fi
version=$(dpkg-deb -f "$deb" Version)
case "$(basename "$deb")" in "marbeto_${version}_$(dpkg --print-architecture).deb") ;;
  *) fail "package file name $(basename "$deb") for version $version" ;; esac
grep -q 'libqt6widgets6' <<<"$(dpkg-deb -f "$deb" Depends)" || fail "Depends lacks the computed Qt libraries"

# Lintian: no errors and no warnings (none are overridden).
out=$(lintian --fail-on error,warning "$deb" 2>&1)
status=$?
[ "$status" -eq 0 ] || fail "lintian: $(grep -v 'running with root privileges' <<<"$out")"

dpkg-deb -x "$deb" "$root"

out=$(desktop-file-validate "$root/usr/share/applications/marbeto.desktop" 2>&1)
[ $? -eq 0 ] && [ -z "$out" ] || fail "desktop-file-validate: $out"
# The metainfo file with the desktop entry and icons it names; infos pass, warnings do not.
appstreamcli validate-tree --no-net "$root" >/dev/null || { appstreamcli validate-tree --no-net "$root"; fail "appstreamcli"; }

# Manual pages render without a warning, and the Spanish ones are found for a Spanish user.
for page in "$root"/usr/share/man/man1/*.1.gz "$root"/usr/share/man/es/man1/*.1.gz; do
  out=$(zcat "$page" | groff -k -t -ww -man -Tutf8 -z 2>&1)
  [ -z "$out" ] || fail "groff on $page: $out"
  out=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$out" ] || fail "man on $page: $out"
done
found=$(MANPATH="$root/usr/share/man" LANG=es_ES.UTF-8 LC_ALL= man -w marbeto 2>&1)
[ "$found" = "$root/usr/share/man/es/man1/marbeto.1.gz" ] || fail "man -w marbeto in Spanish gave: $found"
title=$(MANPATH="$root/usr/share/man" LANG=es_ES.UTF-8 LC_ALL= MANWIDTH=80 man marbeto 2>&1 | head -n 1)
case "$title" in *"Órdenes de usuario"*) ;; *) fail "man marbeto in Spanish begins: $title" ;; esac

# The console from the package: the walk-through of one calculation, and its version.
displays=$(printf 'sep ,\n1\n2\n+\n3\n=\n=\n' | "$root/usr/bin/marbeto-keys" | sed 's/.*"display":"\([^"]*\)".*/\1/' | tr '\n' ' ')
[ "$displays" = "0 01 012 012 3 15 30 " ] || fail "marbeto-keys walk-through gave: $displays"
first=$("$root/usr/bin/marbeto-keys" --version | head -n 1)
[ "$first" = "marbeto-keys (Marbeto) $version" ] || fail "marbeto-keys --version gave: $first"

# The window from the package, offscreen: still running after start-up, and ending with 0 on SIGTERM.
QT_QPA_PLATFORM=offscreen "$root/usr/bin/marbeto" 2>"$root/window.err" &
window=$!
sleep 2
if kill -0 "$window" 2>/dev/null; then
  kill -TERM "$window"
  wait "$window"
  status=$?
  [ "$status" -eq 0 ] || fail "the window program ended with $status on SIGTERM"
else
  wait "$window"
  fail "the window program ended by itself with $?: $(cat "$root/window.err")"
fi
grep -q '^marbeto:' "$root/window.err" && fail "the window program said: $(cat "$root/window.err")"

[ "$failures" -eq 0 ] && echo "package checks passed: $(basename "$deb")"
exit $((failures > 0))
