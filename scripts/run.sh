#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts the calculator.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake --preset normal >/dev/null
cmake --build --preset normal -j "$(nproc)" --target marbeto
exec build/ui/marbeto "$@"
