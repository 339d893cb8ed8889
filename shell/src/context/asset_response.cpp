#include "context/asset_response.hpp"

#include <array>

#include "context/asset_path.hpp"
#include "context/brotli_stream.hpp"
#include "context/content_type.hpp"

namespace tallowmere {
namespace {

AssetResponse failure(std::string text) {
    AssetResponse r{500, "text/plain", {}, {}, 0};
    r.body.assign(text.begin(), text.end());
    return r;
}

}  // namespace

AssetResponse respond_to_asset_request(const EmbeddedAssetSet& assets, std::string_view request_path) {
    const std::string key = asset_key_for_request(request_path);
    const std::array<std::string, 4> candidates{key, key + ".html", key + "/index.html", "/index.html"};

    const EmbeddedAssetTable& table = assets.table();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const EmbeddedAsset* asset = table.find(candidates[i]);
        if (asset == nullptr) continue;
        auto bytes = brotli_decode(asset->data, asset->decoded_size_hint);
        if (!bytes) return failure("asset " + std::string(asset->path) + " could not be decompressed");
        AssetResponse r{200, std::string(choose_content_type(asset->path, *bytes)), std::move(*bytes), asset->path,
                        static_cast<int>(i)};
        return r;
    }
    return failure("asset not found: " + key + " (and no /index.html to fall back to)");
}

}  // namespace tallowmere
