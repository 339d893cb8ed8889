#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace tallowmere::bench {

// Section name -> size in bytes of a 64-bit little-endian ELF file; empty if it is not one
// or its section headers were stripped.
std::map<std::string, std::uint64_t> elf_section_sizes(const std::string& path);

}  // namespace tallowmere::bench
