#!/usr/bin/env bash
# Fails when a shell source file is not laid out as shell/.clang-format says.
# With --fix, lays them out instead.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mapfile -d '' files < <(find "$root/shell/src" "$root/shell/tests" "$root/shell/tools" \
  -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.cc' -o -name '*.h' \) -print0)
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
else
  clang-format --dry-run --Werror "${files[@]}"
fi
