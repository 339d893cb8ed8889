// Reads the compiled resource file (.res) and checks icon group, version resource and manifest.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "context/window_icon.hpp"
#include "png_reader.hpp"

namespace {

// One entry of the .res file. type and name hold ordinals; read_id gives -1 for a field stored as
// a string, which no lookup in this file asks for.
struct Resource {
    int type = -1;  // ordinal; named types are not used here
    int name = -1;
    int language = 0;
    std::vector<std::uint8_t> data;
};

// Reads n bytes at `at` as a little-endian number; for example bytes 0x34 0x12 with n = 2 give
// 0x1234. The caller keeps at + n within b.
std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v |= std::uint32_t{b[at + i]} << (8 * i);
    return v;
}

// A type or name field: 0xFFFF + ordinal, or a NUL-terminated UTF-16 string.
int read_id(const std::vector<std::uint8_t>& b, std::size_t& at) {
    // 0xFFFF marks an ordinal in the next two bytes, so the field takes four bytes in all.
    if (le(b, at, 2) == 0xffff) {
        const int id = static_cast<int>(le(b, at + 2, 2));
        at += 4;
        return id;
    }
    while (le(b, at, 2) != 0) at += 2;
    at += 2;
    return -1;
}

// Walks the entries in file order. Each header holds the data size and header size, then type and
// name, padding to 4 bytes, a 4-byte data version, 2-byte memory flags and the 2-byte language. A
// file that cannot be opened gives an empty list, so every lookup below fails.
std::vector<Resource> read_res(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<Resource> out;
    // 32 bytes is the smallest header, the size of the empty first entry.
    for (std::size_t at = 0; at + 32 <= b.size();) {
        const std::uint32_t data_size = le(b, at, 4), header_size = le(b, at + 4, 4);
        std::size_t p = at + 8;
        Resource r;
        r.type = read_id(b, p);
        r.name = read_id(b, p);
        // Rounds up to a multiple of 4; for example 0x1A becomes 0x1C.
        p = (p + 3) & ~std::size_t{3};
        r.language = static_cast<int>(le(b, p + 6, 2));
        // The data starts header_size bytes after the entry's start, whatever the name fields took
        // up.
        const std::size_t data = at + header_size;
        r.data.assign(b.begin() + static_cast<std::ptrdiff_t>(data),
                      b.begin() + static_cast<std::ptrdiff_t>(data + data_size));
        if (r.type != 0) out.push_back(std::move(r));  // the first entry is an empty marker
        // The next entry starts at the next 4-byte boundary after the data; for example data at 64
        // with 6 bytes ends at 70, so the next entry starts at 72.
        at = (data + data_size + 3) & ~std::size_t{3};
    }
    return out;
}

// Widens ASCII text to UTF-16LE by putting a zero byte after each character, so "ab" becomes 'a',
// 0, 'b', 0; only ASCII input is encoded correctly.
std::string utf16(const std::string& ascii) {
    std::string out;
    for (char c : ascii) {
        out.push_back(c);
        out.push_back('\0');
    }
    return out;
}

// Returns the first entry with this type and name ordinal; the pointer stays valid only while
// `all` lives.
const Resource* find(const std::vector<Resource>& all, int type, int name) {
    for (const auto& r : all) {
        if (r.type == type && r.name == name) return &r;
    }
    return nullptr;
}

