#pragma once

#include <cstdint>
#include <span>

namespace tallowmere {

// RGBA pixels, rows top to bottom, 4 bytes a pixel; the bytes live in constant data.
struct WindowIcon {
    int width;
    int height;
    std::span<const std::uint8_t> rgba;

    bool operator==(const WindowIcon& other) const noexcept {
        return width == other.width && height == other.height && rgba.data() == other.rgba.data() &&
               rgba.size() == other.rgba.size();
    }
};

// The 16 x 16 grey default window icon, equal to the smallest image of the executable's icon.
WindowIcon default_window_icon() noexcept;

}  // namespace tallowmere
