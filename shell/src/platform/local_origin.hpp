#pragma once
// The shell's local application origin: a custom scheme the webview treats as secure.
#include <optional>
#include <string>
#include <string_view>

namespace tallowmere::platform {

inline constexpr std::string_view kLocalScheme = "tallowmere";
inline constexpr std::string_view kLocalHost = "localhost";
inline constexpr std::string_view kLocalOrigin = "tallowmere://localhost";
// The address a window opens for its configured page of the local origin: "index.html" (or
// no page) is the origin's root "/", which is answered with "index.html"; any other page is
// taken as a path below the root.
std::string local_page_address(std::string_view page);

// True when `url` (a full URL or a bare origin) belongs to the local origin exactly:
// same scheme and host, no port, no user part.
bool is_local_origin(std::string_view url);

// What follows the origin in a local URL (path, query and fragment, starting with "/"),
// or nothing when the URL is not of the local origin.
std::optional<std::string> local_request_target(std::string_view url);

}  // namespace tallowmere::platform
