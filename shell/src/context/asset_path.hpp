#pragma once

#include <string>
#include <string_view>

namespace tallowmere {

// "%41" -> "A"; a "%" not followed by two hex digits stays as it is. Any byte may come out.
std::string percent_decode(std::string_view text);

// Request path (with optional query/fragment) -> table key: query and fragment cut, one trailing
// "/" removed, percent-decoded, empty -> "index.html", then "/" + its non-empty segments joined by "/".
std::string asset_key_for_request(std::string_view request_path);

}  // namespace tallowmere
