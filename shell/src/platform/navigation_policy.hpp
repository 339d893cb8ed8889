#pragma once
// Where the window's webview may go: it never leaves the application's own pages.
#include <string_view>

#include "context/embedded_assets.hpp"

namespace tallowmere::platform {

// Whether any frame of the webview may start loading `url`: addresses of the local origin,
// inline frames ("about:srcdoc"), and the data and local blob addresses that the page's
// download links use. Everything else (outside sites, files dropped on the window, other
// schemes) is refused before anything is fetched.
bool may_navigate_to(std::string_view url);

// Whether the top-level document may be the answer from `url`: only a page of the application,
// that is a local address the shell answers with one of the build's HTML pages (the root and
// the page's routes). The build's scripts, worker, manifests and images are files for the page,
// never the page; nor is a data or blob address that is not a download.
bool may_show_as_page(std::string_view url, const EmbeddedAssetSet& assets);

// What the webview's context menu can do with the address of what it was opened on: a link, an
// image, a video or a sound.
enum class MenuAction { Open, OpenInNewWindow, Download };

// Whether the context menu may offer `action` for `url`: only what the window itself would do.
// The window opens no other window, opens only the application's pages, and saves only what the
// page itself saves (its download links, its own blob and data addresses), never a file fetched
// from its address.
bool may_offer_menu_action(MenuAction action, std::string_view url, const EmbeddedAssetSet& assets);

// Whether a download of `url` may be saved: only what the page's own download links carry.
bool may_save_download(std::string_view url);

}  // namespace tallowmere::platform
