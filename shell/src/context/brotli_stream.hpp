#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tallowmere {

// Decodes one whole Brotli stream into a new buffer; nothing if the stream is malformed, truncated or
// followed by more bytes. `size_hint` sizes the buffer up front (0: guess); the buffer grows past it
// if the stream is longer, so a wrong hint costs time, never correctness.
std::optional<std::vector<std::uint8_t>> brotli_decode(std::span<const std::uint8_t> stream, std::size_t size_hint = 0);

}  // namespace tallowmere
