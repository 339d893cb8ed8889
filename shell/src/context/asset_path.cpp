/*
 * Turns a request path into the key looked up in the embedded asset table. percent_decode undoes
 * %XX escapes byte by byte, and asset_key_for_request cuts off the query and fragment, decodes
 * what is left, and normalises the slashes.
 */
#include "context/asset_path.hpp"

namespace tallowmere {
namespace {

int hex_value(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string percent_decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '%' with fewer than two characters after it, or followed by a non-hex digit, is copied
        // through as it stands.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = hex_value(text[i + 1]);
            const int lo = hex_value(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

std::string asset_key_for_request(std::string_view request_path) {
    std::string_view path = request_path.substr(0, request_path.find_first_of("?#"));
    if (!path.empty() && path.back() == '/') path.remove_suffix(1);
    std::string decoded = percent_decode(path);
    if (decoded.empty()) decoded = "index.html";
    // The key is "/" and the path's non-empty segments joined with "/".
    std::string key;
    key.reserve(decoded.size() + 1);
    std::size_t start = 0;
    // The `<=` lets the final segment, which has no '/' after it, be handled. For "a//b" the
    // segments are "a", "" and "b", so the key is "/a/b" with the empty one dropped.
    while (start <= decoded.size()) {
        std::size_t end = decoded.find('/', start);
        if (end == std::string::npos) end = decoded.size();
        if (end > start) {
            key.push_back('/');
            key.append(decoded, start, end - start);
        }
        start = end + 1;
    }
    if (key.empty()) key.push_back('/');
    return key;
}

}  // namespace tallowmere
