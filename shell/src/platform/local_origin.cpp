#include "platform/local_origin.hpp"

#include <algorithm>
#include <cctype>

namespace tallowmere::platform {
namespace {

// The length check comes first so std::equal never reads past the end of `b`; bytes go through
// unsigned char because std::tolower requires it.
bool equals_ignoring_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Splits "scheme://authority<rest>"; nothing when the URL has no authority.
std::optional<std::pair<std::string_view, std::string_view>> authority_and_rest(std::string_view url) {
    const auto colon = url.find("://");
    if (colon == std::string_view::npos) return std::nullopt;
    // Any other scheme is turned away here, so both callers get nothing for it.
    if (!equals_ignoring_case(url.substr(0, colon), kLocalScheme)) return std::nullopt;
    const auto after = url.substr(colon + 3);
    const auto end = after.find_first_of("/?#");
    const auto authority = after.substr(0, end);
    const auto rest = end == std::string_view::npos ? std::string_view{} : after.substr(end);
    return std::pair{authority, rest};
}

}  // namespace

bool is_local_origin(std::string_view url) {
    const auto parts = authority_and_rest(url);
    // An authority with a port or user part, such as "localhost:80", differs from kLocalHost and
    // fails.
    return parts && equals_ignoring_case(parts->first, kLocalHost);
}

std::string local_page_address(std::string_view page) {
    while (!page.empty() && page.front() == '/') page.remove_prefix(1);
    if (page == "index.html") page = {};
    return std::string(kLocalOrigin) + "/" + std::string(page);
}

std::optional<std::string> local_request_target(std::string_view url) {
    const auto parts = authority_and_rest(url);
    if (!parts || !equals_ignoring_case(parts->first, kLocalHost)) return std::nullopt;
    std::string target(parts->second);
    // The rest "?x=1" becomes "/?x=1", and an empty rest becomes "/".
    if (target.empty() || target.front() != '/') target.insert(target.begin(), '/');
    return target;
}

}  // namespace tallowmere::platform
