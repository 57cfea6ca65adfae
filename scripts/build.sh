#!/usr/bin/env bash
# Configures and builds Zandrel into build/ (or the folder given as $1); further arguments
# are CMake options. ZANDREL_WERROR=ON makes every warning an error (as CI builds).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Compiler caches are shared between checkouts in different folders.
export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=true
build=${1:-$root/build}
shift || true
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZANDREL_WERROR="${ZANDREL_WERROR:-OFF}" "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
