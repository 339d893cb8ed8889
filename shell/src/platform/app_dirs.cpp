// The XDG base directories: the variable when it names an absolute path, else under $HOME.
#include "platform/app_dirs.hpp"

#include <cstdlib>
#include <string>

namespace tallowmere::platform {
namespace {

Result<std::filesystem::path> xdg_dir(const char* variable, const char* fallback_below_home) {
    if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/')
        return std::filesystem::path(value);
    auto home = user_home();
    if (!home) return Error{std::string("neither ") + variable + " nor HOME names an absolute folder"};
    return home.value() / fallback_below_home;
}

}  // namespace

Result<std::filesystem::path> user_home() {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') return Error{"HOME names no absolute folder"};
    return std::filesystem::path(home);
}

Result<std::filesystem::path> user_data_home() { return xdg_dir("XDG_DATA_HOME", ".local/share"); }
Result<std::filesystem::path> user_config_home() { return xdg_dir("XDG_CONFIG_HOME", ".config"); }

Result<std::filesystem::path> web_data_dir(std::string_view identifier) {
    auto home = user_data_home();
    if (!home) return Error{"no folder for web data: " + home.error().message};
    return home.value() / identifier;
}

}  // namespace tallowmere::platform
