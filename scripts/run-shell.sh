#!/usr/bin/env bash
# Builds the release shell (with the web build embedded) and opens its window.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/shell-common.sh"
require_display run-shell scripts/run-shell.sh
shell_web_dist "$root" yes

build="$root/shell/build-release"
cmake -S "$root/shell" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DTALLOWMERE_WEB_DIST="$web_dist" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target tallowmere
echo "run-shell: starting $build/src/main/tallowmere"
exec "$build/src/main/tallowmere"
