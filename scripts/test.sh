#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: in the normal build, on the
# processor's extended format, and again with AddressSanitizer and UndefinedBehaviorSanitizer,
# on the extended type computed with integers and its portable 128-bit path, the window and its
# tests included both times; then in cross builds for 32- and 64-bit ARM, s390x, ppc64el and
# riscv64 under qemu-user, the console's output the same in every build; then builds the
# Debian package from a clean build and checks it as the distribution checks it.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/setup-debian.sh

cmake -S . -B build -G Ninja -DMARBETO_WERROR=ON -DMARBETO_BUILD_UI=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DMARBETO_WERROR=ON -DMARBETO_SANITIZE=ON -DMARBETO_BUILD_UI=ON \
  -DMARBETO_SOFT_EXTENDED=ON -DMARBETO_PORTABLE_UINT128=ON
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
scripts/compare-console.sh build build-sanitize

# Cross builds, their tests under qemu-user: GoogleTest built for each from the sources Debian
# ships, then everything but the window, with CMake's standard cross settings.
#   triple                 processor (uname -m)  emulator      byte order
cross_targets=(
  "arm-linux-gnueabihf     armv7l                qemu-arm      little"
  "aarch64-linux-gnu       aarch64               qemu-aarch64  little"
  "s390x-linux-gnu         s390x                 qemu-s390x    big"
  "powerpc64le-linux-gnu   ppc64le               qemu-ppc64le  little"
  "riscv64-linux-gnu       riscv64               qemu-riscv64  little"
)
for target in "${cross_targets[@]}"; do
  read -r triple processor emulator order <<<"$target"
  emulation="$emulator;-L;/usr/$triple"
  if [ "$order" = big ]; then
    # The host's compiled locales are little-endian: the Spanish one the tests read, made for the target.
    locales=$PWD/build-$processor-locales
    [ -d "$locales/es_ES.UTF-8" ] || { mkdir -p "$locales" && localedef --big-endian -i es_ES -f UTF-8 "$locales/es_ES.UTF-8"; }
    emulation+=";-E;LOCPATH=$locales"
  fi
  cross=(-G Ninja -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR="$processor"
    -DCMAKE_CXX_COMPILER="$triple-g++" -DCMAKE_CROSSCOMPILING_EMULATOR="$emulation")
  gtest=build-$processor-gtest
  cmake -S /usr/src/googletest -B "$gtest" "${cross[@]}" -DCMAKE_C_COMPILER="$triple-gcc" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF \
    -DCMAKE_INSTALL_PREFIX="$PWD/$gtest/install" >/dev/null
  cmake --build "$gtest" -j "$jobs"
  cmake --install "$gtest" >/dev/null
  # The optimised code users run (-O2), without debug information, and each target's sources
  # compiled together (unity build): a quarter of the compiler's time, five times over.
  cmake -S . -B "build-$processor" "${cross[@]}" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_UNITY_BUILD=ON -DMARBETO_WERROR=ON -DMARBETO_BUILD_UI=OFF \
    -DGTest_DIR="$PWD/$gtest/install/lib/cmake/GTest" >/dev/null
  cmake --build "build-$processor" -j "$jobs"
  ctest --test-dir "build-$processor" --output-on-failure -j "$jobs"
  scripts/compare-console.sh build "build-$processor"
done

# The package's own build would run the same tests again; the builds above have run them.
DEB_BUILD_OPTIONS=nocheck scripts/package.sh
packaging/check_package.sh build-package
packaging/check_reproducible.sh build-package
