#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang in build-fuzz and runs each for SECONDS (default 60):
# three quarters with inputs up to 4 kB, then the rest with inputs up to 2 MB, started from a
# few generated megabyte seeds; -timeout catches a hang, and any failure stops the script.
# New corpus entries go to build-fuzz/corpus-TARGET, reproducers to build-fuzz/artifacts/.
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
  -DMARBETO_BUILD_FUZZ=ON -DBUILD_TESTING=OFF -DMARBETO_BUILD_UI=OFF -DMARBETO_WERROR=ON >/dev/null
cmake --build build-fuzz -j 2 --target number_text_fuzz key_script_fuzz

# Megabyte seeds: PREFIX, then COUNT times CHAR, then SUFFIX (printf escapes allowed).
large_seed() {  # FILE PREFIX COUNT CHAR SUFFIX
  { printf '%b' "$2"; head -c "$3" /dev/zero | tr '\0' "$4"; printf '%b' "$5"; } > "$1"
}
mib=1048576
large=build-fuzz/large-seeds
mkdir -p "$large/number_text_fuzz" "$large/key_script_fuzz" build-fuzz/artifacts
large_seed "$large/number_text_fuzz/digits" '\x00' $mib 9 ''
large_seed "$large/number_text_fuzz/tiny" '\x000,' $mib 0 '1'
large_seed "$large/number_text_fuzz/exponent_zeros" '\x001E' $mib 0 '7'
large_seed "$large/number_text_fuzz/blanks" '\x00' $mib ' ' '5 '
large_seed "$large/key_script_fuzz/digits" 'type ' $mib 9 '\n+\n1\n=\n1/24\nM+\n'
large_seed "$large/key_script_fuzz/tiny" 'type 0,' $mib 0 '1\n1/x\nraíz\n'
large_seed "$large/key_script_fuzz/separators" 'sep .\ntype 1' $mib '.' '\nRetroceso\n*144\n'

short=$(( seconds * 3 / 4 > 0 ? seconds * 3 / 4 : 1 ))
long=$(( seconds - short > 0 ? seconds - short : 1 ))
for target in number_text_fuzz key_script_fuzz; do
  corpus=build-fuzz/corpus-$target
  mkdir -p "$corpus"
  common=("-artifact_prefix=build-fuzz/artifacts/$target-" "-dict=fuzz/$target.dict" -timeout=20
          -rss_limit_mb=4096 -print_final_stats=1)
  echo "== $target: ${short}s, inputs up to 4 kB"
  build-fuzz/fuzz/$target "${common[@]}" -max_len=4096 -max_total_time=$short "$corpus" fuzz/corpus/$target
  echo "== $target: ${long}s, inputs up to 2 MB"
  build-fuzz/fuzz/$target "${common[@]}" -max_len=2000000 -len_control=0 -max_total_time=$long \
    "$corpus" fuzz/corpus/$target "$large/$target"
done
