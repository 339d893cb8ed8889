/*
 * Decodes a PNG into tightly packed 8-bit RGBA rows for the icon tests to compare against. It
 * walks the chunks after the signature, takes the size from IHDR and accepts only 8-bit RGBA
 * without interlacing, joins all IDAT data into one zlib stream, inflates it, then undoes each
 * row's filter. A bad signature, a truncated chunk, a wrong inflated size or an unknown filter
 * gives nullopt.
 */
#include "png_reader.hpp"

#include <zlib.h>

#include <cstdlib>
#include <cstring>

namespace tallowmere::testing {
namespace {

// Reads a big-endian 32-bit value, the byte order of PNG lengths and sizes.
std::uint32_t be32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Picks whichever of left a, up b and upper-left c is nearest to a + b - c, ties going to a, then
// b.
int paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
}

}  // namespace

std::optional<DecodedImage> decode_png_rgba(std::span<const std::uint8_t> png) {
    static constexpr std::uint8_t kMagic[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (png.size() < 8 || std::memcmp(png.data(), kMagic, 8) != 0) return std::nullopt;
    DecodedImage image{0, 0, {}};
    std::vector<std::uint8_t> packed;
    // A chunk is a 4-byte length, 4-byte type, its data and a 4-byte CRC, hence 12 bytes beyond
    // the data; the CRC is not read and chunks other than IHDR and IDAT are skipped.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t len = be32(png.data() + at);
        if (at + 12 + len > png.size()) return std::nullopt;
        const std::uint8_t* type = png.data() + at + 4;
        const std::uint8_t* data = type + 4;
        if (std::memcmp(type, "IHDR", 4) == 0) {
            image.width = static_cast<int>(be32(data));
            image.height = static_cast<int>(be32(data + 4));
            // Byte 8 is bit depth, byte 9 colour type, where 6 is RGBA, and byte 12 the interlace
            // method.
            if (data[8] != 8 || data[9] != 6 || data[12] != 0) return std::nullopt;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            packed.insert(packed.end(), data, data + len);
        }
        at += 12 + len;
    }
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    // Each inflated row is one filter byte followed by width * 4 pixel bytes, so a 16-wide,
    // 16-high image inflates to 16 * (64 + 1) = 1040 bytes.
    std::vector<std::uint8_t> raw((row + 1) * image.height);
    uLongf raw_size = static_cast<uLongf>(raw.size());
    // The inflated size must match exactly, so both short and extra data are rejected.
    if (uncompress(raw.data(), &raw_size, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        raw_size != raw.size()) {
        return std::nullopt;
    }
    image.rgba.resize(row * image.height);
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t filter = raw[y * (row + 1)];
        const std::uint8_t* in = &raw[y * (row + 1) + 1];
        std::uint8_t* out = &image.rgba[y * row];
        // Filters read bytes already decoded: a is the same channel one pixel left, b the byte
        // above, c the one above-left, each 0 past an edge.
        const std::uint8_t* up = y > 0 ? out - row : nullptr;
        for (std::size_t x = 0; x < row; ++x) {
            const int a = x >= 4 ? out[x - 4] : 0, b = up ? up[x] : 0, c = (up && x >= 4) ? up[x - 4] : 0;
            int v = in[x];
            switch (filter) {
                case 0:
                    break;
                case 1:
                    v += a;
                    break;
                case 2:
                    v += b;
                    break;
                case 3:
                    // The average filter adds the floor of the mean of left and up.
                    v += (a + b) / 2;
                    break;
                case 4:
                    v += paeth(a, b, c);
                    break;
                default:
                    return std::nullopt;
            }
            // Narrowing to uint8_t gives the modulo-256 sum the filters are defined with.
            out[x] = static_cast<std::uint8_t>(v);
        }
    }
    return image;
}

}  // namespace tallowmere::testing
