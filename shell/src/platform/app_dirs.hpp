#pragma once
// Where the application keeps its files in the user's home.
#include <filesystem>
#include <string_view>

#include "platform/result.hpp"

namespace tallowmere::platform {

Result<std::filesystem::path> user_home();
// The user's local data area (web data) and configuration area (window state).
Result<std::filesystem::path> user_data_home();
Result<std::filesystem::path> user_config_home();
// The application's web data (the page's local storage): its folder in the user's data area.
Result<std::filesystem::path> web_data_dir(std::string_view identifier);
// Where downloads go: the user's configured download folder, else ~/Downloads when it exists,
// else the home folder. The backend reads the user's folder settings.
Result<std::filesystem::path> user_download_dir();

}  // namespace tallowmere::platform
