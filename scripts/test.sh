#!/usr/bin/env bash
# Runs every test: web lint, types and unit tests, backend lint, types and tests, browser tests,
# shell unit and window tests, and the WebKit pass (the user journeys in the shell's own window).
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" || exit 1

passed=0; failed=0; failures=(); failed_logs=()
logs="$(mktemp -d)"; trap 'rm -rf "$logs"' EXIT
# Each suite's output is kept, so the end of a failed one can be shown again after the summary
# (CI keeps only the end of what it prints).
step() {
  local name="$1"; shift
  local log="$logs/$((passed + failed)).log"
  echo "=== $name"
  # tee runs beside the suite, outside any pipeline the shell waits for: a daemon a suite
  # leaves holding our stdout must not keep the run waiting.
  if "$@" > >(tee "$log") 2>&1; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1)); failures+=("$name"); failed_logs+=("$log")
  fi
}

step "backend lint" npm --prefix "$root/backend" run --silent lint
step "backend typecheck" npm --prefix "$root/backend" run --silent typecheck
step "backend tests" npm --prefix "$root/backend" run --silent test
step "web lint" npm --prefix "$root/web" run --silent lint
step "web typecheck" npm --prefix "$root/web" run --silent typecheck
step "web unit tests" npm --prefix "$root/web" run --silent test
step "web browser tests" npm --prefix "$root/web" run --silent test:e2e
step "web production build" "$root/scripts/build-web.sh"
step "shell lint" "$root/scripts/lint-shell.sh"
step "shell tests" "$root/scripts/test-shell.sh"
step "webkit window tests" "$root/scripts/test-webkit.sh"

for i in "${!failed_logs[@]}"; do
  echo
  echo "=== end of the failed suite: ${failures[$i]}"
  tail -n 60 "${failed_logs[$i]}"
done
echo
((failed)) && printf 'failed: %s\n' "${failures[@]}"
echo "suites: $passed passed, $failed failed"
((failed == 0))
