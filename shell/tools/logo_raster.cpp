/*
 * Turns an SVG logo into square grey RGBA icons. parse_svg_outline finds the root tag's viewBox
 * and the first path by plain text search. It then walks the path data with PathReader and
 * flattens every curve and arc into 24 segments, so each subpath becomes a polygon in view-box
 * units. render_grey_icon scales and centres those polygons inside an 8% margin and scanline-fills
 * them with 8×8 samples per pixel, by the nonzero or even-odd rule. It then blends coverage from a
 * light background to dark ink; the Outline is the only state the two calls share.
 */
#include "logo_raster.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <stdexcept>

namespace tallowmere::tools {
namespace {

// A match counts only at the start of the tag or after whitespace, so "d" is not found inside
// "id". After the name come optional spaces, '=', optional spaces and a single or double quote;
// the value runs to the next identical quote and is returned raw. An unterminated quote stops the
// search, and no match gives an empty string.
std::string attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const bool starts_word = at == 0 || std::isspace(static_cast<unsigned char>(tag[at - 1]));
        std::size_t i = at + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (!starts_word || i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        const std::size_t end = tag.find(tag[i], i + 1);
        if (end == std::string_view::npos) break;
        return std::string(tag.substr(i + 1, end - i - 1));
    }
    return {};
}

// Returns the text from the first "<name" up to the next '>', or empty; the match is a plain
// prefix, so "<svg" also matches a longer tag name beginning with it.
std::string_view element(std::string_view svg, std::string_view name) {
    std::string open_tag = "<";
    open_tag += name;
    const std::size_t at = svg.find(open_tag);
    if (at == std::string_view::npos) return {};
    const std::size_t end = svg.find('>', at);
    return end == std::string_view::npos ? std::string_view{} : svg.substr(at, end - at + 1);
}

// A cursor over path data or viewBox text in which whitespace and commas only separate tokens;
// command() reads without a bounds check, so callers test at_command() first.
class PathReader {
public:
    explicit PathReader(std::string_view d) : d_(d) {}

