#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each for SECONDS (default 60):
# first with short inputs, then a few runs with inputs up to 2 MB; -timeout catches a hang.
# New corpus entries go to build-fuzz/corpus-*, crash reproducers to build-fuzz/artifacts/.
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

# clang and its libFuzzer runtime, installed only here: the normal build and tests use g++.
if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev
fi

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMARBETO_BUILD_FUZZ=ON -DMARBETO_BUILD_TESTS=OFF -DMARBETO_BUILD_UI=OFF -DMARBETO_WERROR=ON >/dev/null
cmake --build build-fuzz -j 2 --target number_text_fuzz key_script_fuzz

mkdir -p build-fuzz/artifacts
for target in number_text_fuzz key_script_fuzz; do
  corpus=build-fuzz/corpus-$target
  mkdir -p "$corpus"
  common=(-artifact_prefix=build-fuzz/artifacts/$target- -dict=fuzz/$target.dict -timeout=20 -rss_limit_mb=4096
          -print_final_stats=1)
  # Most of the time on short inputs, where mutations are quick; the new finds are kept.
  short=$(( seconds * 3 / 4 > 0 ? seconds * 3 / 4 : 1 ))
  echo "== $target: ${short}s, inputs up to 4 kB"
  build-fuzz/fuzz/$target "${common[@]}" -max_len=4096 -max_total_time="$short" "$corpus" fuzz/corpus/$target
  # The rest with megabyte inputs: libFuzzer grows them from the corpus by insertion.
  echo "== $target: $(( seconds - short ))s, inputs up to 2 MB"
  build-fuzz/fuzz/$target "${common[@]}" -max_len=2000000 -len_control=0 -max_total_time=$(( seconds - short > 0 ? seconds - short : 1 )) \
    "$corpus" fuzz/corpus/$target
done
