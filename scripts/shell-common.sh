# Sourced by the scripts that build or open the shell.

# Ends the script with a hint when there is no display for the window to open on.
require_display() {
  local name="$1" command="$2"
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "$name: there is no display here (neither DISPLAY nor WAYLAND_DISPLAY is set), so the Tallowmere" >&2
    echo "$name: window cannot open. Run this from a desktop session, or under a virtual display:" >&2
    echo "$name:   xvfb-run -a $command" >&2
    exit 2
  fi
}

# Finds the web build the shell embeds. Sets web_dist to web/dist when it holds a build (building it first if asked), else to the
# stand-in page of the window tests, and says which one is used.
shell_web_dist() {
  local root="$1" build_if_missing="$2"
  web_dist="$root/web/dist"
  if [ ! -f "$web_dist/index.html" ] && [ "$build_if_missing" = yes ]; then
    echo "shell: web/dist is missing; building the web app first"
    "$root/scripts/build-web.sh" || echo "shell: the web build failed"
  fi
  if [ ! -f "$web_dist/index.html" ]; then
    web_dist="$root/shell/tests/window/page"
    echo "shell: no web build in web/dist; embedding the stand-in page shell/tests/window/page"
  fi
}
