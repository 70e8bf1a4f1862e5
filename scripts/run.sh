#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts the calculator.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake -S . -B build -G Ninja -DMARBETO_BUILD_UI=ON >/dev/null
cmake --build build -j "$(nproc)" --target marbeto
exec build/ui/marbeto "$@"
