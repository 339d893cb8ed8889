#!/usr/bin/env bash
# Runs every test: web lint, types and unit tests, backend types, browser tests, shell unit and window tests.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" || exit 1

passed=0; failed=0; failures=()
step() {
  local name="$1"; shift
  echo "=== $name"
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); failures+=("$name"); fi
}

step "backend typecheck" npm --prefix "$root/backend" run --silent typecheck
step "web lint" npm --prefix "$root/web" run --silent lint
step "web typecheck" npm --prefix "$root/web" run --silent typecheck
step "web unit tests" npm --prefix "$root/web" run --silent test
step "web browser tests" npm --prefix "$root/web" run --silent test:e2e
step "web production build" "$root/scripts/build-web.sh"
step "shell tests" "$root/scripts/test-shell.sh"

echo
((failed)) && printf 'failed: %s\n' "${failures[@]}"
echo "suites: $passed passed, $failed failed"
((failed == 0))
