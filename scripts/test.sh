#!/usr/bin/env bash
# Installs what is missing, builds Zandrel and runs the whole test suite:
# unit, widget and end-to-end tests (the latter on virtual X servers).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
cd "$root/build"
ctest --output-on-failure -j 2 --timeout 900
