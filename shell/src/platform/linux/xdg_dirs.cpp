// The XDG base directories: the variable when it names an absolute path, else under $HOME.
#include <glib.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/app_dirs.hpp"

namespace tallowmere::platform {
namespace {

Result<std::filesystem::path> home_dir() {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') return Error{"HOME names no absolute folder"};
    return std::filesystem::path(home);
}

Result<std::filesystem::path> xdg_dir(const char* variable, const char* fallback_below_home) {
    if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/')
        return std::filesystem::path(value);
    auto home = home_dir();
    if (!home) return Error{std::string("neither ") + variable + " nor HOME names an absolute folder"};
    return home.value() / fallback_below_home;
}

}  // namespace

Result<std::filesystem::path> user_data_home() { return xdg_dir("XDG_DATA_HOME", ".local/share"); }
Result<std::filesystem::path> user_config_home() { return xdg_dir("XDG_CONFIG_HOME", ".config"); }

Result<std::filesystem::path> user_download_dir() {
    // GLib reads the user's folder settings (user-dirs.dirs) and names none when it is unset.
    if (const char* configured = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
        configured != nullptr && configured[0] == '/')
        return std::filesystem::path(configured);
    auto home = home_dir();
    if (!home) return home;
    std::error_code ec;
    if (const auto usual = home.value() / "Downloads"; std::filesystem::is_directory(usual, ec)) return usual;
    return home;
}

}  // namespace tallowmere::platform
