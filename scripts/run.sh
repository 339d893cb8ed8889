#!/usr/bin/env bash
# Sets up what is missing, builds the page and the shell, starts the local backend and opens the window.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
source "$root/scripts/shell-common.sh"
require_display run scripts/run.sh
"$root/scripts/build-web.sh"

port="${BACKEND_PORT:-8787}"
set -a; eval "$(cd "$root/backend" && node --import tsx src/local-env.ts)"; set +a
(cd "$root/backend" && PORT="$port" exec node --import tsx src/main.ts) &
backend=$!
trap 'kill "$backend" 2>/dev/null || true' EXIT
echo "Local backend on http://127.0.0.1:$port (demo sign-in: see README)."

"$root/scripts/run-shell.sh"
