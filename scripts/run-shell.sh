#!/usr/bin/env bash
# Builds the release shell (with the web build embedded) and opens its window.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run-shell: there is no display here (neither DISPLAY nor WAYLAND_DISPLAY is set), so the" >&2
  echo "run-shell: Tallowmere window cannot open. Run this from a desktop session, or under a" >&2
  echo "run-shell: virtual display: xvfb-run -a scripts/run-shell.sh" >&2
  exit 2
fi
source "$root/scripts/shell-common.sh"
shell_web_dist "$root" yes

build="$root/shell/build-release"
cmake -S "$root/shell" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DTALLOWMERE_WEB_DIST="$web_dist" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target tallowmere
echo "run-shell: starting $build/src/main/tallowmere"
exec "$build/src/main/tallowmere"
