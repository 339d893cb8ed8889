#!/usr/bin/env bash
# Shell benchmarks on a release build; prints figures and asserts nothing about them:
#  - serving one request (lookup + Brotli decode) against decoding the stream alone, and the
#    executable's size against its compressed assets (bench_assets);
#  - start-up until the window shows the page and holds it (a still picture without the page's
#    own content does not count), and the summed RSS and PSS of the whole process tree once it
#    has settled, against WebKitGTK's MiniBrowser opening the same web build and a blank page, both
#    on the shell's rendering path and the same viewport, with the local backend running
#    (bench_startup, under Xvfb); prints the ratios against their aims.
# Ports: BENCH_BACKEND_PORT (backend, default 18980) and BENCH_PREVIEW_PORT (MiniBrowser's page
# server, default 14480). BENCH_RUNS runs of each program (default 5).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${BENCH_RUNS:-5}"
backend_port="${BENCH_BACKEND_PORT:-18980}"
preview_port="${BENCH_PREVIEW_PORT:-14480}"
backend_url="http://127.0.0.1:$backend_port"

# A web build of its own whose settings point at the benchmark's backend.
web_dist="$root/web/dist-bench-shell"
echo "shell: building the web app for the benchmark (backend $backend_url)"
(cd "$root/web" && node build/build-page.mjs dist-bench-shell "--backend=$backend_url" >/dev/null)

build="$root/shell/build-bench"
cmake -S "$root/shell" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON \
  -DTALLOWMERE_CONTEXT_TESTS=OFF -DTALLOWMERE_WEB_DIST="$web_dist" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target tallowmere bench_assets bench_startup

status=0
exe="$build/src/main/tallowmere"
echo "=== shell: asset serving and executable size"
"$build/tests/bench/bench_assets" "$exe" || status=1

echo "=== shell: start-up to the settled page and memory against MiniBrowser"
backend_env="$(cd "$root/backend" && node --import tsx src/local-env.ts)"
(
  cd "$root/backend"
  while IFS= read -r line; do [ -n "$line" ] && export "$line"; done <<<"$backend_env"
  export PORT="$backend_port" BACKEND_ALLOWED_ORIGINS="http://127.0.0.1:$preview_port"
  exec node --import tsx src/main.ts
) >"$build/bench-backend.log" 2>&1 &
backend_pid=$!
trap 'kill "$backend_pid" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  curl -sf "$backend_url/health" >/dev/null 2>&1 && break
  sleep 0.1
done
# One session bus for both programs, as a desktop would have.
bus=(); command -v dbus-run-session >/dev/null && bus=(dbus-run-session --)
BENCH_PREVIEW_PORT="$preview_port" "${bus[@]}" "$build/tests/window/bench_startup" "$exe" "$web_dist" "$runs" \
  2>/dev/null || status=1
exit "$status"
