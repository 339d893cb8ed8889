#pragma once
// The script hashes carried beside the asset table: SHA-256 in standard Base64.

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace tallowmere::tools {

std::array<std::uint8_t, 32> sha256(std::span<const std::uint8_t> data);

// Standard alphabet, with padding.
std::string base64(std::span<const std::uint8_t> data);

// "'sha256-<base64 of the digest>'"
std::string script_hash_text(std::span<const std::uint8_t> data);

}  // namespace tallowmere::tools
