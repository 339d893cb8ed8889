#!/usr/bin/env bash
# Installs what is missing on a Debian machine: apt packages, then the npm packages of web/ and backend/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(
  # shell build
  build-essential cmake pkg-config clang-format libwebkit2gtk-4.1-dev libbrotli-dev nlohmann-json3-dev libgtest-dev zlib1g-dev
  # fuzzing and the Windows resource script check
  clang libclang-rt-14-dev binutils-mingw-w64-x86-64
  # window tests: virtual display, window manager, WebDriver, screenshots, window control
  xvfb xauth openbox webkit2gtk-driver imagemagick xdotool wmctrl x11-utils
  # browser tests and the web toolchain
  chromium nodejs npm
  # fonts for the app's own texts: Chinese, Japanese and Korean (built-in modes, prompts, three
  # of the languages) and colour emoji (avatars, buttons); without them they show as boxes
  fonts-noto-cjk fonts-noto-color-emoji
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# A newer Node may already be on PATH from elsewhere; Debian's is only a fallback.
if command -v node >/dev/null && command -v npm >/dev/null; then
  missing=("${missing[@]/nodejs/}"); missing=("${missing[@]/npm/}")
fi
read -r -a missing <<<"${missing[*]:-}"
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=""; [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Vite 7 and the test tools need Node 20.19 or newer (Debian 12's own nodejs is 18).
if ! node -e 'const [a,b]=process.versions.node.split(".").map(Number);process.exit(a>20||(a===20&&b>=19)?0:1)'; then
  echo "setup: Node $(node --version) is too old; Node 20.19 or newer is needed (see nodejs.org or NodeSource)" >&2
  exit 1
fi

npm_ci() {
  local dir="$1"
  # Reinstall only when the lock file changed since the last install.
  if [ ! -f "$dir/node_modules/.package-lock.json" ] || [ "$dir/package-lock.json" -nt "$dir/node_modules/.package-lock.json" ]; then
    echo "setup: npm ci in ${dir#"$root"/}"
    (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error)
  fi
}
npm_ci "$root/backend"
npm_ci "$root/web"
# The checkout's local settings (signing secret, anonymous key, the page servers' ports), made once.
(cd "$root/backend" && node --import tsx src/local-env.ts >/dev/null)
