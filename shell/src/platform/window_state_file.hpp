#pragma once
// The window-state file: one pretty-printed JSON object keyed by window label.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/result.hpp"

namespace tallowmere::platform {

struct WindowState {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t prev_x = 0;
    std::int32_t prev_y = 0;
    bool maximized = false;
    bool visible = true;
    bool decorated = true;
    bool fullscreen = false;

    bool operator==(const WindowState&) const = default;
};

using WindowStateMap = std::map<std::string, WindowState, std::less<>>;

inline constexpr std::string_view kDefaultWindowStateFile = ".window-state.json";

// Unknown members are ignored; a missing member, a wrong type or a value out of range makes
// the whole document an error, so the caller falls back to defaults.
Result<WindowStateMap> parse_window_state(std::string_view text);
std::string serialise_window_state(const WindowStateMap& states);

// A missing file is an empty map, not an error.
Result<WindowStateMap> read_window_state_file(const std::filesystem::path& file);
// Written to a sibling temporary file first and renamed, so a crash never leaves half a file.
Status write_window_state_file(const std::filesystem::path& file, const WindowStateMap& states);

}  // namespace tallowmere::platform
