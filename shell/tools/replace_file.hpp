#pragma once
// Writing a generated file whole or not at all.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tallowmere::tools {

// Writes through a temporary file and renames it into place, so a failed run never leaves half a
// file behind for the next build to pick up. Bytes: a contiguous range of 1-byte elements.
template <typename Bytes>
void write_file_replacing(const std::filesystem::path& path, const Bytes& bytes) {
    static_assert(sizeof(*std::data(bytes)) == 1);
    const std::filesystem::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(std::data(bytes)), static_cast<std::streamsize>(std::size(bytes)));
        if (!out) throw std::runtime_error("cannot write " + temp.string());
    }
    std::filesystem::rename(temp, path);
}

}  // namespace tallowmere::tools
