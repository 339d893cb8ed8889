/*
 * Plain settings types for the shell, nested into one ShellConfiguration that
 * make_shell_configuration fills. Each type compares by value, member by member, through its
 * defaulted ==. Start-up reads identity.identifier to claim the profile, and reads bundle to
 * choose the webview runtime folder before any webview exists.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tallowmere {

struct AppIdentity {
    std::string product_name;
    std::string version;
    // Names the app's folders: web data under the local data folder, window state under the
    // roaming (config) folder.
    std::string identifier;

    bool operator==(const AppIdentity&) const = default;
};

struct ShellBuildSettings {
    std::string dev_server_url;  // carried, unused by the release shell
    std::string web_build_folder;

    bool operator==(const ShellBuildSettings&) const = default;
};

// Only fixed_runtime changes start-up: fixed_runtime_folder returns a folder for that mode and
// nullopt for every other mode.
enum class RuntimeInstallMode { download_bootstrapper, embed_bootstrapper, offline_installer, fixed_runtime, skip };

struct BundleSettings {
    std::vector<std::string> icons;
    RuntimeInstallMode runtime_install_mode = RuntimeInstallMode::download_bootstrapper;
    // Joined to the executable's folder. Under std::filesystem's joining rule, an absolute path
    // replaces that folder.
    std::string fixed_runtime_path;  // only read in fixed_runtime mode

    bool operator==(const BundleSettings&) const = default;
};

// label, url and title default to empty strings, so the maker has to set them;
// make_shell_configuration does so for the main window.
struct WindowSettings {
    std::string label;
    bool create = true;
    std::string url;  // page of the local origin
    std::string title;
    int width = 800;
    int height = 600;
    // These optionals hold no value unless set; main_window sets only the two minimum sizes.
    std::optional<int> min_width;
    std::optional<int> min_height;
    std::optional<int> max_width;
    std::optional<int> max_height;
    std::optional<int> x;
    std::optional<int> y;
    bool centred = false;
    bool resizable = true;
    bool maximizable = true;
    bool minimizable = true;
    bool closable = true;
    bool decorations = true;
    bool visible = true;
    bool focus = true;
    bool shadow = true;
    bool fullscreen = false;
    bool maximized = false;
    bool transparent = false;
    bool always_on_top = false;
    bool always_on_bottom = false;
    bool visible_on_all_workspaces = false;
    bool content_protected = false;
    bool skip_taskbar = false;
    bool drag_drop_enabled = true;
    bool zoom_hotkeys_enabled = false;
    bool use_https_scheme = false;
    bool incognito = false;
    std::optional<bool> devtools;
    bool javascript_disabled = false;
    bool browser_extensions_enabled = false;
    std::optional<std::string> user_agent;
    std::optional<std::string> background_color;

    bool operator==(const WindowSettings&) const = default;
};

// Left default-constructed by make_shell_configuration: no content security policies, no
// capabilities, and prototype freezing and isolation both off.
struct SecuritySettings {
    std::optional<std::string> content_security_policy;
    std::optional<std::string> dev_content_security_policy;
    bool freeze_prototype = false;
    std::vector<std::string> capabilities;
    bool isolation = false;

    bool operator==(const SecuritySettings&) const = default;
};

struct ShellConfiguration {
    AppIdentity identity;
    ShellBuildSettings build;
    BundleSettings bundle;
    std::vector<WindowSettings> windows;
    SecuritySettings security;
    bool global_api_enabled = false;
    // make_shell_configuration leaves this empty.
    std::map<std::string, std::string> plugin_settings;  // set name -> JSON text

    bool operator==(const ShellConfiguration&) const = default;
};

ShellConfiguration make_shell_configuration();

}  // namespace tallowmere
