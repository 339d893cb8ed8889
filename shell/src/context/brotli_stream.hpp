#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tallowmere {

// Decodes one whole Brotli stream into a new buffer; nothing if the stream is malformed or truncated.
// The decoded size is not known beforehand, so the buffer grows as needed.
std::optional<std::vector<std::uint8_t>> brotli_decode(std::span<const std::uint8_t> stream);

}  // namespace tallowmere
