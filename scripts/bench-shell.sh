#!/usr/bin/env bash
# Shell benchmarks on a release build; prints figures and asserts nothing about them:
#  - serving one request (lookup + Brotli decode) against decoding the stream alone, and the
#    executable's size against its compressed assets (bench_assets);
#  - start-up to the page's first paint and the resident memory of the whole process tree,
#    against WebKitGTK's MiniBrowser opening the same web build (bench_startup, under Xvfb).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/shell-common.sh"
shell_web_dist "$root" yes
runs="${BENCH_RUNS:-5}"

build="$root/shell/build-bench"
cmake -S "$root/shell" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON \
  -DTALLOWMERE_CONTEXT_TESTS=OFF -DTALLOWMERE_WEB_DIST="$web_dist" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target tallowmere bench_assets bench_startup

status=0
exe="$build/src/main/tallowmere"
echo "=== shell: asset serving and executable size"
"$build/tests/bench/bench_assets" "$exe" || status=1
echo "=== shell: start-up and memory against MiniBrowser"
# One session bus for both programs, as a desktop would have.
bus=(); command -v dbus-run-session >/dev/null && bus=(dbus-run-session --)
"${bus[@]}" "$build/tests/window/bench_startup" "$exe" "$web_dist" "$runs" 2>/dev/null || status=1
exit "$status"
