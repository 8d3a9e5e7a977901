#!/usr/bin/env bash
# Builds the integer entry's fuzz target with clang and libFuzzer in build/fuzz, apart from the
# normal presets, and fuzzes it for the given number of seconds (60 unless told).
# New inputs found go to build/fuzz/corpus; the checked-in cases in tests/platform/fuzz/corpus
# are read but never written.
set -euo pipefail

seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/fuzz"
sanitizers="address,undefined"

cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,$sanitizers -fno-sanitize-recover=all -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=$sanitizers" \
  -DPOKOPON_FUZZ=ON \
  -DPOKOPON_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target strtoint_fuzzer

mkdir -p "$build/corpus"
"$build/tests/platform/fuzz/strtoint_fuzzer" \
  -max_total_time="$seconds" -max_len=256 -print_final_stats=1 \
  -dict="$root/tests/platform/fuzz/strtoint.dict" \
  "$build/corpus" "$root/tests/platform/fuzz/corpus"
