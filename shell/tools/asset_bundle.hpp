#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tallowmere::tools {

struct BundleFile {
    std::string key;         // "/" + path relative to the dist folder, "/" separated
    std::size_t stream = 0;  // index into Bundle::streams
};

struct Bundle {
    std::vector<BundleFile> files;                    // sorted by key (bytes)
    std::vector<std::vector<std::uint8_t>> contents;  // distinct contents, by first key
    std::vector<std::vector<std::uint8_t>> streams;   // Brotli stream of each content
};

struct PerfectHash {
    std::uint64_t key = 0;
    std::vector<std::uint32_t> d1;
    std::vector<std::uint32_t> d2;
    std::vector<std::size_t> slots;  // slot -> index into the key list
};

// Reads every regular file below `dist` and compresses each distinct content once.
Bundle read_bundle(const std::filesystem::path& dist, unsigned jobs);

// Groups of equal contents keep one stream; keys sorted; compression in parallel.
Bundle make_bundle(std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files, unsigned jobs);

// Keyed SipHash-1-3 with displacement pairs, about five keys a bucket. Deterministic.
PerfectHash build_perfect_hash(const std::vector<std::string>& keys);

// Script paths ordered as the script-hash list wants: ASCII upper case compared bytewise.
bool script_order_less(const std::string& a, const std::string& b);

// The generated C++ source and header declaring `symbol` in tallowmere::embedded.
std::string emit_source(const Bundle& bundle, const std::string& symbol, const std::string& header_name);
std::string emit_header(const std::string& symbol);

}  // namespace tallowmere::tools