TEST(ResourceScript, HasTheIconGroupWithSixPngImages) {
    const auto all = read_res(TALLOWMERE_RES_FILE);
    // The icon group with ordinal name 32512.
    const Resource* group = find(all, 14, 32512);  // RT_GROUP_ICON
    ASSERT_NE(group, nullptr);
    // Language 1033 is US English.
    EXPECT_EQ(group->language, 1033);
    // The group's image count sits at offset 4, after two 2-byte fields.
    ASSERT_EQ(le(group->data, 4, 2), 6u);
    const int sizes[] = {16, 32, 48, 64, 128, 256};
    for (int i = 0; i < 6; ++i) {
        // Entries of 14 bytes start at offset 6; for example i = 2 gives e = 34. Width is at +0,
        // bit count at +6 and the icon's resource id at +12.
        const std::size_t e = 6 + 14 * static_cast<std::size_t>(i);
        // A stored width of 0 means 256 pixels.
        const int side = group->data[e] == 0 ? 256 : group->data[e];
        EXPECT_EQ(side, sizes[i]);
        EXPECT_EQ(le(group->data, e + 6, 2), 32u);
        const Resource* image = find(all, 3, static_cast<int>(le(group->data, e + 12, 2)));  // RT_ICON
        ASSERT_NE(image, nullptr);
        // Each image is stored as a PNG, and it must decode to the size its group entry lists.
        const auto decoded = tallowmere::testing::decode_png_rgba(image->data);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->width, side);
        // The 16-pixel image must match the built-in default window icon's pixels byte for byte.
        if (side == 16) {
            const auto icon = tallowmere::default_window_icon();
            EXPECT_EQ(decoded->rgba, std::vector<std::uint8_t>(icon.rgba.begin(), icon.rgba.end()));
        }
    }
}

TEST(ResourceScript, HasTheVersionResource) {
    const auto all = read_res(TALLOWMERE_RES_FILE);
    const Resource* version = find(all, 16, 1);  // RT_VERSION
    ASSERT_NE(version, nullptr);
    // The raw bytes as a string, so find can search for byte patterns, UTF-16 text included.
    const std::string text(version->data.begin(), version->data.end());
    // The fixed-information block's fields are read at offsets from where this signature starts.
    const std::size_t fixed = text.find("\xbd\x04\xef\xfe");
    ASSERT_NE(fixed, std::string::npos);
    const auto& d = version->data;
    EXPECT_EQ(le(d, fixed + 8, 4), 0x00010000u);   // file version 1.0
    EXPECT_EQ(le(d, fixed + 12, 4), 0x00010000u);  // .1.0
    EXPECT_EQ(le(d, fixed + 16, 4), 0x00010000u);  // product version 1.0
    EXPECT_EQ(le(d, fixed + 20, 4), 0x00010000u);  // .1.0
    EXPECT_EQ(le(d, fixed + 24, 4), 0x3fu);        // flags mask
    EXPECT_EQ(le(d, fixed + 28, 4), 0u);           // flags
    EXPECT_EQ(le(d, fixed + 32, 4), 0x40004u);     // Windows NT, 32-bit family
    EXPECT_EQ(le(d, fixed + 36, 4), 1u);           // application
    // The block name "000004b0" stands for the same language 0 and code page 1200 as the
    // Translation value checked below.
    for (const char* s : {"000004b0", "FileVersion", "0.1.0", "ProductVersion", "ProductName", "Tallowmere",
                          "FileDescription", "CompanyName", "tallowmere", "Translation"}) {
        // Streaming s names the string that could not be found.
        EXPECT_NE(text.find(utf16(s)), std::string::npos) << s;
    }
    EXPECT_NE(text.find(utf16("Translation") +
                        std::string("\0\0\0\0\0\0\xb0\x04", 8) /* NUL, padding, language 0, code page 1200 */),
              std::string::npos);
}

TEST(ResourceScript, HasTheCommonControlsManifest) {
    const auto all = read_res(TALLOWMERE_RES_FILE);
    const Resource* manifest = find(all, 24, 1);  // RT_MANIFEST
    ASSERT_NE(manifest, nullptr);
    // The manifest's bytes are read as text and searched for attribute strings.
    const std::string xml(manifest->data.begin(), manifest->data.end());
    EXPECT_NE(xml.find("name=\"Microsoft.Windows.Common-Controls\""), std::string::npos);
    EXPECT_NE(xml.find("version=\"6.0.0.0\""), std::string::npos);
    EXPECT_NE(xml.find("processorArchitecture=\"*\""), std::string::npos);
    // The manifest must set neither DPI awareness nor an execution level.
    EXPECT_EQ(xml.find("dpiAware"), std::string::npos);
    EXPECT_EQ(xml.find("requestedExecutionLevel"), std::string::npos);
}

}  // namespace
