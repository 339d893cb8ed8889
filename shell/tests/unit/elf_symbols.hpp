#pragma once
// The dynamic symbols of a 64-bit little-endian ELF file, as the loader sees them.
#include <filesystem>
#include <set>
#include <string>

namespace tallowmere {

// Names in the file's dynamic symbol table (what it imports and exports); empty if the file is
// no such ELF file or has no dynamic symbols.
std::set<std::string> elf_dynamic_symbols(const std::filesystem::path& file);

}  // namespace tallowmere
