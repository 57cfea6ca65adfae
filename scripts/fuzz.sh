#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan, UBSan) into build-fuzz/ and runs each of them.
#   scripts/fuzz.sh                 a short bounded run of every fuzzer (part of the tests)
#   scripts/fuzz.sh SECONDS [NAME]  every fuzzer (or the one named) for SECONDS each
# New inputs go to build-fuzz/corpus/<name>; a finding is saved as build-fuzz/crash-*.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Compiler caches are shared between checkouts in different folders.
export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=true
build=$root/build-fuzz
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZANDREL_FUZZ=ON -DZANDREL_GUI=OFF -DZANDREL_TESTS=OFF -DZANDREL_BENCHMARKS=OFF \
  -DZANDREL_WERROR="${ZANDREL_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j "$(nproc)"

seconds=${1:-}
only=${2:-}
status=0
for fuzzer in "$build"/bin/*_fuzzer; do
  name=$(basename "$fuzzer" _fuzzer)
  [ -n "$only" ] && [ "$only" != "$name" ] && continue
  corpus=$build/corpus/$name
  mkdir -p "$corpus"
  if [ -n "$seconds" ]; then
    limit=(-max_total_time="$seconds")
  else
    limit=(-runs=3000)
  fi
  echo "fuzzing $name ${seconds:+for ${seconds}s}"
  if ! (cd "$build" && "$fuzzer" "${limit[@]}" -max_len=8192 -print_final_stats=1 \
        "$corpus" "$root/fuzz/corpus/$name" 2>"$build/$name.log"); then
    echo "FAILED: $name (see $build/$name.log)"
    tail -n 30 "$build/$name.log"
    status=1
  else
    grep -E '^(Done|stat::number_of_executed_units)' "$build/$name.log" | tail -n 1
  fi
done
exit $status
