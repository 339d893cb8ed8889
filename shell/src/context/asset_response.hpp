#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "context/embedded_assets.hpp"

namespace tallowmere {

struct AssetResponse {
    int status;
    std::string content_type;
    std::vector<std::uint8_t> body;
    // Key of the file that was served (empty on failure); points into the constant table.
    std::string_view served_key;
    // Number of lookups that missed before the hit (0 = exact key).
    int fallbacks;
};

// The file a request of the local origin is answered with, found as `respond_to_asset_request`
// finds it, without decoding it; `asset` is nullptr when not even "/index.html" exists.
struct AssetLookup {
    const EmbeddedAsset* asset;
    int fallbacks;  // lookups that missed before the hit
};
AssetLookup find_asset_for_request(const EmbeddedAssetSet& assets, std::string_view request_path);

// Answers one request of the local origin from the asset set. `request_path` is the URI path,
// possibly followed by a query and/or fragment, which are cut off here. Never throws for any input.
AssetResponse respond_to_asset_request(const EmbeddedAssetSet& assets, std::string_view request_path);

}  // namespace tallowmere
