#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tallowmere::tools {

struct Point {
    double x;
    double y;
};

// The outline of a drawing: closed polygons in view-box units.
struct Outline {
    double width = 0;
    double height = 0;
    bool even_odd = false;
    std::vector<std::vector<Point>> polygons;
};

// Reads the view box and the first path of an SVG text (M L H V C S Q T A Z, absolute and relative).
// Throws std::runtime_error when either is missing or the path data is malformed.
Outline parse_svg_outline(std::string_view svg);

// Square grey RGBA image, fully opaque: the drawing centred on a light background.
std::vector<std::uint8_t> render_grey_icon(const Outline& outline, int size);

}  // namespace tallowmere::tools
