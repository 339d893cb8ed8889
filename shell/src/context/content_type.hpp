#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tallowmere {

// Content type recognised from the first bytes, or nothing.
std::optional<std::string_view> content_type_by_signature(std::span<const std::uint8_t> bytes) noexcept;

// Content type from the text after the last "." of the path.
std::string_view content_type_by_extension(std::string_view path) noexcept;

// ".svg" by name; otherwise the signature where one is recognised; otherwise the name.
std::string_view choose_content_type(std::string_view path, std::span<const std::uint8_t> bytes) noexcept;

}  // namespace tallowmere
