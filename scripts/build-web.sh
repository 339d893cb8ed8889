#!/usr/bin/env bash
# Builds the production page into web/dist with its build settings pointing at the local backend
# on 127.0.0.1:${BACKEND_PORT:-8787}; this is the build the desktop shell embeds.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
port="${BACKEND_PORT:-8787}"
cd "$root/web"
node --input-type=module -e "
import { execFileSync } from 'node:child_process';
import { localBackendEnv, webBuildEnv } from './build/local-backend.mjs';
const env = { ...process.env, ...webBuildEnv('http://127.0.0.1:$port', localBackendEnv()) };
execFileSync('npm', ['run', 'build'], { env, stdio: 'inherit' });
"