    void skip() {
        while (i_ < d_.size() && (std::isspace(static_cast<unsigned char>(d_[i_])) || d_[i_] == ',')) ++i_;
    }
    bool at_end() {
        skip();
        return i_ >= d_.size();
    }
    bool at_command() {
        skip();
        // 'e' and 'E' are never taken as commands, since in path data they can only belong to a
        // number's exponent.
        return i_ < d_.size() && std::isalpha(static_cast<unsigned char>(d_[i_])) && d_[i_] != 'e' && d_[i_] != 'E';
    }
    char command() { return d_[i_++]; }
    // Reads an optional sign, digits with at most one dot and an optional exponent, then converts
    // with strtod. A sign or a second dot starts a new number, so "1.5.5" reads as 1.5 then 0.5,
    // and "3-2" reads as 3 then -2. It throws when nothing was consumed.
    double number() {
        skip();
        const std::size_t start = i_;
        if (i_ < d_.size() && (d_[i_] == '+' || d_[i_] == '-')) ++i_;
        bool dot = false;
        while (i_ < d_.size() && (std::isdigit(static_cast<unsigned char>(d_[i_])) || (d_[i_] == '.' && !dot))) {
            dot = dot || d_[i_] == '.';
            ++i_;
        }
        if (i_ < d_.size() && (d_[i_] == 'e' || d_[i_] == 'E')) {
            ++i_;
            if (i_ < d_.size() && (d_[i_] == '+' || d_[i_] == '-')) ++i_;
            while (i_ < d_.size() && std::isdigit(static_cast<unsigned char>(d_[i_]))) ++i_;
        }
        if (i_ == start) throw std::runtime_error("malformed path data near offset " + std::to_string(start));
        return std::strtod(std::string(d_.substr(start, i_ - start)).c_str(), nullptr);
    }
    // Arc flags may be written without separators ("a1 1 0 011 1").
    double flag() {
        skip();
        if (i_ < d_.size() && (d_[i_] == '0' || d_[i_] == '1')) return d_[i_++] - '0';
        throw std::runtime_error("malformed arc flag");
    }

private:
    std::string_view d_;
    std::size_t i_ = 0;
};

// Each curve or arc adds 24 points at t = 1/24 … 1; its start point is already the polygon's last
// point.
constexpr int kCurveSteps = 24;

// Bernstein form of the cubic; at s = 24, t = 1 and u = 0, so the last point is exactly p3.
void cubic(std::vector<Point>& poly, Point p0, Point c1, Point c2, Point p3) {
    for (int s = 1; s <= kCurveSteps; ++s) {
        const double t = static_cast<double>(s) / kCurveSteps, u = 1 - t;
        poly.push_back({u * u * u * p0.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * p3.x,
                        u * u * u * p0.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * p3.y});
    }
}

// The same sampling as cubic, with quadratic weights u², 2ut and t²; the last point is exactly p2.
void quad(std::vector<Point>& poly, Point p0, Point c, Point p2) {
    for (int s = 1; s <= kCurveSteps; ++s) {
        const double t = static_cast<double>(s) / kCurveSteps, u = 1 - t;
        poly.push_back({u * u * p0.x + 2 * u * t * c.x + t * t * p2.x, u * u * p0.y + 2 * u * t * c.y + t * t * p2.y});
    }
}

// Elliptical arc by its end points, converted to its centre form and sampled.
void arc(std::vector<Point>& poly, Point p0, double rx, double ry, double angle, bool large, bool sweep, Point p1) {
    // A zero radius degenerates the arc to a straight line to its end point.
    if (rx == 0 || ry == 0) {
        poly.push_back(p1);
        return;
    }
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    const double phi = angle * std::numbers::pi / 180, cp = std::cos(phi), sp = std::sin(phi);
    const double dx = (p0.x - p1.x) / 2, dy = (p0.y - p1.y) / 2;
    // Half the chord, rotated into the ellipse's axes, gives the start point relative to the chord
    // midpoint.
    const double x1 = cp * dx + sp * dy, y1 = -sp * dx + cp * dy;
    const double lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
    // lambda > 1 means the radii are too small to join both end points, so both are scaled to fit
    // exactly. Example: radius 1 from (0,0) to (4,0) gives x1 = -2 and lambda = 4. The radii
    // become 2, num becomes 0, k becomes 0, and the centre is (2,0).
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // std::max keeps rounding that makes num slightly negative from producing a NaN.
    double k = std::sqrt(std::max(0.0, num / den));
    // Of the two possible centres, the negative root is taken when the large-arc and sweep flags
    // are equal.
    if (large == sweep) k = -k;
    const double cx1 = k * rx * y1 / ry, cy1 = -k * ry * x1 / rx;
    const double cx = cp * cx1 - sp * cy1 + (p0.x + p1.x) / 2, cy = sp * cx1 + cp * cy1 + (p0.y + p1.y) / 2;
    const double t0 = std::atan2((y1 - cy1) / ry, (x1 - cx1) / rx);
    double dt = std::atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx) - t0;
    // dt is made positive for sweep 1 and negative for sweep 0. The centre choice above already
    // makes its magnitude larger or smaller than pi as the large flag asks.
    if (sweep && dt < 0) dt += 2 * std::numbers::pi;
    if (!sweep && dt > 0) dt -= 2 * std::numbers::pi;
    for (int s = 1; s <= kCurveSteps; ++s) {
        const double t = t0 + dt * s / kCurveSteps;
        poly.push_back({cx + rx * std::cos(t) * cp - ry * std::sin(t) * sp, cy + rx * std::cos(t) * sp + ry * std::sin(t) * cp});
    }
}

}  // namespace

