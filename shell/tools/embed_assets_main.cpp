// Build-time generator: web build folder -> C++ constant data of the embedded asset set.
//   tallowmere-embed-assets <dist> <out.cpp> <out.hpp> <symbol>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <thread>

#include "asset_bundle.hpp"
#include "replace_file.hpp"

namespace fs = std::filesystem;
using tallowmere::tools::write_file_replacing;

// Exit status 2 means a wrong argument count, 1 means an exception while reading, compressing or
// writing, and 0 means success; the last argument names the symbol in both generated files.
int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <dist> <out.cpp> <out.hpp> <symbol>\n", argv[0]);
        return 2;
    }
    try {
        const fs::path dist = argv[1];
        if (!fs::is_directory(dist)) throw std::runtime_error("not a folder: " + dist.string());
        // hardware_concurrency may report 0 when it cannot tell, so std::max keeps at least one
        // compression job.
        const unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
        const auto bundle = tallowmere::tools::read_bundle(dist, jobs);
        const fs::path cpp = argv[2];
        const fs::path hpp = argv[3];
        // Only the source file's parent folder is created; a header path in a missing folder makes
        // write_file_replacing throw, so the run exits with 1.
        fs::create_directories(cpp.parent_path());
        write_file_replacing(hpp, tallowmere::tools::emit_header(argv[4]));
        write_file_replacing(cpp, tallowmere::tools::emit_source(bundle, argv[4], hpp.filename().string()));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tallowmere-embed-assets: %s\n", e.what());
        return 1;
    }
}
