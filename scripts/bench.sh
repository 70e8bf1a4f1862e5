#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the engine benchmarks (Release) and runs them: number text against strtold and
# std::to_chars, each operation of our extended type against long double, then single key
# operations. The number text and keys run twice: on the processor's extended format
# (build-bench) and on our integer type (build-bench-soft). Extra arguments go to every
# benchmark executable (e.g. --benchmark_filter=read).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh

configure() {
  cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMARBETO_BUILD_BENCH=ON \
    -DMARBETO_BUILD_UI=OFF -DBUILD_TESTING=OFF -DMARBETO_WERROR=ON "${@:2}" >/dev/null
}
configure build-bench
configure build-bench-soft -DMARBETO_SOFT_EXTENDED=ON
cmake --build build-bench -j 2 --target number_text_bench extended_bench key_bench
cmake --build build-bench-soft -j 2 --target number_text_bench key_bench

# Medians of three runs: the machine may be busy with other work.
run() {
  echo "== $1"
  "$1" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true --benchmark_min_time=0.2 "${@:2}"
}
run build-bench/bench/extended_bench "$@"
for bench in number_text_bench key_bench; do
  run build-bench/bench/$bench "$@"
  run build-bench-soft/bench/$bench "$@"
done
