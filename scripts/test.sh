#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: in the normal build, on the
# processor's extended format, and again with AddressSanitizer and UndefinedBehaviorSanitizer,
# on the extended type computed with integers, the window and its tests included both times;
# then in a 64-bit ARM build under qemu-user, the console's output the same in all three; then
# builds the Debian package from a clean build and checks it as the distribution checks it.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/setup-debian.sh

cmake -S . -B build -G Ninja -DMARBETO_WERROR=ON -DMARBETO_BUILD_UI=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DMARBETO_WERROR=ON -DMARBETO_SANITIZE=ON -DMARBETO_BUILD_UI=ON \
  -DMARBETO_SOFT_EXTENDED=ON
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
scripts/compare-console.sh build build-sanitize

# 64-bit ARM: GoogleTest built for it from the sources Debian ships, then everything but the window.
arm64=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/aarch64-linux-gnu.cmake")
cmake -S /usr/src/googletest -B build-arm64-gtest "${arm64[@]}" -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF \
  -DCMAKE_INSTALL_PREFIX="$PWD/build-arm64-gtest/install"
cmake --build build-arm64-gtest -j "$jobs"
cmake --install build-arm64-gtest >/dev/null
cmake -S . -B build-arm64 "${arm64[@]}" -DMARBETO_WERROR=ON -DMARBETO_BUILD_UI=OFF \
  -DGTest_DIR="$PWD/build-arm64-gtest/install/lib/cmake/GTest"
cmake --build build-arm64 -j "$jobs"
ctest --test-dir build-arm64 --output-on-failure -j "$jobs"
scripts/compare-console.sh build build-arm64 qemu-aarch64 -L /usr/aarch64-linux-gnu

# The package's own build would run the same tests again; the builds above have run them.
DEB_BUILD_OPTIONS=nocheck scripts/package.sh
packaging/check_package.sh build-package
packaging/check_reproducible.sh build-package
