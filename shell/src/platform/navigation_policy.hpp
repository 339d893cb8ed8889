#pragma once
// Where the window's webview may go: it never leaves the local application origin.
#include <string_view>

namespace tallowmere::platform {

// Whether any frame of the webview may start loading `url`: pages of the local origin, inline
// frames ("about:srcdoc"), and the data and local blob addresses that the page's
// download links use. Everything else (outside sites, files dropped on the window, other
// schemes) is refused before anything is fetched.
bool may_navigate_to(std::string_view url);

// Whether the top-level page may show the answer from `url`: only the local origin. A data or blob address that is not a download ends here, so the application's
// page stays.
bool may_show_as_page(std::string_view url);

}  // namespace tallowmere::platform
