#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks every shell script, builds, and runs every test: in the normal
# build, on the processor's extended format, and again with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, on the extended type computed with integers and its portable 128-bit
# path, the window and its tests included both times; then in cross builds for 32- and 64-bit ARM,
# s390x, ppc64el and riscv64 under qemu-user, the console's output the same in every build; then
# builds the Debian package from a clean build and checks it as the distribution checks it.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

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

# The package's own build would run the same tests again; the builds above have run them.
DEB_BUILD_OPTIONS=nocheck scripts/package.sh
packaging/check_package.sh build-package
packaging/check_reproducible.sh build-package
