#!/usr/bin/env bash
# Builds the engine benchmarks (Release, build-bench) and runs them: number text against
# strtold and std::to_chars, then single key operations. Extra arguments go to every
# benchmark executable (e.g. --benchmark_filter=read).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMARBETO_BUILD_BENCH=ON \
  -DMARBETO_BUILD_UI=OFF -DBUILD_TESTING=OFF -DMARBETO_WERROR=ON >/dev/null
cmake --build build-bench -j 2 --target number_text_bench key_bench

# Medians of three runs: the machine may be busy with other work.
for bench in number_text_bench key_bench; do
  build-bench/bench/$bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    --benchmark_min_time=0.2 "$@"
done
