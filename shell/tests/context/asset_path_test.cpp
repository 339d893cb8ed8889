/*
 * Drives percent_decode and asset_key_for_request through tables of input and expected output.
 * Malformed escapes pass through, each escape is decoded once, and query and fragment are cut
 * before decoding. Repeated and trailing slashes collapse, the empty path maps to /index.html, and
 * a megabyte-long path comes back intact.
 */
#include <gtest/gtest.h>

#include "context/asset_path.hpp"

namespace tallowmere {
namespace {

// In "%%41" the first "%" is followed by "%4", not two hex digits, so it is kept; then "%41"
// decodes to "A". "+" is not turned into a space.
TEST(PercentDecode, DecodesValidEscapesAndKeepsBrokenOnes) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"%2D", "-"},
        {"%2d", "-"},
        {"a%20b", "a b"},
        {"%41%42%43", "ABC"},
        {"%", "%"},
        {"%4", "%4"},
        {"%4g", "%4g"},
        {"%zz", "%zz"},
        {"100%", "100%"},
        {"%%41", "%A"},
        {"%2541", "%41"},  // decoded once only
        {"+", "+"},
        {"%00", std::string("\0", 1)},
        {"%FF%fe", "\xff\xfe"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(percent_decode(in), out) << in;
}

// "/a%3Fb" keeps "?" in the name because the cut at "?" only sees the raw text. A decoded "%2F"
// still collapses: "/a%2F" gives "/a".
TEST(AssetKey, CutsQueryAndFragmentThenOneSlashThenDecodes) {
    const std::pair<std::string, std::string> cases[] = {
        {"/", "/index.html"}, {"", "/index.html"}, {"?x=1", "/index.html"}, {"#frag", "/index.html"},
        {"/chat", "/chat"},   {"/chat/", "/chat"}, {"/chat//", "/chat"},    {"/a//b", "/a/b"},
        {"/a?b#c", "/a"},     {"/a#b?c", "/a"},    {"/a%3Fb", "/a?b"},  // an encoded "?" is part of the name
        {"/a%2F", "/a"},      {"/%2F", "/"},       {"/./a", "/./a"},    // dot segments stay: they simply match no key
        {"a/b", "/a/b"},      {"//a", "/a"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(asset_key_for_request(in), out) << in;
}

TEST(AssetKey, CopesWithVeryLongPaths) {
    // 2^20 letters plus a lone trailing "%" that must survive undecoded, so output length equals
    // input length.
    const std::string long_path = "/" + std::string(1 << 20, 'a') + "%";
    EXPECT_EQ(asset_key_for_request(long_path).size(), long_path.size());
}

}  // namespace
}  // namespace tallowmere
