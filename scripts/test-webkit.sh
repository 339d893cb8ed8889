#!/usr/bin/env bash
# The WebKit pass: the main user journeys in the release shell's own window under Xvfb, driven
# through WebKitWebDriver, against the local backend. Builds the page for this pass's backend
# (port TALLOWMERE_WEBKIT_BACKEND_PORT, default 18797) into web/dist-webkit and the release
# shell's automation build (a test target, never shipped) around it, then runs
# web/e2e/webkit/*.webkit.ts. Screenshots are kept in web/test-results/webkit/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
port="${TALLOWMERE_WEBKIT_BACKEND_PORT:-18797}"
export TALLOWMERE_WEBKIT_BACKEND_PORT="$port"

echo "webkit: building the page for the backend on 127.0.0.1:$port"
(cd "$root/web" && node e2e/build.mjs dist-webkit "--backend=http://127.0.0.1:$port" >/dev/null)

build="$root/shell/build-webkit"
cmake -S "$root/shell" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON \
  -DTALLOWMERE_CONTEXT_TESTS=OFF -DTALLOWMERE_WEB_DIST="$root/web/dist-webkit" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target tallowmere_automation >/dev/null

rm -rf "$root/web/test-results/webkit"
cd "$root/web"
TALLOWMERE_WEBKIT_SHELL="$build/src/main/tallowmere_automation" NO_AT_BRIDGE=1 \
  npx vitest run --config vitest.webkit.config.ts "$@"
