/*
 * Picks a content type for a served file from its name and its first bytes. The signature table is
 * scanned in order and the first match wins, while names go through a small case-insensitive
 * extension table. choose_content_type lets a ".svg" name decide first, so such a file is never
 * labelled by its bytes. After that it prefers a recognised signature and falls back to the
 * extension.
 */
#include "context/content_type.hpp"

#include <algorithm>
#include <array>

namespace tallowmere {
namespace {

bool starts_with(std::span<const std::uint8_t> bytes, std::size_t offset, std::string_view magic) noexcept {
    // When the body is too short to hold the magic at this offset, the result is no match. Short
    // or empty bodies are therefore never read past their end.
    if (bytes.size() < offset + magic.size()) return false;
    // Each magic char is compared as an unsigned byte, so literal bytes above 0x7F match even
    // where char is signed.
    return std::equal(magic.begin(), magic.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                      [](char m, std::uint8_t b) { return static_cast<std::uint8_t>(m) == b; });
}

// One sniffing rule: `type` applies when `magic` appears `offset` bytes into the body.
struct Signature {
    std::size_t offset;
    std::string_view magic;
    std::string_view type;
};

using namespace std::string_view_literals;

// More specific signatures first (AVIF before the general ISO media file).
constexpr std::array kSignatures{
    Signature{0, "\x89PNG\r\n\x1a\n"sv, "image/png"sv},
    Signature{0, "\xff\xd8\xff"sv, "image/jpeg"sv},
    Signature{0, "GIF87a"sv, "image/gif"sv},
    Signature{0, "GIF89a"sv, "image/gif"sv},
    Signature{0, "\x00\x00\x01\x00"sv, "image/vnd.microsoft.icon"sv},
    Signature{0, "wOFF"sv, "application/font-woff"sv},
    Signature{0, "wOF2"sv, "application/font-woff"sv},
    Signature{0, "\x00\x01\x00\x00\x00"sv, "application/font-sfnt"sv},
    Signature{0, "OTTO"sv, "application/font-sfnt"sv},
    Signature{0, "%PDF-"sv, "application/pdf"sv},
    Signature{0,
              "\x00"
              "asm"sv,
              "application/wasm"sv},
    Signature{0, "\x1f\x8b"sv, "application/gzip"sv},
    Signature{0, "PK\x03\x04"sv, "application/zip"sv},
    Signature{0, "\x1a\x45\xdf\xa3"sv, "video/webm"sv},
    Signature{0, "OggS"sv, "audio/ogg"sv},
    Signature{0, "ID3"sv, "audio/mpeg"sv},
    Signature{4, "ftypavif"sv, "image/avif"sv},
    Signature{4, "ftyp"sv, "video/mp4"sv},
};

char lower(char c) noexcept { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equals_lower(std::string_view text, std::string_view lower_word) noexcept {
    return text.size() == lower_word.size() &&
           std::equal(text.begin(), text.end(), lower_word.begin(), [](char a, char b) { return lower(a) == b; });
}

}  // namespace

std::optional<std::string_view> content_type_by_signature(std::span<const std::uint8_t> bytes) noexcept {
    // Both of these forms begin with the same four bytes, so the form type at offset 8 tells them
    // apart. Any other body of this kind falls through to the table.
    if (starts_with(bytes, 0, "RIFF") && starts_with(bytes, 8, "WEBP")) return "image/webp"sv;
    if (starts_with(bytes, 0, "RIFF") && starts_with(bytes, 8, "WAVE")) return "audio/wav"sv;
    for (const Signature& s : kSignatures) {
        if (starts_with(bytes, s.offset, s.magic)) return s.type;
    }
    return std::nullopt;
}

std::string_view content_type_by_extension(std::string_view path) noexcept {
    const std::size_t dot = path.rfind('.');
    // The last dot anywhere in the path counts. "/v1.2/app" therefore yields the extension
    // "2/app", which matches no entry.
    if (dot == std::string_view::npos) return "application/octet-stream"sv;
    const std::string_view ext = path.substr(dot + 1);
    struct Entry {
        std::string_view ext;
        std::string_view type;
    };
    static constexpr std::array kByExtension{
        Entry{"js", "text/javascript"},
        Entry{"mjs", "text/javascript"},
        Entry{"css", "text/css"},
        Entry{"less", "text/css"},
        Entry{"sass", "text/css"},
        Entry{"styl", "text/css"},
        Entry{"html", "text/html"},
        Entry{"json", "application/json"},
        Entry{"jsonld", "application/ld+json"},
        Entry{"svg", "image/svg+xml"},
        Entry{"ico", "image/vnd.microsoft.icon"},
        Entry{"txt", "text/plain"},
        Entry{"csv", "text/csv"},
        Entry{"mp4", "video/mp4"},
        Entry{"rtf", "application/rtf"},
        Entry{"bin", "application/octet-stream"},
    };
    for (const Entry& e : kByExtension) {
        if (equals_lower(ext, e.ext)) return e.type;
    }
    // Any extension not in the table, including the empty one after a trailing dot, is served as
    // HTML.
    return "text/html"sv;
}

std::string_view choose_content_type(std::string_view path, std::span<const std::uint8_t> bytes) noexcept {
    const std::size_t dot = path.rfind('.');
    // The check is case-insensitive, so "LOGO.SVG" also takes this branch.
    if (dot != std::string_view::npos && equals_lower(path.substr(dot + 1), "svg")) {
        return content_type_by_extension(path);
    }
    if (const auto sniffed = content_type_by_signature(bytes)) return *sniffed;
    return content_type_by_extension(path);
}

}  // namespace tallowmere
