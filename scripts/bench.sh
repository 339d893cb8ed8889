#!/usr/bin/env bash
# Runs every benchmark and prints its figures; asserts nothing about time.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" || exit 1
status=0
[ -d "$root/web/dist" ] || "$root/scripts/build-web.sh" || status=1
for b in "$root"/web/bench/*.mjs; do
  [ -e "$b" ] || continue
  echo "=== benchmark ${b#"$root"/}"
  (cd "$root/web" && node "$b") || status=1
done
for b in "$root"/backend/bench/*.mjs; do
  [ -e "$b" ] || continue
  echo "=== benchmark ${b#"$root"/}"
  (cd "$root/backend" && node "$b") || status=1
done
echo "=== shell benchmarks"
"$root/scripts/bench-shell.sh" || status=1
exit "$status"
