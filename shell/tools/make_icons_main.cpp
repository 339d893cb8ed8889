// Build-time generator of the bundle icons and the default window icon pixels, all from one drawing.
//   tallowmere-make-icons <logo.svg> <icons-dir> <window_icon_pixels.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "logo_raster.hpp"
#include "png_writer.hpp"
#include "replace_file.hpp"

namespace fs = std::filesystem;
using tallowmere::tools::IconImage;
using tallowmere::tools::write_file_replacing;

namespace {

std::string pixels_header(const std::vector<std::uint8_t>& rgba, int size) {
    std::ostringstream out;
    out << "// Generated from the logo drawing; do not edit.\n#pragma once\n\n#include <cstdint>\n\n"
        << "namespace tallowmere::generated {\n"
        << "inline constexpr int kWindowIconWidth = " << size << ";\n"
        << "inline constexpr int kWindowIconHeight = " << size << ";\n"
        << "inline constexpr std::uint8_t kWindowIconRgba[" << rgba.size() << "] = {";
    for (std::size_t i = 0; i < rgba.size(); ++i) {
        if (i % 16 == 0) out << "\n   ";
        out << ' ' << static_cast<int>(rgba[i]) << ',';
    }
    out << "\n};\n}  // namespace tallowmere::generated\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <logo.svg> <icons-dir> <pixels.hpp>\n", argv[0]);
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
        const std::string svg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const auto outline = tallowmere::tools::parse_svg_outline(svg);

        const fs::path dir = argv[2];
        fs::create_directories(dir);
        std::map<int, std::vector<std::uint8_t>> png;
        std::map<int, std::vector<std::uint8_t>> pixels;
        for (int size : {16, 24, 32, 48, 64, 96, 128, 256, 512}) {
            pixels[size] = tallowmere::tools::render_grey_icon(outline, size);
            png[size] = tallowmere::tools::encode_png_rgba(pixels[size], size, size);
            write_file_replacing(dir / (std::to_string(size) + "x" + std::to_string(size) + ".png"), png[size]);
        }
        write_file_replacing(dir / "128x128@2x.png", png[256]);
        write_file_replacing(dir / "icon.png", png[512]);
        std::vector<IconImage> ico;
        for (int size : {16, 32, 48, 64, 128, 256}) ico.push_back({size, png[size]});
        write_file_replacing(dir / "icon.ico", tallowmere::tools::encode_ico(ico));

        const std::string header = pixels_header(pixels[16], 16);
        write_file_replacing(argv[3], header);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tallowmere-make-icons: %s\n", e.what());
        return 1;
    }
}
