/*
 * Reads the generated asset data. find locates a key through the two-level perfect hash, get
 * decodes the stream it finds into a new buffer, and policy_hashes gathers the global script
 * hashes plus those listed for one page.
 */
#include "context/embedded_assets.hpp"

#include "context/brotli_stream.hpp"
#include "context/siphash.hpp"

namespace tallowmere {

const EmbeddedAsset* EmbeddedAssetTable::find(std::string_view path) const noexcept {
    // Guards the modulo below, and the slot computation, against an empty table.
    if (entries.empty() || displacements.empty()) return nullptr;
    const PerfectHashParts h = perfect_hash_parts(key, path);
    const Displacement& d = displacements[h.g % displacements.size()];
    const EmbeddedAsset& candidate =
        entries[perfect_hash_slot(h, d.d1, d.d2, static_cast<std::uint32_t>(entries.size()))];
    // The perfect hash sends any input, absent keys included, to some slot. The stored path is
    // compared so that misses are rejected.
    return candidate.path == path ? &candidate : nullptr;
}

std::optional<std::vector<std::uint8_t>> EmbeddedAssetSet::get(std::string_view path) const {
    const EmbeddedAsset* asset = data_->table.find(path);
    if (asset == nullptr) return std::nullopt;
    return brotli_decode(asset->data, asset->decoded_size_hint);
}

std::vector<std::string_view> EmbeddedAssetSet::policy_hashes(std::string_view page) const {
    std::vector<std::string_view> out;
    out.reserve(data_->script_hashes.size());
    for (const ScriptHash& h : data_->script_hashes) out.push_back(h.text);
    for (const HtmlHashEntry& entry : data_->html_hashes) {
        if (entry.page != page) continue;
        for (const ScriptHash& h : entry.hashes) out.push_back(h.text);
    }
    return out;
}

}  // namespace tallowmere
