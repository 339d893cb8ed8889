/*
 * Reads the whole file into memory, checks the header of a 64-bit little-endian ELF file, then
 * walks the section header table for dynamic symbol sections and takes each symbol's name from the
 * string table that the section links to. Every field is read by byte offset through le, and each
 * offset is checked against the buffer before use. A file that fails the header checks gives an
 * empty set; a section that fails its own checks is skipped while the names from other sections
 * are kept.
 */
#include "elf_symbols.hpp"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace tallowmere {
namespace {

// The section type value that marks a dynamic symbol table.
constexpr std::uint32_t kDynamicSymbols = 11;  // SHT_DYNSYM

// Reads n bytes little-endian; each byte goes through unsigned char first so that bytes of 0x80 or
// more do not sign-extend into the higher bits.
std::uint64_t le(const std::vector<char>& b, std::uint64_t at, int n) {
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i) v |= std::uint64_t{static_cast<unsigned char>(b[at + i])} << (8 * i);
    return v;
}

}  // namespace

std::set<std::string> elf_dynamic_symbols(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::set<std::string> names;
    // 64 bytes is the size of an ELF64 file header; byte 4 equal to 2 means 64-bit and byte 5
    // equal to 1 means little-endian.
    if (b.size() < 64 ||
        std::memcmp(b.data(),
                    "\x7f"
                    "ELF",
                    4) != 0 ||
        b[4] != 2 || b[5] != 1)
        return names;
    // The section header table's offset, entry size and entry count, at their ELF64 header
    // offsets.
    const std::uint64_t shoff = le(b, 0x28, 8), shentsize = le(b, 0x3a, 2), shnum = le(b, 0x3c, 2);
    // The whole section header table must lie inside the file. An entry size of at least 0x40
    // keeps every field read from a header, up to the 8 bytes at 0x38, inside that entry.
    if (shoff == 0 || shentsize < 0x40 || shoff + shnum * shentsize > b.size()) return names;
    const auto header = [&](std::uint64_t i) { return shoff + i * shentsize; };
    for (std::uint64_t i = 0; i < shnum; ++i) {
        const auto h = header(i);
        if (le(b, h + 0x04, 4) != kDynamicSymbols) continue;
        // The section's type, offset, size, linked section and entry size are read at their ELF64
        // section header offsets.
        const std::uint64_t offset = le(b, h + 0x18, 8), size = le(b, h + 0x20, 8);
        const std::uint64_t link = le(b, h + 0x28, 4), entry = le(b, h + 0x38, 8);
        // The linked section index must exist, and entries must be at least the 24 bytes of an
        // ELF64 symbol; only the 4-byte name offset at the start of each entry is read.
        if (link >= shnum || entry < 24 || offset + size > b.size()) continue;
        const std::uint64_t strings = le(b, header(link) + 0x18, 8);
        const std::uint64_t strings_size = le(b, header(link) + 0x20, 8);
        if (strings + strings_size > b.size()) continue;
        // Steps one entry at a time, and a trailing partial entry is left out.
        for (std::uint64_t at = offset; at + entry <= offset + size; at += entry) {
            const std::uint64_t name = le(b, at, 4);
            // A name offset of 0 is the empty name, and an offset past the string table is
            // skipped.
            if (name == 0 || name >= strings_size) continue;
            const char* text = b.data() + strings + name;
            // strnlen stops at the end of the string table even if the name has no terminating
            // NUL; the set drops duplicate names.
            names.emplace(text, strnlen(text, strings_size - name));
        }
    }
    return names;
}

}  // namespace tallowmere
