# Sourced by the shell scripts: finds the web build the shell embeds.
# Sets web_dist to web/dist when it holds a build (building it first if asked), else to the
# stand-in page of the window tests, and says which one is used.
shell_web_dist() {
  local root="$1" build_if_missing="$2"
  web_dist="$root/web/dist"
  if [ ! -f "$web_dist/index.html" ] && [ "$build_if_missing" = yes ]; then
    echo "shell: web/dist is missing; building the web app first"
    if [ -x "$root/scripts/build-web.sh" ]; then
      "$root/scripts/build-web.sh" || echo "shell: the web build failed"
    else
      npm --prefix "$root/web" run build || echo "shell: the web build failed"
    fi
  fi
  if [ ! -f "$web_dist/index.html" ]; then
    web_dist="$root/shell/tests/window/page"
    echo "shell: no web build in web/dist; embedding the stand-in page shell/tests/window/page"
  fi
}