Outline parse_svg_outline(std::string_view svg) {
    Outline out;
    const std::string_view root = element(svg, "svg");
    std::string box = attribute(root, "viewBox");
    if (box.empty()) throw std::runtime_error("the drawing has no viewBox");
    {
        PathReader r(box);
        // The view box's min-x and min-y are read and dropped; only width and height set the
        // scale.
        r.number();
        r.number();
        out.width = r.number();
        out.height = r.number();
    }
    const std::string_view path = element(svg, "path");
    const std::string d = attribute(path, "d");
    if (d.empty()) throw std::runtime_error("the drawing has no path");
    // Only the exact value "evenodd" selects the even-odd rule; a missing or other value gives
    // nonzero winding.
    out.even_odd = attribute(path, "fill-rule") == "evenodd";

    PathReader r(d);
    // start is the subpath's first point, restored by Z. last_control is the previous curve's
    // control point, which S and T reflect.
    Point cur{0, 0}, start{0, 0}, last_control{0, 0};
    // cmd stays set across argument groups, so "L 1 2 3 4" draws two lines; prev is the command of
    // the group handled last.
    char cmd = 0, prev = 0;
    std::vector<Point> poly;
    // Polygons with fewer than three points are dropped, so a lone moveto or a single line adds
    // nothing. An unclosed subpath still becomes a polygon at the next M or at the end.
    const auto flush = [&] {
        if (poly.size() > 2) out.polygons.push_back(poly);
        poly.clear();
    };
    while (!r.at_end()) {
        // A number where a command could stand repeats the current command.
        if (r.at_command()) cmd = r.command();
        else if (cmd == 0) throw std::runtime_error("path data must start with a command");
        const bool rel = std::islower(static_cast<unsigned char>(cmd));
        // Relative points are offsets from cur as it is before the segment, because cur changes
        // only after all of a segment's points are read.
        const auto pt = [&] {
            const double x = r.number();
            const double y = r.number();
            return rel ? Point{cur.x + x, cur.y + y} : Point{x, y};
        };
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(cmd)));
        const char pc = static_cast<char>(std::toupper(static_cast<unsigned char>(prev)));
        switch (c) {
            case 'M':
                flush();
                cur = start = pt();
                poly.push_back(cur);
                // Pairs after a moveto are line-tos and stay relative or absolute as the moveto
                // was.
                cmd = rel ? 'l' : 'L';  // further pairs are line-tos
                break;
            case 'L': cur = pt(); poly.push_back(cur); break;
            case 'H': cur.x = (rel ? cur.x : 0) + r.number(); poly.push_back(cur); break;
            case 'V': cur.y = (rel ? cur.y : 0) + r.number(); poly.push_back(cur); break;
            case 'C': {
                const Point c1 = pt(), c2 = pt(), p = pt();
                cubic(poly, cur, c1, c2, p);
                last_control = c2;
                cur = p;
                break;
            }
            case 'S': {
                // Reflects the previous cubic's second control point through cur only after C or
                // S; otherwise the first control point is cur. Example: cur (10,10) and
                // last_control (8,6) give c1 = (12,14).
                const Point c1 = (pc == 'C' || pc == 'S') ? Point{2 * cur.x - last_control.x, 2 * cur.y - last_control.y} : cur;
                const Point c2 = pt(), p = pt();
                cubic(poly, cur, c1, c2, p);
                last_control = c2;
                cur = p;
                break;
            }
            case 'Q': {
                const Point q = pt(), p = pt();
                quad(poly, cur, q, p);
                last_control = q;
                cur = p;
                break;
            }
            case 'T': {
                // Reflects the previous quadratic control point the same way, only after Q or T.
                const Point q = (pc == 'Q' || pc == 'T') ? Point{2 * cur.x - last_control.x, 2 * cur.y - last_control.y} : cur;
                const Point p = pt();
                quad(poly, cur, q, p);
                last_control = q;
                cur = p;
                break;
            }
            case 'A': {
                const double rx = r.number(), ry = r.number(), angle = r.number();
                const bool large = r.flag() != 0, sweep = r.flag() != 0;
                const Point p = pt();
                arc(poly, cur, rx, ry, angle, large, sweep, p);
                cur = p;
                break;
            }
            case 'Z':
                // The closing edge is not added here; the renderer joins each polygon's last point
                // to its first. cur returns to start for the next relative command.
                flush();
                cur = start;
                break;
            default: throw std::runtime_error(std::string("unsupported path command ") + cmd);
        }
        // The moveto case has rewritten cmd to a line-to, so 'M' is stored instead; an S or T
        // right after a moveto then does not reflect a stale control point.
        prev = c == 'M' ? 'M' : cmd;
    }
    flush();
    if (out.polygons.empty()) throw std::runtime_error("the path draws nothing");
    return out;
}

