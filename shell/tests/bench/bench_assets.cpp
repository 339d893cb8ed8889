// Cost of serving one embedded file (lookup + decode + type) against Brotli-decoding its stream
// alone, and the size of the executable against the compressed assets it carries.
//   bench_assets [path-of-the-shell-executable]
#include <brotli/decode.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "context/asset_response.hpp"
#include "context/brotli_stream.hpp"
#include "elf_sections.hpp"
#include "tallowmere_assets.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using tallowmere::EmbeddedAsset;
using tallowmere::EmbeddedAssetSet;

// A single global volatile write per timed call: each lambda stores a size here so its work has a
// visible effect.
volatile std::size_t g_sink;  // keeps the optimiser from dropping the work

// Runs f per_round times in each of rounds rounds and turns each round into nanoseconds per call.
// It returns the middle sorted sample, so one round disturbed by a context switch does not move
// the result.
template <typename F>
double median_ns(F&& f, int rounds, int per_round) {
    std::vector<double> samples;
    for (int r = 0; r < rounds; ++r) {
        const auto start = Clock::now();
        for (int i = 0; i < per_round; ++i) f();
        samples.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count() / per_round);
    }
    std::sort(samples.begin(), samples.end());
    // With 3 rounds the index is 3 / 2 = 1, the middle of three sorted samples. Rounds must be at
    // least 1, or the vector is empty.
    return samples[samples.size() / 2];
}

// Decodes the stream once to learn its decoded size, then times three ways of getting the asset's
// bytes. It prints each side's median and the ratio of serving to each decode-only side.
void compare(const EmbeddedAssetSet& set, const EmbeddedAsset& asset) {
    const auto decoded = tallowmere::brotli_decode(asset.data);
    if (!decoded) {
        std::printf("%s: stream does not decode\n", std::string(asset.path).c_str());
        return;
    }
    // The buffer is sized from the first decode and allocated here, outside the timed code, so
    // decode_reused never allocates.
    std::vector<std::uint8_t> reused(decoded->size());
    // Only the body size escapes to g_sink, but the full response, including lookup and content
    // type, is built on each call.
    const auto serve = [&] { g_sink = tallowmere::respond_to_asset_request(set, asset.path).body.size(); };
    // Brotli alone, as any handler must do it: into a new buffer of the right size.
    const auto decode_fresh = [&] {
        std::vector<std::uint8_t> out(decoded->size());
        std::size_t size = out.size();
        // size goes in as the buffer's capacity and comes back as the number of bytes written.
        BrotliDecoderDecompress(asset.data.size(), asset.data.data(), &size, out.data());
        g_sink = size;
    };
    // The floor: into one buffer reused for every run.
    const auto decode_reused = [&] {
        std::size_t size = reused.size();
        BrotliDecoderDecompress(asset.data.size(), asset.data.data(), &size, reused.data());
        g_sink = size;
    };
    // Enough repetitions for about 20 ms a round.
    const auto one = Clock::now();
    decode_reused();
    // A single untimed-in-loop call, used only to scale the loop count.
    const double first = std::chrono::duration<double, std::nano>(Clock::now() - one).count();
    // 2e7 ns is 20 ms. A first call of 50,000 ns gives 20,000,000 / 50,000 = 400 calls per round.
    // Both max calls keep this at least 1 call and avoid dividing by zero for a very fast first
    // call.
    const int per_round = std::max(1, static_cast<int>(2e7 / std::max(first, 1.0)));
    // Interleaved rounds so drift in clock speed hits all sides alike.
    std::vector<double> served, fresh, floor;
    // Seven outer rounds, each the median of 3 inner rounds, so each side gets 21 timed rounds.
    for (int r = 0; r < 7; ++r) {
        served.push_back(median_ns(serve, 3, per_round));
        fresh.push_back(median_ns(decode_fresh, 3, per_round));
        floor.push_back(median_ns(decode_reused, 3, per_round));
    }
    // Sorts in place. With 7 values the index is 3, the middle one.
    const auto median = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    // All three are nanoseconds per call. A ratio of 1.10 means serving costs 10% more than
    // decoding alone.
    const double s = median(served), f = median(fresh), r = median(floor);
    std::printf("%s: %zu -> %zu bytes\n", std::string(asset.path).c_str(), asset.data.size(), decoded->size());
    std::printf("  serve (lookup + decode + type) %10.1f us\n", s / 1000);
    std::printf("  Brotli alone, new buffer       %10.1f us   ratio %.3f\n", f / 1000, s / f);
    std::printf("  Brotli alone, reused buffer    %10.1f us   ratio %.3f\n", r / 1000, s / r);
}

}  // namespace

