#!/usr/bin/env bash
# Builds the shell with AddressSanitizer and UBSan and runs its tests: unit tests (no display),
# the context and fuzz tests, then the window tests (each starts its own Xvfb, and openbox where
# the window manager matters).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/shell-common.sh"
shell_web_dist "$root" yes

build="$root/shell/build-test"
jobs="$(nproc)"
cmake -S "$root/shell" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON \
  -DTALLOWMERE_WEB_DIST="$web_dist" >/dev/null
cmake --build "$build" --parallel "$jobs"

export NO_AT_BRIDGE=1
status=0
echo "=== shell: unit, context and fuzz tests"
ctest --test-dir "$build" --output-on-failure --label-exclude window --parallel "$jobs" || status=1
echo "=== shell: window tests"
# Each window test runs a whole desktop; three at a time keeps them within their time limits on a busy machine.
ctest --test-dir "$build" --output-on-failure --label-regex window --parallel 3 || status=1
exit "$status"
