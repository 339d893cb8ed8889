/*
 * Builds the shell's one fixed configuration: identity, build folders, bundle icons, one main
 * window and default security, with the global API turned off.
 */
#include "context/shell_configuration.hpp"

namespace tallowmere {
namespace {

WindowSettings main_window() {
    // Fields not set here keep the WindowSettings defaults, so the window is resizable, decorated
    // and visible.
    WindowSettings w;
    w.label = "main";
    w.create = true;
    w.url = "index.html";
    w.title = "Tallowmere";
    w.width = 960;
    w.height = 600;
    w.min_width = 600;
    w.min_height = 400;
    w.centred = true;
    return w;
}

}  // namespace

ShellConfiguration make_shell_configuration() {
    ShellConfiguration c;
    c.identity = {"Tallowmere", "1.0.1", "com.tallowmere.app"};
    c.build = {"http://localhost:30000/", "../dist"};
    c.bundle.icons = {"icons/16x16.png",   "icons/24x24.png",   "icons/32x32.png",   "icons/48x48.png",
                      "icons/64x64.png",   "icons/96x96.png",   "icons/128x128.png", "icons/128x128@2x.png",
                      "icons/256x256.png", "icons/512x512.png", "icons/icon.png",    "icons/icon.ico"};
    // fixed_runtime_path stays empty, and in this mode the webview runtime folder is never set.
    c.bundle.runtime_install_mode = RuntimeInstallMode::download_bootstrapper;
    c.windows.push_back(main_window());
    c.security = {};
    c.global_api_enabled = false;
    return c;
}

}  // namespace tallowmere
