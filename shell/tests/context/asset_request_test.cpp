/*
 * Tests request serving, the embedded table and brotli_decode against fixture sets built from
 * TALLOWMERE_FIXTURE_DIST. Served bodies are checked against the fixture files on disk, and
 * content types against a fixed table. Stream sharing is checked by pointer, and script hashes by
 * recomputing them. A set without /index.html and a hand-built table with a corrupt stream cover
 * the 500 answers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "context/asset_response.hpp"
#include "context/brotli_stream.hpp"
#include "script_hash.hpp"
#include "tallowmere_fixture_basic_assets.hpp"
#include "tallowmere_fixture_no_index_assets.hpp"

namespace tallowmere {
namespace {

// Built once and shared by every test here.
const EmbeddedAssetSet& fixture() {
    static const EmbeddedAssetSet set(embedded::application_assets);
    return set;
}

// A missing file records a failure but still returns an empty vector, so the caller's comparison
// fails instead of the test aborting.
std::vector<std::uint8_t> dist_file(const std::string& key) {
    std::ifstream in(std::string(TALLOWMERE_FIXTURE_DIST) + key, std::ios::binary);
    EXPECT_TRUE(in) << key;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One row: the raw request, the key expected to be served, and how many lookups missed before the
// hit.
struct ServeCase {
    const char* request;
    const char* served;
    int fallbacks;
};

// The fallbacks count follows the lookup order. An exact key gives 0, key + ".html" 1, key +
// "/index.html" 2, and /index.html after all three miss gives 3. "/docs" misses "/docs" and
// "/docs.html" and hits "/docs/index.html", giving 2.
TEST(AssetRequest, ServesEachPathFromTheFirstLookupThatHits) {
    const ServeCase cases[] = {
        {"/", "/index.html", 0},
        {"", "/index.html", 0},
        {"/index.html", "/index.html", 0},
        {"/robots.txt", "/robots.txt", 0},
        {"/settings", "/settings.html", 1},   // key + ".html"
        {"/settings/", "/settings.html", 1},  // one trailing slash removed first
        {"/docs", "/docs/index.html", 2},     // key + "/index.html"
        {"/docs/", "/docs/index.html", 2},
        {"/chat", "/index.html", 3},     // client route: every lookup misses
        {"/assets/", "/index.html", 3},  // a folder is no file
        {"/auth?next=/chat", "/index.html", 3},
        {"/no/such/file.js", "/index.html", 3},
        {"/assets/ab.js?v=3", "/assets/ab.js", 0},
        {"/assets/ab.js#top", "/assets/ab.js", 0},
        {"/assets/ab.js?x#y", "/assets/ab.js", 0},
        {"/favicon%2D16x16.png", "/favicon-16x16.png", 0},
        {"/assets/notes%20on%20build.txt", "/assets/notes on build.txt", 0},
        {"/%61ssets/ab.js", "/assets/ab.js", 0},
        {"//robots.txt", "/robots.txt", 0},  // empty segments do not count
        {"robots.txt", "/robots.txt", 0},
        {"/robots.txt//", "/robots.txt", 0},
        {"/assets/../index.html", "/index.html", 3},  // dot segments are not resolved: a miss, then index.html
        {"/%2e%2e/%2e%2e/etc/passwd", "/index.html", 3},
        {"/robots.txt%00.js", "/index.html", 3},
        {"/%zz%4", "/index.html", 3},
        {"/\xff\xfe", "/index.html", 3},
    };
    // Each case, fallback or not, must answer 200 with exactly the bytes of the expected file.
    for (const ServeCase& c : cases) {
        SCOPED_TRACE(c.request);
        const AssetResponse r = respond_to_asset_request(fixture(), c.request);
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.served_key, c.served);
        EXPECT_EQ(r.fallbacks, c.fallbacks);
        EXPECT_EQ(r.body, dist_file(c.served));
    }
}

// The expected types tie a .ico and a .png to image/png, a .webmanifest to text/html, and an
// unknown .bin to application/octet-stream.
TEST(AssetRequest, ChoosesTheContentTypeFromContentThenName) {
    const std::pair<const char*, const char*> cases[] = {
        {"/", "text/html"},
        {"/chat", "text/html"},  // the served file's name decides, not the route's
        {"/favicon.ico", "image/png"},
        {"/favicon.png", "image/png"},
        {"/robots.txt", "text/plain"},
        {"/manifest.json", "application/json"},
        {"/manifest.webmanifest", "text/html"},
        {"/tallowmere-logo.svg", "image/svg+xml"},
        {"/assets/index-Ab12Cd34.js", "text/javascript"},
        {"/sw.js", "text/javascript"},
        {"/assets/index-Ef56Gh78.css", "text/css"},
        {"/assets/font-1a2b3c4d.woff", "application/font-woff"},
        {"/assets/font-1a2b3c4d.woff2", "application/font-woff"},
        {"/assets/font-1a2b3c4d.ttf", "application/font-sfnt"},
        {"/assets/data.bin", "application/octet-stream"},
    };
    for (const auto& [path, type] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(respond_to_asset_request(fixture(), path).content_type, type);
    }
}

// Pointer equality proves sharing. favicon.png, favicon.ico and favicon-32x32.png share one
// stream, favicon-16x16.png has its own, and the two diagram modules share one.
TEST(AssetRequest, EqualFilesShareOneStoredStream) {
    const EmbeddedAssetTable& table = fixture().table();
    const EmbeddedAsset* png = table.find("/favicon.png");
    const EmbeddedAsset* ico = table.find("/favicon.ico");
    const EmbeddedAsset* png32 = table.find("/favicon-32x32.png");
    const EmbeddedAsset* png16 = table.find("/favicon-16x16.png");
    ASSERT_TRUE(png && ico && png32 && png16);
    EXPECT_EQ(png->data.data(), ico->data.data());
    EXPECT_EQ(png->data.data(), png32->data.data());
    EXPECT_NE(png->data.data(), png16->data.data());
    EXPECT_EQ(table.find("/assets/diagram-11111111.js")->data.data(),
              table.find("/assets/diagram-22222222.js")->data.data());
    EXPECT_EQ(respond_to_asset_request(fixture(), "/favicon.png").body,
              respond_to_asset_request(fixture(), "/favicon-32x32.png").body);
}

// With no /index.html, any request that ends at the index answers 500 with a non-empty plain-text
// body and no served key. A file that exists is still served with 200.
TEST(AssetRequest, AnswersPlainText500WhenEvenIndexHtmlIsMissing) {
    const EmbeddedAssetSet set(embedded::no_index_assets);
    for (const char* path : {"/", "/chat", "/index.html"}) {
        const AssetResponse r = respond_to_asset_request(set, path);
        EXPECT_EQ(r.status, 500) << path;
        EXPECT_EQ(r.content_type, "text/plain");
        EXPECT_FALSE(r.body.empty());
        EXPECT_TRUE(r.served_key.empty());
    }
    EXPECT_EQ(respond_to_asset_request(set, "/robots.txt").status, 200);
}

// A hand-built table whose one entry, /index.html, holds a stream that must fail to decode. The
// request for "/" reaches it and must get a plain-text 500.
TEST(AssetRequest, ACorruptStreamIsA500NotACrash) {
    static constexpr unsigned char kBad[] = {0x1b, 0xff, 0xff, 0x00};
    static constexpr EmbeddedAsset kEntries[] = {{"/index.html", {kBad, sizeof kBad}, 0}};
    static constexpr Displacement kDisp[] = {{0, 0}};
    static constexpr EmbeddedAssetData kData{{42, kDisp, kEntries}, {}, {}};
    const AssetResponse r = respond_to_asset_request(EmbeddedAssetSet(kData), "/");
    EXPECT_EQ(r.status, 500);
    EXPECT_EQ(r.content_type, "text/plain");
}

// get does no normalising. A trailing slash, a missing leading slash, a change of case and the
// empty key all miss.
TEST(AssetSet, GetIsAnExactMatchOnly) {
    EXPECT_TRUE(fixture().get("/robots.txt").has_value());
    EXPECT_FALSE(fixture().get("/robots.txt/").has_value());
    EXPECT_FALSE(fixture().get("robots.txt").has_value());
    EXPECT_FALSE(fixture().get("/ROBOTS.TXT").has_value());
    EXPECT_FALSE(fixture().get("").has_value());
    // Twelve bytes: the name followed by a NUL. It must not match the eleven-byte key.
    EXPECT_FALSE(fixture().get(std::string("/robots.txt\0", 12)).has_value());
}

// Eight scripts, each needing a script-kind record whose text equals the hash recomputed from its
// file.
TEST(ScriptHashes, HoldOneHashPerScriptInUpperCaseOrder) {
    const auto hashes = fixture().script_hashes();
    // Upper-case order: "/assets/..." before root scripts, "_" after letters.
    const char* expected_order[] = {"/assets/ab.js",
                                    "/assets/a_b.js",
                                    "/assets/diagram-11111111.js",
                                    "/assets/diagram-22222222.js",
                                    "/assets/index-Ab12Cd34.js",
                                    "/Boot.js",
                                    "/registerSW.js",
                                    "/sw.js"};
    ASSERT_EQ(hashes.size(), std::size(expected_order));
    for (std::size_t i = 0; i < hashes.size(); ++i) {
        SCOPED_TRACE(expected_order[i]);
        EXPECT_EQ(hashes[i].kind, HashKind::script);
        EXPECT_EQ(hashes[i].text, tools::script_hash_text(dist_file(expected_order[i])));
        // 53 = 8 characters of "'sha256-", 44 base64 characters for a 32-byte digest, and the
        // closing quote.
        EXPECT_EQ(hashes[i].text.size(), 53u);
        EXPECT_TRUE(hashes[i].text.starts_with("'sha256-") && hashes[i].text.ends_with("='"));
    }
    // Indices 2 and 3 are the two diagram modules. Equal content still gives one record per file.
    EXPECT_EQ(hashes[2].text, hashes[3].text);  // two equal diagram modules, two records
    EXPECT_EQ(fixture().policy_hashes("/index.html").size(), hashes.size());
}

// Decoding must fail for a stream cut one byte short, for one with a byte appended, and for empty
// input.
TEST(BrotliStream, RejectsTruncatedAndTrailingData) {
    const EmbeddedAsset* asset = fixture().table().find("/assets/index-Ab12Cd34.js");
    ASSERT_NE(asset, nullptr);
    std::vector<std::uint8_t> stream(asset->data.begin(), asset->data.end());
    EXPECT_TRUE(brotli_decode(stream).has_value());
    EXPECT_FALSE(brotli_decode(std::span(stream).first(stream.size() - 1)).has_value());
    stream.push_back(0);
    EXPECT_FALSE(brotli_decode(stream).has_value());
    EXPECT_FALSE(brotli_decode({}).has_value());
    // A wrong size hint changes nothing but the time.
    const auto right = brotli_decode(asset->data, asset->decoded_size_hint);
    ASSERT_TRUE(right);
    // Hints of 0, 1, one byte short and three times the size must all give the same bytes as the
    // right hint.
    for (std::size_t hint : {std::size_t{0}, std::size_t{1}, right->size() - 1, right->size() * 3}) {
        EXPECT_EQ(brotli_decode(asset->data, hint), right) << hint;
    }
}

}  // namespace
}  // namespace tallowmere
