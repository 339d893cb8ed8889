#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tallowmere {

// One file of the web build: its URL path and its bytes as one Brotli stream.
// Files with equal content point at the same stream. The decoded size is only a hint for the
// output buffer (one allocation instead of a growing one); decoding never trusts it.
struct EmbeddedAsset {
    std::string_view path;
    std::span<const std::uint8_t> data;
    std::size_t decoded_size_hint;
};

// Displacement pair of one hash bucket of the perfect hash.
struct Displacement {
    std::uint32_t d1;
    std::uint32_t d2;
};

// Perfect-hash table over the asset keys; generated as constant data, needs no set-up.
struct EmbeddedAssetTable {
    std::uint64_t key;
    std::span<const Displacement> displacements;
    std::span<const EmbeddedAsset> entries;

    // Exact match of the key, or nullptr.
    const EmbeddedAsset* find(std::string_view path) const noexcept;
};

enum class HashKind : std::uint8_t { script, style };

// "'sha256-<base64>'" of one script file's uncompressed bytes.
struct ScriptHash {
    HashKind kind;
    std::string_view text;
};

struct HtmlHashEntry {
    std::string_view page;
    std::span<const ScriptHash> hashes;
};

// Everything the generator emits for one web build.
struct EmbeddedAssetData {
    EmbeddedAssetTable table;
    std::span<const ScriptHash> script_hashes;
    std::span<const HtmlHashEntry> html_hashes;
};

// Immutable view over generated data; safe to read from any number of threads.
class EmbeddedAssetSet {
public:
    explicit EmbeddedAssetSet(const EmbeddedAssetData& data) noexcept : data_(&data) {}

    const EmbeddedAssetTable& table() const noexcept { return data_->table; }
    std::span<const ScriptHash> script_hashes() const noexcept { return data_->script_hashes; }

    // Exact match; the stream is decoded into a new buffer. Nothing when the key is absent
    // or the stream does not decode.
    std::optional<std::vector<std::uint8_t>> get(std::string_view path) const;

    // Script hashes plus the page's own inline hashes.
    std::vector<std::string_view> policy_hashes(std::string_view page) const;

private:
    const EmbeddedAssetData* data_;
};

}  // namespace tallowmere
