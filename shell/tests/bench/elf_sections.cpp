/*
 * Reads the whole file and checks the ELF magic, 64-bit class and little-endian bytes. It then
 * reads the section-header table and sums each section's size under its name from the section-name
 * table. A failed check gives an empty map.
 */
#include "elf_sections.hpp"

#include <cstring>
#include <fstream>
#include <vector>

namespace tallowmere::bench {
namespace {

// Builds an n-byte little-endian value: bytes 0x34 0x12 with n = 2 give 0x1234. The unsigned char
// cast stops bytes of 0x80 and above from sign-extending.
std::uint64_t le(const std::vector<char>& b, std::size_t at, int n) {
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i) v |= std::uint64_t{static_cast<unsigned char>(b[at + i])} << (8 * i);
    return v;
}

}  // namespace

std::map<std::string, std::uint64_t> elf_section_sizes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::map<std::string, std::uint64_t> out;
    if (b.size() < 64 ||
        std::memcmp(b.data(),
                    "\x7f"
                    "ELF",
                    4) != 0 ||
        b[4] != 2 || b[5] != 1)
        return out;
    // ELF64 header fields: section-header table offset, entry size, entry count and the index of
    // the section-name table.
    const std::uint64_t shoff = le(b, 0x28, 8);
    const std::uint64_t shentsize = le(b, 0x3a, 2), shnum = le(b, 0x3c, 2), shstrndx = le(b, 0x3e, 2);
    if (shoff == 0 || shoff + shnum * shentsize > b.size() || shstrndx >= shnum) return out;
    // Offset 0x18 of a section header holds that section's file offset, here the start of the name
    // strings.
    const std::uint64_t names = le(b, shoff + shstrndx * shentsize + 0x18, 8);
    for (std::uint64_t i = 0; i < shnum; ++i) {
        const std::size_t h = shoff + i * shentsize;
        const std::uint64_t name = le(b, h, 4), size = le(b, h + 0x20, 8);
        if (names + name >= b.size()) continue;
        // Names are read up to their NUL. Repeated names add up under one key.
        out[std::string(b.data() + names + name)] += size;
    }
    return out;
}

}  // namespace tallowmere::bench
