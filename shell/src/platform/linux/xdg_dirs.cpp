// The XDG base directories: the variable when it names an absolute path, else under $HOME.
#include <cstdlib>
#include <string>

#include "platform/app_dirs.hpp"

namespace tallowmere::platform {
namespace {

Result<std::filesystem::path> xdg_dir(const char* variable, const char* fallback_below_home) {
    if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/')
        return std::filesystem::path(value);
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/')
        return Error{std::string("neither ") + variable + " nor HOME names an absolute folder"};
    return std::filesystem::path(home) / fallback_below_home;
}

}  // namespace

Result<std::filesystem::path> user_data_home() { return xdg_dir("XDG_DATA_HOME", ".local/share"); }
Result<std::filesystem::path> user_config_home() { return xdg_dir("XDG_CONFIG_HOME", ".config"); }

}  // namespace tallowmere::platform
