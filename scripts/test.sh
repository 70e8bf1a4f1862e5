#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: in the normal build and in a build
# with AddressSanitizer and UndefinedBehaviorSanitizer, the window and its tests included; then
# builds the Debian package from a clean build and checks it as the distribution checks it.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/setup-debian.sh

cmake -S . -B build -G Ninja -DMARBETO_WERROR=ON -DMARBETO_BUILD_UI=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DMARBETO_WERROR=ON -DMARBETO_SANITIZE=ON -DMARBETO_BUILD_UI=ON
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

scripts/package.sh
packaging/check_package.sh build-package/marbeto_*.deb
