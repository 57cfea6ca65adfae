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
if [ "${CI:-}" = "true" ]; then export ZANDREL_WERROR=ON; fi
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
  export XDG_RUNTIME_DIR
fi
chmod 700 "$XDG_RUNTIME_DIR"
jobs=$(nproc)

# What lies in the temporary folder and the home (two levels deep, the XDG folders three).
leftovers_snapshot() {
  # A folder that is not there is no error here.
  {
    # X servers make the shared socket folders of a system's /tmp (.X11-unix, .ICE-unix …).
    find "${TMPDIR:-/tmp}" -mindepth 1 -maxdepth 1 -not -name '.*-unix' || true
    find "$HOME" -mindepth 1 -maxdepth 2 -not -path "$HOME/.cache/ccache*" || true
    find "$HOME/.config" "$HOME/.local/share" "$HOME/.local/state" -mindepth 1 -maxdepth 1 || true
  } 2>/dev/null | sort
}
# Runs ctest with ARGS; what the tests leave in the temporary folder or the home fails CI
# (a fresh system, where nothing else runs) and is named elsewhere.
run_ctest() {
  local before after status=0
  before=$(leftovers_snapshot)
  ctest "$@" || status=$?
  after=$(leftovers_snapshot)
  local left
  left=$(comm -13 <(echo "$before") <(echo "$after"))
  if [ -n "$left" ]; then
    echo "The tests left these behind:"
    echo "$left" | sed 's/^/  /'
    if [ "${CI:-}" = "true" ] && [ "$status" -eq 0 ]; then status=1; fi
  fi
  return "$status"
}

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
  run_ctest --output-on-failure -j "$jobs" -L 'unit|widget')

echo "== Fuzzers: a short run of each"
"$root/scripts/fuzz.sh"

echo "== Program build: unit, widget and end-to-end tests"
# CI machines are thrown away afterwards: there the package test may install and remove the
# Debian package.
if [ "${CI:-}" = "true" ] && [ "$(id -u)" -eq 0 ]; then export ZANDREL_PACKAGE_TEST=1; fi
"$root/scripts/build.sh" "$root/build" -DZANDREL_TESTS=ON -DZANDREL_BENCHMARKS=ON
cd "$root/build"
run_ctest --output-on-failure -j "$jobs" --timeout 900
