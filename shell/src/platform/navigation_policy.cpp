#include "platform/navigation_policy.hpp"

#include <algorithm>
#include <cctype>

#include "platform/local_origin.hpp"

namespace tallowmere::platform {
namespace {

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
               return p == std::tolower(static_cast<unsigned char>(t));
           });
}

// The page of an inline frame ("about:srcdoc"), with or without a query or fragment. A frame
// sent to "about:blank" keeps the empty page it already has, so that one is refused too.
bool is_inline_frame(std::string_view url) {
    constexpr std::string_view page = "about:srcdoc";
    return starts_with_ignoring_case(url, page) &&
           (url.size() == page.size() || url[page.size()] == '?' || url[page.size()] == '#');
}

}  // namespace

bool may_navigate_to(std::string_view url) {
    if (is_local_origin(url) || is_inline_frame(url)) return true;
    if (starts_with_ignoring_case(url, "data:")) return true;
    // A blob address carries the origin that made it: only the page's own.
    if (starts_with_ignoring_case(url, "blob:")) return is_local_origin(url.substr(5));
    return false;
}

bool may_show_as_page(std::string_view url) { return is_local_origin(url); }

}  // namespace tallowmere::platform
