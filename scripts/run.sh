#!/usr/bin/env bash
# Sets up what is missing, builds the page and the shell, starts the local backend and opens the window.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: there is no display here (neither DISPLAY nor WAYLAND_DISPLAY is set), so the Tallowmere" >&2
  echo "run: window cannot open. Run this from a desktop session, or under a virtual display:" >&2
  echo "run:   xvfb-run -a scripts/run.sh" >&2
  exit 2
fi
"$root/scripts/build-web.sh"

port="${BACKEND_PORT:-8787}"
set -a; eval "$(cd "$root/backend" && node --import tsx src/local-env.ts)"; set +a
(cd "$root/backend" && PORT="$port" exec node --import tsx src/main.ts) &
backend=$!
trap 'kill "$backend" 2>/dev/null || true' EXIT
echo "Local backend on http://127.0.0.1:$port (demo sign-in: see README)."

"$root/scripts/run-shell.sh"
