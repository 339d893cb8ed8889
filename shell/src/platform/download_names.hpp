#pragma once
// Where a download the page asks for is written: a plain file name of the user's download
// folder that no earlier file holds. The page's suggested name is outside input.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tallowmere::platform {

// Longest file name handed out, in bytes: room is left for a copy number and for the
// partial-download suffix the webview adds while it writes.
inline constexpr std::size_t kMaxDownloadNameBytes = 200;
// Copies of one name tried before a download is given up.
inline constexpr int kMaxDownloadCopies = 9999;

// A file name made from the page's suggestion that stays inside the folder: path separators
// and control characters become "_", leading dots and spaces (hidden files, "." and "..") and
// trailing ones go, an overlong name is cut (keeping a short extension) on a character
// boundary, and an empty result becomes "download".
std::string safe_download_name(std::string_view suggested);

// `name` when `taken` says it is free, else the first free of "stem (2).ext", "stem (3).ext"...;
// nothing when every copy up to kMaxDownloadCopies is taken.
std::optional<std::string> free_download_name(const std::string& name,
                                              const std::function<bool(const std::string&)>& taken);

}  // namespace tallowmere::platform
