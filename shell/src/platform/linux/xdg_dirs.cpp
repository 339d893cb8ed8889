// The user's download folder as the desktop names it.
#include <glib.h>

#include <system_error>

#include "platform/app_dirs.hpp"

namespace tallowmere::platform {

Result<std::filesystem::path> user_download_dir() {
    // GLib reads the user's folder settings (user-dirs.dirs) and names none when it is unset.
    if (const char* configured = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
        configured != nullptr && configured[0] == '/')
        return std::filesystem::path(configured);
    auto home = user_home();
    if (!home) return home;
    std::error_code ec;
    if (const auto usual = home.value() / "Downloads"; std::filesystem::is_directory(usual, ec)) return usual;
    return home;
}

}  // namespace tallowmere::platform
