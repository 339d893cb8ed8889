/*
 * Answers one local-origin request from the embedded asset set. The path becomes a table key, up
 * to four candidate keys are tried in order, and the first hit is Brotli-decoded and labelled with
 * a content type. A miss on every candidate, or a stream that does not decode, gives a 500
 * plain-text response instead of an exception.
 */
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

AssetLookup find_asset_for_request(const EmbeddedAssetSet& assets, std::string_view request_path) {
    const std::string key = asset_key_for_request(request_path);
    // For key "/docs" the candidates are "/docs", "/docs.html", "/docs/index.html" and
    // "/index.html". An unknown path therefore ends on the index page with fallbacks = 3.
    const std::array<std::string, 4> candidates{key, key + ".html", key + "/index.html", "/index.html"};
    const EmbeddedAssetTable& table = assets.table();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (const EmbeddedAsset* asset = table.find(candidates[i]); asset != nullptr)
            return {asset, static_cast<int>(i)};
    }
    return {nullptr, static_cast<int>(candidates.size())};
}

AssetResponse respond_to_asset_request(const EmbeddedAssetSet& assets, std::string_view request_path) {
    const auto [asset, fallbacks] = find_asset_for_request(assets, request_path);
    if (asset == nullptr)
        return failure("asset not found: " + asset_key_for_request(request_path) +
                       " (and no /index.html to fall back to)");
    auto bytes = brotli_decode(asset->data, asset->decoded_size_hint);
    if (!bytes) return failure("asset " + std::string(asset->path) + " could not be decompressed");
    return AssetResponse{200, std::string(choose_content_type(asset->path, *bytes)), std::move(*bytes), asset->path,
                         fallbacks};
}

}  // namespace tallowmere
