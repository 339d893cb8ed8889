#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tallowmere::testing {

struct DecodedImage {
    int width;
    int height;
    std::vector<std::uint8_t> rgba;
};

// Decodes an 8-bit RGBA, non-interlaced PNG (all filter types); nothing for anything else.
std::optional<DecodedImage> decode_png_rgba(std::span<const std::uint8_t> png);

}  // namespace tallowmere::testing
