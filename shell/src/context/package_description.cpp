/*
 * Parses "MAJOR.MINOR.PATCH[-pre][+build]". Build metadata is split off at the first '+', then the
 * pre-release at the first '-' of what remains, and the core must hold three dot-separated
 * numbers.
 */
#include "context/package_description.hpp"

#include <charconv>

namespace tallowmere {
namespace {

// One numeric identifier: digits only, no leading zero unless it is "0".
std::optional<std::uint64_t> parse_number(std::string_view text) {
    // Leading zeros are rejected, so "01" fails while "0" passes. from_chars also fails on values
    // beyond 64 bits.
    if (text.empty() || (text.size() > 1 && text.front() == '0')) return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool valid_identifiers(std::string_view text) {
    if (text.empty()) return false;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '.') {
            // An empty identifier, caused by a leading, trailing or doubled '.', fails the whole
            // text.
            if (i == start) return false;
            start = i + 1;
            continue;
        }
        const char c = text[i];
        const bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

std::optional<SemanticVersion> parse_semantic_version(std::string_view text) {
    SemanticVersion v;
    if (const std::size_t plus = text.find('+'); plus != std::string_view::npos) {
        v.build = std::string(text.substr(plus + 1));
        if (!valid_identifiers(v.build)) return std::nullopt;
        text = text.substr(0, plus);
    }
    // Because the '+' part was cut off first, a '-' inside build metadata, as in "1.0.0+b-1",
    // never starts a pre-release.
    if (const std::size_t dash = text.find('-'); dash != std::string_view::npos) {
        v.pre_release = std::string(text.substr(dash + 1));
        if (!valid_identifiers(v.pre_release)) return std::nullopt;
        text = text.substr(0, dash);
    }
    const std::size_t first = text.find('.');
    const std::size_t second = first == std::string_view::npos ? first : text.find('.', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const auto major = parse_number(text.substr(0, first));
    const auto minor = parse_number(text.substr(first + 1, second - first - 1));
    const auto patch = parse_number(text.substr(second + 1));
    if (!major || !minor || !patch) return std::nullopt;
    v.major = *major;
    v.minor = *minor;
    v.patch = *patch;
    return v;
}

}  // namespace tallowmere
