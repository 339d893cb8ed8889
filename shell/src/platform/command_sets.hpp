#pragma once
// The shell's core command sets and the six platform command sets the program registers.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/plugin.hpp"

namespace tallowmere::platform {

// Aspects of a window that the window-state command set saves and restores.
enum WindowStateFlags : std::uint32_t {
    kStateSize = 1,
    kStatePosition = 2,
    kStateMaximized = 4,
    kStateVisible = 8,
    kStateDecorations = 16,
    kStateFullscreen = 32,
    kStateAll = 63,
};

struct WindowStateSettings {
    std::uint32_t flags = kStateAll;
    std::vector<std::string> denylist;            // labels never tracked
    std::vector<std::string> skip_initial_state;  // labels tracked but not restored
    std::string filename;                         // empty: ".window-state.json"
};

PluginPtr make_fs_plugin();
PluginPtr make_dialog_plugin();
PluginPtr make_clipboard_manager_plugin();
PluginPtr make_notification_plugin();
PluginPtr make_shell_plugin();
PluginPtr make_window_state_plugin(WindowStateSettings settings);

// path, event, window, webview, app, resources, image, menu, then the channel set.
std::vector<PluginPtr> make_core_command_sets();

}  // namespace tallowmere::platform