// Picks /index.html and the .js asset with the largest decoded size, and counts compressed bytes
// two ways. It times both picked assets, then, given a path, reports the executable's size with
// and without the compressed assets.
int main(int argc, char** argv) {
    const EmbeddedAssetSet set(tallowmere::embedded::application_assets);
    const auto entries = set.table().entries;

    const EmbeddedAsset* index = set.table().find("/index.html");
    const EmbeddedAsset* largest_script = nullptr;
    std::size_t largest = 0;
    // Keys with identical content point at the same stored bytes, so the data pointer identifies a
    // stream. Two keys sharing one 3,000-byte stream add 6,000 to per_key but 3,000 to compressed.
    std::set<const std::uint8_t*> distinct;
    std::size_t compressed = 0, per_key = 0;
    for (const EmbeddedAsset& e : entries) {
        per_key += e.data.size();
        if (distinct.insert(e.data.data()).second) compressed += e.data.size();
        // Only scripts are decoded, and only to find the largest one. A stream that fails to
        // decode is passed over.
        if (!e.path.ends_with(".js")) continue;
        const auto bytes = tallowmere::brotli_decode(e.data);
        if (bytes && bytes->size() > largest) {
            largest = bytes->size();
            largest_script = &e;
        }
    }

#ifdef NDEBUG
    std::printf("build: optimised\n");
#else
    std::printf("build: NOT optimised (figures are not representative)\n");
#endif
    std::printf("== serving one request vs Brotli-decoding the same stream alone (aim: ratio <= 1.2)\n");
    // Either asset may be absent from the table, and its comparison is then skipped.
    if (index) compare(set, *index);
    if (largest_script) compare(set, *largest_script);

    std::printf("== sizes\n");
    std::printf("assets: %zu keys, %zu streams, %zu compressed bytes (%zu counted once per key)\n", entries.size(),
                distinct.size(), compressed, per_key);
    // The executable's path is optional; without it only the asset figures are printed.
    if (argc > 1) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(argv[1], ec);
        if (ec) {
            std::printf("executable %s: %s\n", argv[1], ec.message().c_str());
            // An unreadable path is reported but still exits with 0.
            return 0;
        }
        std::printf("executable %s: %ju bytes\n", argv[1], static_cast<std::uintmax_t>(size));
        std::printf("executable less compressed assets: %ju bytes (the shell's own code and data; aim < 1.5 MB)\n",
                    static_cast<std::uintmax_t>(size - std::min<std::uintmax_t>(size, compressed)));
        const auto sections = tallowmere::bench::elf_section_sizes(argv[1]);
        // The map is empty for a non-ELF or stripped file, so the line needs .text. Missing
        // .rodata or .data.rel.ro print as 0.
        if (sections.count(".text")) {
            std::printf("sections: .text %ju, .rodata %ju, .data.rel.ro %ju bytes\n",
                        static_cast<std::uintmax_t>(sections.at(".text")),
                        static_cast<std::uintmax_t>(sections.count(".rodata") ? sections.at(".rodata") : 0),
                        static_cast<std::uintmax_t>(sections.count(".data.rel.ro") ? sections.at(".data.rel.ro") : 0));
        }
    }
    return 0;
}
