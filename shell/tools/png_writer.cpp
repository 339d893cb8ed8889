/*
 * Encodes RGBA pixels as a minimal PNG and packs PNG images into an icon file. encode_png_rgba
 * prefixes each scanline with a filter byte and deflates the rows with zlib's compress2. It then
 * writes the IHDR, IDAT and IEND chunks through chunk. encode_ico writes a little-endian directory
 * and then the PNG blobs in the same order, with offsets computed to match.
 */
#include "png_writer.hpp"

#include <zlib.h>

#include <stdexcept>
#include <string_view>

namespace tallowmere::tools {
namespace {

void put32be(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

// Only the low 16 bits of v are written.
void put16le(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32le(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16le(out, v & 0xffff);
    put16le(out, v >> 16);
}

// The CRC-32 covers the type and data but not the length, so it starts after the length field.
void chunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& data) {
    put32be(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    put32be(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::vector<std::uint8_t> encode_png_rgba(const std::vector<std::uint8_t>& rgba, int width, int height) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // Exactly width × height × 4 bytes are required; 16×16 needs 1024.
    if (rgba.size() != row * static_cast<std::size_t>(height)) throw std::runtime_error("pixel count mismatch");
    std::vector<std::uint8_t> raw;
    raw.reserve((row + 1) * height);
    for (int y = 0; y < height; ++y) {
        // Filter type 0 keeps each row's bytes as they are, so raw holds (row + 1) × height bytes.
        raw.push_back(0);  // filter: none
        raw.insert(raw.end(), rgba.begin() + static_cast<std::ptrdiff_t>(row * y),
                   rgba.begin() + static_cast<std::ptrdiff_t>(row * (y + 1)));
    }
    // compressBound gives the worst-case size, and compress2 updates packed_size to the real
    // length.
    uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packed_size);
    if (compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) {
        throw std::runtime_error("zlib compression failed");
    }
    packed.resize(packed_size);

    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    put32be(header, static_cast<std::uint32_t>(width));
    put32be(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter method, no interlace
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", packed);
    chunk(out, "IEND", {});
    return out;
}

std::vector<std::uint8_t> encode_ico(const std::vector<IconImage>& images) {
    std::vector<std::uint8_t> out;
    put16le(out, 0);
    put16le(out, 1);
    put16le(out, static_cast<std::uint32_t>(images.size()));
    // The first image follows the 6-byte header and one 16-byte entry per image; six images start
    // at offset 102.
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (const IconImage& image : images) {
        // A stored width or height of 0 means 256.
        out.push_back(static_cast<std::uint8_t>(image.size >= 256 ? 0 : image.size));
        out.push_back(static_cast<std::uint8_t>(image.size >= 256 ? 0 : image.size));
        out.push_back(0);  // no palette
        out.push_back(0);
        put16le(out, 1);   // planes
        put16le(out, 32);  // bits per pixel
        put32le(out, static_cast<std::uint32_t>(image.png.size()));
        put32le(out, offset);
        offset += static_cast<std::uint32_t>(image.png.size());
    }
    // The images follow in directory order, so each recorded offset points at its own PNG.
    for (const IconImage& image : images) out.insert(out.end(), image.png.begin(), image.png.end());
    return out;
}

}  // namespace tallowmere::tools
