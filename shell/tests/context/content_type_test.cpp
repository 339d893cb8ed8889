/*
 * Checks how a response content type is picked: by file extension through a fixed table, by
 * leading byte signatures, and by both together, where a recognised signature overrides the
 * extension except for .svg paths.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/content_type.hpp"

namespace tallowmere {
namespace {

// Copies the characters of s into a byte vector, so string literals can serve as file contents.
std::vector<std::uint8_t> bytes(std::string_view s) { return {s.begin(), s.end()}; }

TEST(ContentType, ByExtensionFollowsTheTable) {
    // The extension after the last dot decides and is compared without case, so /a.tar.js and
    // /a.JS both give JavaScript; .xml, .webmanifest and a trailing dot fall to text/html, while a
    // path with no dot gives application/octet-stream.
    const std::pair<const char*, const char*> cases[] = {
        {"/a.js", "text/javascript"},
        {"/a.mjs", "text/javascript"},
        {"/a.css", "text/css"},
        {"/a.less", "text/css"},
        {"/a.sass", "text/css"},
        {"/a.styl", "text/css"},
        {"/a.html", "text/html"},
        {"/a.json", "application/json"},
        {"/a.jsonld", "application/ld+json"},
        {"/a.svg", "image/svg+xml"},
        {"/a.ico", "image/vnd.microsoft.icon"},
        {"/a.txt", "text/plain"},
        {"/a.csv", "text/csv"},
        {"/a.mp4", "video/mp4"},
        {"/a.rtf", "application/rtf"},
        {"/a.bin", "application/octet-stream"},
        {"/a.webmanifest", "text/html"},
        {"/a.xml", "text/html"},
        {"/a.", "text/html"},
        {"/LICENSE", "application/octet-stream"},
        {"/a.tar.js", "text/javascript"},
        {"/a.JS", "text/javascript"},
    };
    for (const auto& [path, type] : cases) EXPECT_EQ(content_type_by_extension(path), type) << path;
}

// The PNG bytes beat the .ico and .js names but not .svg; with no signature the extension decides,
// and an empty body with no extension gives application/octet-stream.
TEST(ContentType, SignatureWinsOverNameExceptForSvg) {
    const auto png = bytes("\x89PNG\r\n\x1a\n rest");
    EXPECT_EQ(choose_content_type("/favicon.ico", png), "image/png");
    EXPECT_EQ(choose_content_type("/x.js", png), "image/png");
    EXPECT_EQ(choose_content_type("/x.svg", png), "image/svg+xml");
    EXPECT_EQ(choose_content_type("/x.js", bytes("console.log(1)")), "text/javascript");
    EXPECT_EQ(choose_content_type("/x", bytes("")), "application/octet-stream");
}

TEST(ContentType, RecognisesCommonSignatures) {
    using namespace std::string_literals;
    // Literals holding NUL bytes are built with an explicit length or the s suffix so the zeros
    // are kept instead of ending the string.
    const std::pair<std::string, const char*> cases[] = {
        {"\x89PNG\r\n\x1a\n", "image/png"},
        {"\xff\xd8\xff\xe0", "image/jpeg"},
        {"GIF89a", "image/gif"},
        {"RIFF\x10\0\0\0WEBPVP8 "s, "image/webp"},
        {std::string("\0\0\1\0\1\0", 6), "image/vnd.microsoft.icon"},
        {"wOFF\0\1\0\0", "application/font-woff"},
        {"wOF2\0\1\0\0", "application/font-woff"},
        {std::string("\0\1\0\0\0\x0c", 6), "application/font-sfnt"},
        {"OTTO\0\x0c", "application/font-sfnt"},
        {std::string("\0asm\1\0\0\0", 8), "application/wasm"},
        {std::string("\0\0\0\x18"
                     "ftypisom",
                     12),
         "video/mp4"},
        {"%PDF-1.7", "application/pdf"},
    };
    for (const auto& [magic, type] : cases) {
        EXPECT_EQ(content_type_by_signature(bytes(magic)).value_or("none"), type) << type;
    }
    // Empty input, plain text and short signature-like prefixes must give no match.
    for (const char* text : {"", "<!doctype html>", "{\"a\":1}", "PN", "wOF"}) {
        EXPECT_FALSE(content_type_by_signature(bytes(text)).has_value()) << text;
    }
}

}  // namespace
}  // namespace tallowmere
