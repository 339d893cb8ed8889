#pragma once

#include <cstdint>
#include <vector>

namespace tallowmere::tools {

// 8-bit RGBA PNG with no ancillary chunks, so the same pixels always give the same bytes.
std::vector<std::uint8_t> encode_png_rgba(const std::vector<std::uint8_t>& rgba, int width, int height);

struct IconImage {
    int size;
    std::vector<std::uint8_t> png;
};

// Windows icon file whose images are stored as PNG.
std::vector<std::uint8_t> encode_ico(const std::vector<IconImage>& images);

}  // namespace tallowmere::tools
