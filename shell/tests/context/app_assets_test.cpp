// The program's embedded web build, checked file by file against the folder it was made from.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "asset_bundle.hpp"
#include "context/asset_response.hpp"
#include "script_hash.hpp"
#include "tallowmere_assets.hpp"

namespace tallowmere {
namespace {
namespace fs = std::filesystem;

// Keys each regular file under TALLOWMERE_APP_DIST as "/" plus its relative path with forward
// slashes, so assets/app.js becomes "/assets/app.js". This is the form the embedded table is
// searched with.
std::map<std::string, std::vector<std::uint8_t>> dist_files() {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(TALLOWMERE_APP_DIST)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string key = "/";
        key += fs::relative(entry.path(), TALLOWMERE_APP_DIST).generic_string();
        files[key] = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    return files;
}

// A function-local static builds the set once, and every test shares it.
const EmbeddedAssetSet& app() {
    static const EmbeddedAssetSet set(embedded::application_assets);
    return set;
}

// The count check catches extra embedded entries, and the per-file find and get catch missing or
// differing ones.
TEST(AppAssets, HoldEveryFileOfTheWebBuildExactly) {
    const auto files = dist_files();
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(app().table().entries.size(), files.size()) << "rebuild after changing the web build";
    // Maps each content digest to the first stream pointer seen for it. A later file with the same
    // digest must point at that same stream.
    std::map<std::array<std::uint8_t, 32>, const std::uint8_t*> stream_of_content;
    for (const auto& [key, bytes] : files) {
        SCOPED_TRACE(key);
        const EmbeddedAsset* asset = app().table().find(key);
        ASSERT_NE(asset, nullptr);
        EXPECT_EQ(app().get(key), bytes);
        const auto [it, inserted] = stream_of_content.emplace(tools::sha256(bytes), asset->data.data());
        if (!inserted) {
            EXPECT_EQ(it->second, asset->data.data()) << "equal files share one stream";
        }
    }
}

// A path is skipped when the web build has a file it would hit directly, with ".html", or with
// "/index.html". Every remaining path must fall back to /index.html served as HTML.
TEST(AppAssets, ServeThePageForTheRootAndEveryRoute) {
    const auto files = dist_files();
    for (const std::string path :
         {"/", "/chat", "/settings", "/modes", "/auth", "/debug", "/no/such/page", "/assets/"}) {
        // Trims one trailing slash as the lookup does, so "/assets/" becomes "/assets"; "/" has
        // size 1 and stays.
        std::string key = path.size() > 1 && path.back() == '/' ? path.substr(0, path.size() - 1) : path;
        if (files.count(key) || files.count(key + ".html") || files.count(key + "/index.html")) continue;
        const AssetResponse r = respond_to_asset_request(app(), path);
        EXPECT_EQ(r.status, 200) << path;
        EXPECT_EQ(r.served_key, "/index.html") << path;
        EXPECT_EQ(r.content_type, "text/html") << path;
    }
}

TEST(AppAssets, ServeScriptsAndStylesWithModuleTypes) {
    for (const auto& [key, bytes] : dist_files()) {
        const std::string type = respond_to_asset_request(app(), key).content_type;
        if (key.ends_with(".js")) {
            EXPECT_EQ(type, "text/javascript") << key;
        } else if (key.ends_with(".css")) {
            EXPECT_EQ(type, "text/css") << key;
        }
    }
}

// The hashes must follow tools::script_order_less over the script keys: one per script, compared
// index by index with a hash recomputed from the file on disk.
TEST(AppAssets, ListEveryScriptHashInUpperCaseOrder) {
    std::vector<std::string> scripts;
    const auto files = dist_files();
    for (const auto& [key, bytes] : files) {
        if (key.ends_with(".js")) scripts.push_back(key);
    }
    std::sort(scripts.begin(), scripts.end(), tools::script_order_less);
    const auto hashes = app().script_hashes();
    ASSERT_EQ(hashes.size(), scripts.size());
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        EXPECT_EQ(hashes[i].text, tools::script_hash_text(files.at(scripts[i]))) << scripts[i];
    }
}

TEST(AppAssets, ServeTheRootFilesWithTheirTypes) {
    const std::pair<const char*, const char*> cases[] = {
        {"/favicon.ico", "image/png"},          {"/robots.txt", "text/plain"},
        {"/manifest.json", "application/json"}, {"/tallowmere-logo.svg", "image/svg+xml"},
        {"/manifest.webmanifest", "text/html"}, {"/favicon.png", "image/png"},
    };
    const auto files = dist_files();
    for (const auto& [path, type] : cases) {
        // The .webmanifest case expects text/html and .ico expects image/png.
        if (!files.count(path)) continue;  // the web build decides which of these it has
        EXPECT_EQ(respond_to_asset_request(app(), path).content_type, type) << path;
    }
}

}  // namespace
}  // namespace tallowmere
