#!/usr/bin/env bash
# Fails, naming file and line, when a C++ source of src/, companions/, tests/, bench/ or fuzz/ is not laid
# out as .clang-format says (fix with: clang-format -i FILE).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
find src companions tests bench fuzz -name '*.h' -o -name '*.cpp' | sort |
  xargs clang-format --dry-run -Werror
