#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks every shell script, builds, and runs every test: in the normal
# build, on the processor's extended format, and again with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, on the extended type computed with integers and its portable 128-bit
# path, the window and its tests included both times; then in cross builds for 32- and 64-bit ARM,
# s390x, ppc64el and riscv64 under qemu-user, and for 64-bit Windows under Wine, the console's
# output the same in every build, the Windows installer and zip installed and run under Wine and
# collected in build-package-windows/; then builds the Debian package from a clean build and checks it
# as the distribution checks it. Last,
# in Debian roots made and cached by scripts/debian-root.sh: the normal build and every test on
# Debian 13 and the WebAssembly build with the page and its tests there, the page's site packaged
# twice from two trees, and the source package built in clean Debian 12 and Debian 13 build roots.
# Usage: test.sh [--without-roots]     --without-roots leaves out the Debian roots
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
with_roots=yes
case ${1:-} in
  "") ;;
  --without-roots) with_roots=no ;;
  *) echo "usage: scripts/test.sh [--without-roots]" >&2; exit 2 ;;
esac

scripts/setup-debian.sh

scripts/shellcheck.sh

# Each build is a preset of CMakePresets.json: cmake --workflow --preset NAME runs one alone.
run_preset() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$jobs"
  ctest --preset "$1" -j "$jobs"
}

run_preset normal
# The sanitizers with clang: the tests compile with a second compiler at no extra build.
run_preset sanitize
scripts/compare-console.sh build build-sanitize

# Cross builds, their tests under qemu-user, GoogleTest built for each from the sources Debian ships.
# The host's compiled locales are little-endian: the Spanish one the tests read, made for s390x.
locales=build-s390x-locales
[ -d "$locales/es_ES.UTF-8" ] || { mkdir -p "$locales" && localedef --big-endian -i es_ES -f UTF-8 "$locales/es_ES.UTF-8"; }
for preset in armv7l aarch64 s390x ppc64le riscv64; do
  run_preset "$preset"
  scripts/compare-console.sh build "build-$preset"
done

# Windows, built with mingw-w64: its tests under Wine, in a prefix of the build's own whose Wine
# server is ended however the run ends.
end_wine() { WINEPREFIX=$PWD/build-windows/wine-prefix wineserver --kill 2>/dev/null || true; }
trap end_wine EXIT
run_preset windows
scripts/compare-console.sh build build-windows
end_wine
# The installer and the zip the windows build made, and that its tests installed and ran; the
# same bytes again from a copy of the tree.
scripts/package-windows.sh
packaging/check_windows_reproducible.sh build-package-windows

# The package's own build would run the same tests again; the builds above have run them.
DEB_BUILD_OPTIONS=nocheck scripts/package.sh
packaging/check_package.sh build-package
packaging/check_reproducible.sh build-package

[ "$with_roots" = yes ] || { echo "The Debian roots were left out (--without-roots)"; exit 0; }
# Debian 13: Qt 6.8, GCC 14, Orca 48; the same tests, the console's answers the same bytes. Then
# the WebAssembly build with Debian 13's Emscripten (Debian 12's cannot build it) and the page:
# its tests under Node.js and in Chromium, its console's answers the same bytes again.
root=$(scripts/debian-root.sh make trixie tests)
# A process orphaned in the root is reaped there, as init does, under a command that reaps only its
# own children, as ctest does; a zombie Orca left by one screen reader test would keep the next
# one's Orca from starting.
# shellcheck disable=SC2016  # expanded by the shell inside the root
scripts/debian-root.sh run "$root" -- timeout 60 bash -c 'orphan=$(sh -c "sleep 0.1 >/dev/null & echo \$!")
  for _ in $(seq 100); do [ -z "$(ps -o stat= -p "$orphan")" ] && exit 0; sleep 0.1; done
  echo "FAIL: a process orphaned in the Debian root was never reaped: $(ps -o pid=,stat=,comm= -p "$orphan")" >&2
  exit 1'
# Every package the set-up installs exists there (apt-get's simulation in the root).
# shellcheck disable=SC2016  # expanded by the shell inside the root
scripts/debian-root.sh run "$root" --bind "$PWD" -- bash -c 'cd "$0" && apt-get update -qq &&
  mapfile -t packages < <(scripts/setup-debian.sh --list trixie) &&
  apt-get install --simulate -qq "${packages[@]}" >/dev/null && echo "Debian 13 has all ${#packages[@]} packages" &&
  cmake --preset debian13 >/dev/null &&
  cmake --build --preset debian13 -j "$1" && ctest --preset debian13 -j "$1" &&
  scripts/compare-console.sh build build-debian13 &&
  cmake --preset web >/dev/null &&
  cmake --build --preset web -j "$1" && ctest --preset web -j "$1" &&
  scripts/compare-console.sh build build-web' "$PWD" "$jobs"
# The page's site for a static web host, and the same bytes again from a copy of the tree.
scripts/package-web.sh
packaging/check_web_reproducible.sh build-package-web
# Build-Depends proven on both releases.
packaging/check_build_root.sh build-package bookworm
packaging/check_build_root.sh build-package trixie
