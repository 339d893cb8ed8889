// The commands of every command set the shell registers, as data.
#include "context/permission_data.hpp"

#include <array>

namespace tallowmere::permission_data {
namespace {

using sv = std::string_view;

// Clipboard commands. Their set's default list is kNone, so the clipboard-manager manifest gets an
// empty default set.
constexpr std::array<sv, 6> kClipboard{"clear", "read_image", "read_text", "write_html", "write_image", "write_text"};

// Eleven app commands. Only the first four, repeated in kAppDefault, reach the default set, so the
// show, hide, theme, data-store and dock commands stay out of it.
constexpr std::array<sv, 11> kApp{"version",
                                  "name",
                                  "shell_version",
                                  "identifier",
                                  "app_show",
                                  "app_hide",
                                  "default_window_icon",
                                  "set_app_theme",
                                  "fetch_data_store_identifiers",
                                  "remove_data_store",
                                  "set_dock_visibility"};
// Each name becomes "allow-" plus its kebab form, e.g. "shell_version" to "allow-shell-version". A
// name spelled differently from kApp would point at a permission the manifest lacks.
constexpr std::array<sv, 4> kAppDefault{"version", "name", "shell_version", "identifier"};

// Event commands. This table is also passed as its own default list in kCommandSets, so every
// event command's allow permission is in the default set.
constexpr std::array<sv, 4> kEvent{"listen", "unlisten", "emit", "emit_to"};

// Image commands, likewise used as both the command list and the default list.
constexpr std::array<sv, 5> kImage{"new", "from_bytes", "from_path", "rgba", "size"};

// Menu commands, 22 entries. The declared size must match the initialisers: spare slots would hold
// empty views and produce a bare "allow-" and "deny-" permission.
constexpr std::array<sv, 22> kMenu{"new",
                                   "append",
                                   "prepend",
                                   "insert",
                                   "remove",
                                   "remove_at",
                                   "items",
                                   "get",
                                   "popup",
                                   "create_default",
                                   "set_as_app_menu",
                                   "set_as_window_menu",
                                   "text",
                                   "set_text",
                                   "is_enabled",
                                   "set_enabled",
                                   "set_accelerator",
                                   "set_as_windows_menu_for_nsapp",
                                   "set_as_help_menu_for_nsapp",
                                   "is_checked",
                                   "set_checked",
                                   "set_icon"};

// Eight path commands, all of them in the default set.
constexpr std::array<sv, 8> kPath{"resolve_directory", "resolve", "normalize", "join",
                                  "dirname",           "extname", "basename",  "is_absolute"};

// One command, so core:resources holds exactly "allow-close" and "deny-close".
constexpr std::array<sv, 1> kResources{"close"};

// Eleven tray commands, all in the default set.
constexpr std::array<sv, 11> kTray{"new",
                                   "get_by_id",
                                   "remove_by_id",
                                   "set_icon",
                                   "set_menu",
                                   "set_tooltip",
                                   "set_title",
                                   "set_visible",
                                   "set_temp_dir_path",
                                   "set_icon_as_template",
                                   "set_show_menu_on_left_click"};

// Eighteen webview commands. Only the four in kWebviewDefault reach the default set, so creating,
// closing, resizing and clearing browsing data stay out of it.
constexpr std::array<sv, 18> kWebview{"create_webview",
                                      "create_webview_window",
                                      "get_all_webviews",
                                      "webview_position",
                                      "webview_size",
                                      "set_webview_size",
                                      "set_webview_position",
                                      "set_webview_focus",
                                      "set_webview_auto_resize",
                                      "set_webview_zoom",
                                      "webview_hide",
                                      "webview_show",
                                      "webview_close",
                                      "reparent",
                                      "clear_all_browsing_data",
                                      "set_webview_background_color",
                                      "print",
                                      "internal_toggle_devtools"};
// Three query commands plus the devtools toggle; each must also appear in kWebview to name an
// existing permission.
constexpr std::array<sv, 4> kWebviewDefault{"get_all_webviews", "webview_position", "webview_size",
                                            "internal_toggle_devtools"};

// Queries first (the default set allows them), then the commands that change the window.
constexpr std::array<sv, 74> kWindow{
    "get_all_windows", "scale_factor", "inner_position", "outer_position", "inner_size", "outer_size", "is_fullscreen",
    "is_minimized", "is_maximized", "is_focused", "is_decorated", "is_resizable", "is_maximizable", "is_minimizable",
    "is_closable", "is_visible", "is_enabled", "title", "current_monitor", "primary_monitor", "monitor_from_point",
    "available_monitors", "cursor_position", "theme", "is_always_on_top", "internal_toggle_maximize",
    // changing commands
    "create", "center", "request_user_attention", "set_enabled", "set_resizable", "set_maximizable", "set_minimizable",
    "set_closable", "set_title", "maximize", "unmaximize", "toggle_maximize", "minimize", "unminimize", "show", "hide",
    "close", "destroy", "set_decorations", "set_shadow", "set_effects", "set_always_on_top", "set_always_on_bottom",
    "set_content_protected", "set_size", "set_min_size", "set_max_size", "set_size_constraints", "set_position",
    "set_fullscreen", "set_focus", "set_skip_taskbar", "set_cursor_grab", "set_cursor_visible", "set_cursor_icon",
    "set_cursor_position", "set_ignore_cursor_events", "start_dragging", "start_resize_dragging", "set_progress_bar",
    "set_badge_count", "set_badge_label", "set_overlay_icon", "set_icon", "set_visible_on_all_workspaces",
    "set_title_bar_style", "set_theme", "set_background_color"};
// The default set is the first 26 entries of kWindow, through "internal_toggle_maximize".
// Inserting a name before that point pushes the last query out of the default set, and shortening
// the query block pulls "create" in.
constexpr std::span<const sv> kWindowDefault{kWindow.data(), 26};

// Five dialog commands, all in the default set; like every set but fs, its scope description is
// "no scope".
constexpr std::array<sv, 5> kDialog{"ask", "confirm", "message", "save", "open"};

// Thirty-two fs commands. With kNone as their default list, the fs default set comes only from
// kFsDefault, which add_fs_scopes appends after the command permissions.
constexpr std::array<sv, 32> kFs{"read_dir",
                                 "read_file",
                                 "read",
                                 "open",
                                 "write",
                                 "create",
                                 "copy_file",
                                 "mkdir",
                                 "remove",
                                 "rename",
                                 "truncate",
                                 "ftruncate",
                                 "read_text_file",
                                 "read_text_file_lines",
                                 "read_text_file_lines_next",
                                 "write_file",
                                 "write_text_file",
                                 "exists",
                                 "watch",
                                 "unwatch",
                                 "stat",
                                 "lstat",
                                 "fstat",
                                 "seek",
                                 "size",
                                 "close",
                                 "read_link",
                                 "chmod",
                                 "utime",
                                 "fsync",
                                 "canonicalize",
                                 "temp_dir"};

// Sixteen notification commands, all in the default set.
constexpr std::array<sv, 16> kNotification{"is_permission_granted",
                                           "request_permission",
                                           "notify",
                                           "register_action_types",
                                           "register_listener",
                                           "cancel",
                                           "get_pending",
                                           "remove_active",
                                           "get_active",
                                           "check_permissions",
                                           "show",
                                           "batch",
                                           "list_channels",
                                           "delete_channel",
                                           "create_channel",
                                           "permission_state"};

// Shell commands. Only "open" is in the default set, so execute, spawn, stdin_write and kill get
// allow and deny permissions but no default entry.
constexpr std::array<sv, 5> kShell{"execute", "spawn", "stdin_write", "kill", "open"};
constexpr std::array<sv, 1> kShellDefault{"open"};

// Three window-state commands, all in the default set.
constexpr std::array<sv, 3> kWindowState{"filename", "restore_state", "save_window_state"};

// Default list for sets that allow nothing by default; the zero-size array converts to an empty
// span.
constexpr std::array<sv, 0> kNone{};

// Each row is manifest name, commands, default commands and scope description. Rows are processed
// in this order, so they fill PermissionCatalogue::order in it, and the list must stay sorted by
// name for "core" to be inserted at the right point.
constexpr std::array<CommandSetData, 15> kCommandSets{{
    {"clipboard-manager", kClipboard, kNone, "no scope"},
    {"core:app", kApp, kAppDefault, "no scope"},
    {"core:event", kEvent, kEvent, "no scope"},
    {"core:image", kImage, kImage, "no scope"},
    {"core:menu", kMenu, kMenu, "no scope"},
    {"core:path", kPath, kPath, "no scope"},
    {"core:resources", kResources, kResources, "no scope"},
    {"core:tray", kTray, kTray, "no scope"},
    {"core:webview", kWebview, kWebviewDefault, "no scope"},
    {"core:window", kWindow, kWindowDefault, "no scope"},
    {"dialog", kDialog, kDialog, "no scope"},
    {"fs", kFs, kNone, "paths: glob patterns over the base-folder placeholders, allow and deny lists"},
    {"notification", kNotification, kNotification, "no scope"},
    {"shell", kShell, kShellDefault, "no scope"},
    {"window-state", kWindowState, kWindowState, "no scope"},
}};

// The "core" manifest's default set: each entry names another manifest followed by ":default",
// kept in the order given.
constexpr std::array<sv, 9> kCoreDefaultSets{"core:path:default",      "core:event:default", "core:window:default",
                                             "core:webview:default",   "core:app:default",   "core:image:default",
                                             "core:resources:default", "core:menu:default",  "core:tray:default"};

constexpr std::array<sv, 24> kFsFolders{"appcache", "appconfig", "appdata", "applocaldata", "applog",   "audio",
                                        "cache",    "config",    "data",    "desktop",      "document", "download",
                                        "exe",      "font",      "home",    "localdata",    "log",      "picture",
                                        "public",   "resource",  "runtime", "temp",         "template", "video"};

// Permission identifiers, not commands: each equals "allow-" plus the kebab form of an fs command,
// e.g. "allow-read-text-file" from "read_text_file".
constexpr std::array<sv, 7> kReadAll{"allow-read-dir",       "allow-read-file", "allow-read", "allow-open",
                                     "allow-read-text-file", "allow-exists",    "allow-stat"};
// Write counterpart of kReadAll; it also includes "allow-mkdir" and "allow-remove".
constexpr std::array<sv, 5> kWriteAll{"allow-write", "allow-write-file", "allow-write-text-file", "allow-mkdir",
                                      "allow-remove"};
// File-reading permissions only, without directory listing or metadata.
constexpr std::array<sv, 3> kReadFiles{"allow-read-file", "allow-read-text-file", "allow-read"};
constexpr std::array<sv, 3> kWriteFiles{"allow-write-file", "allow-write-text-file", "allow-write"};
// Directory listing plus existence checks, without file contents.
constexpr std::array<sv, 2> kReadDirs{"allow-read-dir", "allow-exists"};
// Pairs mkdir with index scopes, which cover only the folders themselves, e.g. "$APPCONFIG", not
// anything inside them.
constexpr std::array<sv, 4> kCreateAppDirs{"allow-mkdir", "scope-appconfig-index", "scope-appdata-index",
                                           "scope-applocaldata-index"};
// Names the set "read-all" alongside scope permissions, so a set may list another set as well as
// single permissions.
constexpr std::array<sv, 4> kReadAppDirs{"read-all", "scope-appconfig-recursive", "scope-appdata-recursive",
                                         "scope-applocaldata-recursive"};

// Named fs sets, added after the per-folder ones. Their identifiers carry no "allow-" prefix, so
// they never meet the per-folder "allow-<folder>-..." keys in the same map.
constexpr std::array<NamedSetData, 7> kFsExtraSets{{
    {"read-all", kReadAll},
    {"write-all", kWriteAll},
    {"read-files", kReadFiles},
    {"write-files", kWriteFiles},
    {"read-dirs", kReadDirs},
    {"create-app-specific-dirs", kCreateAppDirs},
    {"read-app-specific-dirs-recursive", kReadAppDirs},
}};

// The fs manifest's default set: two of the named sets above plus the single "allow-exists"
// permission.
constexpr std::array<sv, 3> kFsDefault{"create-app-specific-dirs", "read-app-specific-dirs-recursive", "allow-exists"};

}  // namespace

// Each accessor returns a span over static constant storage, so the views stay valid for the whole
// run.
std::span<const CommandSetData> command_sets() { return kCommandSets; }
std::span<const std::string_view> core_default_sets() { return kCoreDefaultSets; }
std::span<const std::string_view> fs_base_folders() { return kFsFolders; }
std::span<const NamedSetData> fs_extra_sets() { return kFsExtraSets; }
std::span<const std::string_view> fs_default_set() { return kFsDefault; }

}  // namespace tallowmere::permission_data
