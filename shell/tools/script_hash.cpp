// Digests and Base64 from GLib (GChecksum, g_base64_encode), already a dependency of the shell.
#include "script_hash.hpp"

#include <glib.h>

#include <algorithm>

namespace tallowmere::tools {

std::array<std::uint8_t, 32> sha256(std::span<const std::uint8_t> data) {
    GChecksum* checksum = g_checksum_new(G_CHECKSUM_SHA256);
    // g_checksum_update takes a signed length: feed huge inputs in pieces.
    constexpr std::size_t kPiece = 1u << 30;
    for (std::size_t at = 0; at < data.size(); at += kPiece) {
        const std::size_t n = std::min(kPiece, data.size() - at);
        g_checksum_update(checksum, data.data() + at, static_cast<gssize>(n));
    }
    std::array<std::uint8_t, 32> digest{};
    gsize length = digest.size();
    g_checksum_get_digest(checksum, digest.data(), &length);
    g_checksum_free(checksum);
    return digest;
}

std::string base64(std::span<const std::uint8_t> data) {
    if (data.empty()) return {};
    gchar* text = g_base64_encode(data.data(), data.size());
    std::string out(text);
    g_free(text);
    return out;
}

std::string script_hash_text(std::span<const std::uint8_t> data) {
    const auto digest = sha256(data);
    return "'sha256-" + base64(digest) + "'";
}

}  // namespace tallowmere::tools
