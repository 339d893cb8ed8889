#include "platform/navigation_policy.hpp"

#include <algorithm>
#include <cctype>

#include "context/asset_response.hpp"
#include "platform/local_origin.hpp"

namespace tallowmere::platform {
namespace {

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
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

// Data addresses and blob addresses of the page's own origin: what its download links carry.
bool is_download_address(std::string_view url) {
    if (starts_with_ignoring_case(url, "data:")) return true;
    // A blob address carries the origin that made it: only the page's own.
    return starts_with_ignoring_case(url, "blob:") && is_local_origin(url.substr(5));
}

bool ends_with_ignoring_case(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && starts_with_ignoring_case(text.substr(text.size() - suffix.size()), suffix);
}

}  // namespace

bool may_navigate_to(std::string_view url) {
    return is_local_origin(url) || is_inline_frame(url) || is_download_address(url);
}

bool may_show_as_page(std::string_view url, const EmbeddedAssetSet& assets) {
    const auto target = local_request_target(url);
    if (!target) return false;
    const EmbeddedAsset* answer = find_asset_for_request(assets, *target).asset;
    return answer != nullptr && ends_with_ignoring_case(answer->path, ".html");
}

bool may_offer_menu_action(MenuAction action, std::string_view url, const EmbeddedAssetSet& assets) {
    switch (action) {
        case MenuAction::Open:
            return may_show_as_page(url, assets);
        case MenuAction::OpenInNewWindow:
            return false;
        case MenuAction::Download:
            return may_save_download(url);
    }
    return false;
}

bool may_save_download(std::string_view url) { return is_download_address(url); }

}  // namespace tallowmere::platform
