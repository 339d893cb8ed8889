/*
 * Tests the asset bundle generator and the perfect hash that embedded asset tables use for lookup.
 * The generator reads a folder or an in-memory file list into a bundle of keyed files and
 * compressed streams, and emit_source turns a bundle into source text. The tests require that this
 * text not depend on input order or on the numeric second argument, that equal contents share one
 * stream, and that subfolder paths become slash keys. The hash tests build a table the way
 * generated code does, from the hash key, displacement pairs and slot order, then check lookups,
 * repeatability and the comparator that orders scripts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <set>

#include "asset_bundle.hpp"
#include "context/embedded_assets.hpp"
#include "context/siphash.hpp"

namespace tallowmere {
namespace {

// Reads a whole file in binary mode into a string.
std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> bytes(std::string_view s) { return {s.begin(), s.end()}; }

TEST(Generator, SameFolderGivesByteIdenticalSource) {
    // Reading the same fixture folder with 1 and with 8 as the second argument must give identical
    // source, so that argument may not change the emitted bytes.
    const auto first = tools::emit_source(tools::read_bundle(TALLOWMERE_FIXTURE_DIST, 1), "application_assets",
                                          "tallowmere_fixture_basic_assets.hpp");
    const auto second = tools::emit_source(tools::read_bundle(TALLOWMERE_FIXTURE_DIST, 8), "application_assets",
                                           "tallowmere_fixture_basic_assets.hpp");
    EXPECT_EQ(first, second);
    // And equal to what the build generated with the generator program.
    EXPECT_EQ(first, read_text(TALLOWMERE_FIXTURE_GENERATED));
}

TEST(Generator, InputOrderDoesNotMatter) {
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files{
        {"/b.js", bytes("b")}, {"/a.js", bytes("a")}, {"/c.txt", bytes("a")}};
    auto reversed = files;
    std::reverse(reversed.begin(), reversed.end());
    // Reversing the list must not change the output, so make_bundle has to impose its own file
    // order instead of keeping input order.
    EXPECT_EQ(tools::emit_source(tools::make_bundle(files, 2), "x", "x.hpp"),
              tools::emit_source(tools::make_bundle(reversed, 2), "x", "x.hpp"));
}

// Three of the four files hold the bytes PNG!, so two streams are expected, one for those three
// and one for PNG?, and all three /favicon keys must share one stream index.
TEST(Generator, EqualContentsAreCompressedOnce) {
    const auto bundle = tools::make_bundle({{"/favicon.png", bytes("PNG!")},
                                            {"/favicon.ico", bytes("PNG!")},
                                            {"/other.png", bytes("PNG?")},
                                            {"/favicon-32x32.png", bytes("PNG!")}},
                                           1);
    ASSERT_EQ(bundle.files.size(), 4u);
    EXPECT_EQ(bundle.streams.size(), 2u);
    std::set<std::size_t> favicon_streams;
    for (const auto& f : bundle.files) {
        if (f.key.starts_with("/favicon")) favicon_streams.insert(f.stream);
    }
    EXPECT_EQ(favicon_streams.size(), 1u);
}

TEST(Generator, WalksSubfoldersWithSlashKeys) {
    const auto bundle = tools::read_bundle(TALLOWMERE_FIXTURE_DIST, 2);
    std::set<std::string> keys;
    for (const auto& f : bundle.files) keys.insert(f.key);
    EXPECT_TRUE(keys.count("/index.html"));
    EXPECT_TRUE(keys.count("/docs/index.html"));
    // A key with spaces is kept as it is, without escaping.
    EXPECT_TRUE(keys.count("/assets/notes on build.txt"));
    // Equal sizes of set and file list mean no two files got the same key.
    EXPECT_EQ(keys.size(), bundle.files.size());
}

// Builds a table over many keys the way the generated code does and checks every lookup.
TEST(PerfectHash, PlacesEveryKeyAndRejectsOthers) {
    std::mt19937_64 random(7);
    std::vector<std::string> keys;
    // A fixed seed makes the 1500 generated names, and so the run, repeatable.
    for (int i = 0; i < 1500; ++i) keys.push_back("/assets/chunk-" + std::to_string(random()) + ".js");
    const tools::PerfectHash hash = tools::build_perfect_hash(keys);
    // One displacement bucket per five keys, rounded up: 1500 keys give (1500 + 4) / 5 = 300
    // buckets.
    EXPECT_EQ(hash.d1.size(), (keys.size() + 4) / 5);

    std::vector<EmbeddedAsset> entries;
    // hash.slots gives, for each table position, the index of the key placed there, so entries
    // come out in table order with empty data.
    for (std::size_t slot : hash.slots) entries.push_back({keys[slot], {}, 0});
    std::vector<Displacement> displacements;
    for (std::size_t b = 0; b < hash.d1.size(); ++b) displacements.push_back({hash.d1[b], hash.d2[b]});
    // Built from the hash key, displacement pairs and entries in slot order, the same way the
    // generated code builds its table.
    const EmbeddedAssetTable table{hash.key, displacements, entries};

    for (const auto& k : keys) {
        const EmbeddedAsset* found = table.find(k);
        ASSERT_NE(found, nullptr) << k;
        EXPECT_EQ(found->path, k);
    }
    // A key outside the build and the empty string must both miss, so a lookup has to confirm the
    // stored path and not only land on a slot.
    EXPECT_EQ(table.find("/assets/chunk-1.js"), nullptr);
    EXPECT_EQ(table.find(""), nullptr);
    // Same keys, same table.
    const tools::PerfectHash again = tools::build_perfect_hash(keys);
    EXPECT_EQ(again.key, hash.key);
    EXPECT_EQ(again.slots, hash.slots);
}

TEST(PerfectHash, EmptyAndSingleKeyTables) {
    // A table with no displacements and no entries must miss on any lookup.
    const EmbeddedAssetTable empty{1, {}, {}};
    EXPECT_EQ(empty.find("/index.html"), nullptr);
    const auto one = tools::build_perfect_hash({"/index.html"});
    ASSERT_EQ(one.slots.size(), 1u);
    const EmbeddedAsset entry{"/index.html", {}, 0};
    const Displacement d{one.d1[0], one.d2[0]};
    // Spans over single local objects are enough, and find must return the address of the given
    // entry itself.
    const EmbeddedAssetTable table{one.key, {&d, 1}, {&entry, 1}};
    EXPECT_EQ(table.find("/index.html"), &entry);
    // A key that is a prefix of the stored one must miss.
    EXPECT_EQ(table.find("/index.htm"), nullptr);
}

TEST(ScriptOrder, ComparesAsUpperCase) {
    // Upper-case comparison puts ab before a_b because B sorts below _, and /assets before /Boot;
    // a plain comparison would put /Boot.js first, since B sorts below a.
    const std::vector<std::string> sorted{"/assets/ab.js",  "/assets/a_b.js", "/Boot.js",
                                          "/registerSW.js", "/sw.js",         "/workbox-5ffe50d4.js"};
    auto shuffled = sorted;
    std::reverse(shuffled.begin(), shuffled.end());
    std::sort(shuffled.begin(), shuffled.end(), tools::script_order_less);
    EXPECT_EQ(shuffled, sorted);
    // A key is never less than itself, as a strict weak order requires.
    EXPECT_FALSE(tools::script_order_less("/a.js", "/a.js"));
    // Keys equal in upper case still get a fixed order.
    EXPECT_NE(tools::script_order_less("/A.js", "/a.js"), tools::script_order_less("/a.js", "/A.js"));
}

}  // namespace
}  // namespace tallowmere
