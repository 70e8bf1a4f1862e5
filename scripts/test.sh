#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build (engine, console,
# window), a sanitizer build of everything that runs without the window, and the Debian package
# built from a clean build and checked as the distribution checks it.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/setup-debian.sh

cmake -S . -B build -G Ninja -DMARBETO_WERROR=ON -DMARBETO_BUILD_UI=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DMARBETO_WERROR=ON -DMARBETO_SANITIZE=ON -DMARBETO_BUILD_UI=OFF
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

scripts/package.sh
packaging/check_package.sh build-package/marbeto_*.deb
