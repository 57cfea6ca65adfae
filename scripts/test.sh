#!/usr/bin/env bash
# Installs what is missing, builds Zandrel and runs the whole test suite:
#  0. the checks that need no build: the include direction of the source folders and the
#     clang-format layout of every C++ source, so that a broken one fails at once;
#  1. the unit and widget tests (the companions' too) again in an
#     AddressSanitizer/UndefinedBehaviorSanitizer build, where leaks fail too;
#  2. a short bounded run of every fuzzer (scripts/fuzz.sh runs them for longer);
#  3. all tests of the program itself: unit, widget and end-to-end (virtual X servers).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Compiler caches are shared between checkouts in different folders.
export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=true
"$root/scripts/install-deps.sh" test
# CI turns every compiler warning into an error.
[ "${CI:-}" = "true" ] && export ZANDREL_WERROR=ON
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
jobs=$(nproc)

echo "== Include direction and format"
python3 "$root/scripts/check-layers.py"
bash "$root/scripts/check-format.sh"

echo "== Sanitizer build: unit and widget tests"
cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZANDREL_SANITIZE=ON \
  -DZANDREL_TESTS=ON -DZANDREL_BENCHMARKS=OFF -DZANDREL_WERROR="${ZANDREL_WERROR:-OFF}" >/dev/null
cmake --build "$root/build-asan" -j "$jobs" --target unit_tests widget_tests toolkit_tests \
  companion_unit_tests
(cd "$root/build-asan" &&
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
  LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --output-on-failure -j "$jobs" -L 'unit|widget')

echo "== Fuzzers: a short run of each"
"$root/scripts/fuzz.sh"

echo "== Program build: unit, widget and end-to-end tests"
# CI machines are thrown away afterwards: there the package test may install and remove the
# Debian package.
if [ "${CI:-}" = "true" ] && [ "$(id -u)" -eq 0 ]; then export ZANDREL_PACKAGE_TEST=1; fi
"$root/scripts/build.sh" "$root/build" -DZANDREL_TESTS=ON -DZANDREL_BENCHMARKS=ON
cd "$root/build"
ctest --output-on-failure -j "$jobs" --timeout 900
