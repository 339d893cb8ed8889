// libFuzzer target: any request path is answered from the table and nothing else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "context/asset_response.hpp"
#include "tallowmere_fixture_basic_assets.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const tallowmere::EmbeddedAssetSet assets(tallowmere::embedded::application_assets);
    const std::string_view path(reinterpret_cast<const char*>(data), size);
    const tallowmere::AssetResponse r = tallowmere::respond_to_asset_request(assets, path);
    // The fixture has index.html, so every path is served, always a file of the table.
    if (r.status != 200 || r.content_type.empty()) __builtin_trap();
    const tallowmere::EmbeddedAsset* served = assets.table().find(r.served_key);
    if (served == nullptr || served->path.data() != r.served_key.data()) __builtin_trap();
    if (r.fallbacks < 0 || r.fallbacks > 3) __builtin_trap();
    return 0;
}