std::vector<std::uint8_t> render_grey_icon(const Outline& outline, int size) {
    constexpr int kSub = 8;             // samples per pixel side
    constexpr double kMargin = 0.08;    // of the icon side, each edge
    constexpr double kInk = 0x38, kBackground = 0xF0;
    // Example: size 32 and a 100×50 view box give a scale of 32 × 0.84 / 100 = 0.2688. The drawing
    // is then 26.88×13.44 pixels, offset by ox 2.56 and oy 9.28.
    const double scale = size * (1 - 2 * kMargin) / std::max(outline.width, outline.height);
    const double ox = (size - outline.width * scale) / 2, oy = (size - outline.height * scale) / 2;

    // Each edge runs top to bottom; dir is +1 if the polygon went downward there and -1 if upward,
    // for the nonzero winding sum.
    struct Edge {
        double x0, y0, x1, y1;
        int dir;
    };
    std::vector<Edge> edges;
    for (const auto& poly : outline.polygons) {
        for (std::size_t i = 0; i < poly.size(); ++i) {
            // The modulo joins the last point back to the first, closing every polygon.
            const Point a = poly[i], b = poly[(i + 1) % poly.size()];
            const Point pa{ox + a.x * scale, oy + a.y * scale}, pb{ox + b.x * scale, oy + b.y * scale};
            // Horizontal edges cross no sample row and would divide by zero in the intersection
            // below.
            if (pa.y == pb.y) continue;
            edges.push_back(pa.y < pb.y ? Edge{pa.x, pa.y, pb.x, pb.y, 1} : Edge{pb.x, pb.y, pa.x, pa.y, -1});
        }
    }

    // Counts covered samples per pixel, from 0 to 64.
    std::vector<int> coverage(static_cast<std::size_t>(size) * size, 0);
    std::vector<std::pair<double, int>> crossings;
    for (int sy = 0; sy < size * kSub; ++sy) {
        const double y = (sy + 0.5) / kSub;
        crossings.clear();
        for (const Edge& e : edges) {
            // The half-open interval [y0, y1) counts a row through a vertex shared by two edges
            // once.
            if (y < e.y0 || y >= e.y1) continue;
            crossings.emplace_back(e.x0 + (y - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0), e.dir);
        }
        std::sort(crossings.begin(), crossings.end());
        int winding = 0;
        for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
            // Even-odd counts every crossing, while nonzero adds each edge's direction. The span
            // up to the next crossing is filled when the count after this crossing is inside.
            winding += outline.even_odd ? 1 : crossings[i].second;
            const bool inside = outline.even_odd ? (winding % 2 != 0) : winding != 0;
            if (!inside) continue;
            // Samples whose centres lie between the two crossings.
            const int from = std::max(0, static_cast<int>(std::ceil(crossings[i].first * kSub - 0.5)));
            const int to = std::min(size * kSub - 1, static_cast<int>(std::floor(crossings[i + 1].first * kSub - 0.5)));
            for (int sx = from; sx <= to; ++sx) ++coverage[static_cast<std::size_t>(sy / kSub) * size + sx / kSub];
        }
    }

    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
    for (std::size_t p = 0; p < coverage.size(); ++p) {
        const double a = coverage[p] / double(kSub * kSub);
        // Blends from 240 down to 56 by coverage: an empty pixel is 240, a full one 56, and 32 of
        // 64 samples give 148.
        const auto grey = static_cast<std::uint8_t>(std::lround(kBackground + (kInk - kBackground) * a));
        rgba[4 * p] = rgba[4 * p + 1] = rgba[4 * p + 2] = grey;
        rgba[4 * p + 3] = 255;
    }
    return rgba;
}

}  // namespace tallowmere::tools
