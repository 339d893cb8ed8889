/*
 * Checks the built-in default window icon: 16 by 16 RGBA, grey and fully opaque, and equal pixel
 * for pixel both to the 16x16 PNG in the icon folder and to the 16-pixel image inside icon.ico,
 * whose directory of six PNG images is checked as well.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "context/window_icon.hpp"
#include "png_reader.hpp"

namespace tallowmere {
namespace {

std::vector<std::uint8_t> read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads an n-byte little-endian value starting at offset at; b is indexed unchecked, so at + n
// must stay within b.
std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v |= std::uint32_t{b[at + i]} << (8 * i);
    return v;
}

TEST(DefaultWindowIcon, IsSixteenSquareOpaqueGrey) {
    const WindowIcon icon = default_window_icon();
    EXPECT_EQ(icon.width, 16);
    EXPECT_EQ(icon.height, 16);
    ASSERT_EQ(icon.rgba.size(), 1024u);
    bool has_ink = false;
    // 256 pixels of four bytes: equal red, green and blue make each pixel grey, and any channel
    // value below 0x80 counts as dark drawing.
    for (std::size_t p = 0; p < 256; ++p) {
        EXPECT_EQ(icon.rgba[4 * p], icon.rgba[4 * p + 1]);
        EXPECT_EQ(icon.rgba[4 * p], icon.rgba[4 * p + 2]);
        EXPECT_EQ(icon.rgba[4 * p + 3], 255);
        has_ink = has_ink || icon.rgba[4 * p] < 0x80;
    }
    EXPECT_TRUE(has_ink) << "the drawing should show at 16 x 16";
    EXPECT_EQ(default_window_icon().rgba.data(), icon.rgba.data());  // constant data, not a copy
}

TEST(DefaultWindowIcon, EqualsTheSmallestImageOfTheIconFile) {
    const WindowIcon icon = default_window_icon();
    const std::vector<std::uint8_t> expected(icon.rgba.begin(), icon.rgba.end());

    const auto png16 = testing::decode_png_rgba(read_bytes(std::string(TALLOWMERE_ICON_DIR) + "/16x16.png"));
    ASSERT_TRUE(png16);
    EXPECT_EQ(png16->rgba, expected);

    const auto ico = read_bytes(std::string(TALLOWMERE_ICON_DIR) + "/icon.ico");
    ASSERT_GE(ico.size(), 6u);
    ASSERT_EQ(le(ico, 2, 2), 1u);  // icon, not cursor
    const std::uint32_t count = le(ico, 4, 2);
    ASSERT_EQ(count, 6u);
    const int sizes[] = {16, 32, 48, 64, 128, 256};
    for (std::uint32_t i = 0; i < count; ++i) {
        // Directory entries are 16 bytes each and start at offset 6, after the reserved, type and
        // count fields.
        const std::size_t entry = 6 + 16 * i;
        // A width byte of 0 stands for 256 pixels.
        const int side = ico[entry] == 0 ? 256 : ico[entry];
        EXPECT_EQ(side, sizes[i]);
        // Entry offset 6 holds bits per pixel; offset 8 the image byte length and offset 12 its
        // file offset, which together give the subspan decoded as PNG.
        EXPECT_EQ(le(ico, entry + 6, 2), 32u);
        const auto image =
            testing::decode_png_rgba(std::span(ico).subspan(le(ico, entry + 12, 4), le(ico, entry + 8, 4)));
        ASSERT_TRUE(image) << side;
        EXPECT_EQ(image->width, side);
        if (side == 16) {
            EXPECT_EQ(image->rgba, expected);
        }
    }
}

}  // namespace
}  // namespace tallowmere
