#include "asset_bundle.hpp"

#include <brotli/encode.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>
#include <map>
#include <numeric>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "context/siphash.hpp"
#include "script_hash.hpp"

namespace tallowmere::tools {
namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> brotli_compress(const std::vector<std::uint8_t>& data) {
    std::size_t size = BrotliEncoderMaxCompressedSize(data.size());
    if (size == 0) size = data.size() + 1024;
    std::vector<std::uint8_t> out(size);
    if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_MAX_WINDOW_BITS, BROTLI_MODE_GENERIC, data.size(),
                               data.data(), &size, out.data())) {
        throw std::runtime_error("brotli compression failed");
    }
    out.resize(size);
    return out;
}

std::uint64_t splitmix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

bool try_hash(std::uint64_t key, const std::vector<std::string>& keys, PerfectHash& out) {
    const std::uint32_t n = static_cast<std::uint32_t>(keys.size());
    const std::uint32_t buckets = (n + 4) / 5;
    std::vector<PerfectHashParts> parts;
    parts.reserve(n);
    for (const auto& k : keys) parts.push_back(perfect_hash_parts(key, k));

    std::vector<std::vector<std::size_t>> bucket_keys(buckets);
    for (std::size_t i = 0; i < n; ++i) bucket_keys[parts[i].g % buckets].push_back(i);
    std::vector<std::uint32_t> order(buckets);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return bucket_keys[a].size() > bucket_keys[b].size(); });

    constexpr std::size_t kFree = static_cast<std::size_t>(-1);
    std::vector<std::size_t> slots(n, kFree);
    std::vector<std::uint32_t> d1(buckets, 0), d2(buckets, 0);
    std::vector<std::uint32_t> trial;
    for (std::uint32_t b : order) {
        const auto& members = bucket_keys[b];
        if (members.empty()) continue;
        bool placed = false;
        for (std::uint32_t a1 = 0; a1 < n && !placed; ++a1) {
            for (std::uint32_t a2 = 0; a2 < n && !placed; ++a2) {
                trial.clear();
                bool ok = true;
                for (std::size_t m : members) {
                    const std::uint32_t s = perfect_hash_slot(parts[m], a1, a2, n);
                    if (slots[s] != kFree || std::find(trial.begin(), trial.end(), s) != trial.end()) {
                        ok = false;
                        break;
                    }
                    trial.push_back(s);
                }
                if (!ok) continue;
                for (std::size_t i = 0; i < members.size(); ++i) slots[trial[i]] = members[i];
                d1[b] = a1;
                d2[b] = a2;
                placed = true;
            }
        }
        if (!placed) return false;
    }
    out = {key, std::move(d1), std::move(d2), std::move(slots)};
    return true;
}

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Bytes as a C++ string literal body: octal escapes always have three digits, so a following
// digit can never be taken into them.
void append_literal(std::string& out, const std::uint8_t* data, std::size_t size) {
    static constexpr char kOctal[] = "01234567";
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t c = data[i];
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\' && c != '?') {
            out += static_cast<char>(c);
        } else {
            out += '\\';
            out += kOctal[(c >> 6) & 7];
            out += kOctal[(c >> 3) & 7];
            out += kOctal[c & 7];
        }
    }
}

std::string literal(std::string_view text) {
    std::string out = "\"";
    append_literal(out, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    return out + "\"";
}

}  // namespace

Bundle make_bundle(std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files, unsigned jobs) {
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Bundle bundle;
    // Equal contents found by digest, then confirmed byte for byte.
    std::map<std::array<std::uint8_t, 32>, std::size_t> seen;
    for (auto& [key, content] : files) {
        auto [it, inserted] = seen.try_emplace(sha256(content), bundle.contents.size());
        if (inserted) {
            bundle.contents.push_back(std::move(content));
        } else if (bundle.contents[it->second] != content) {
            throw std::runtime_error("two different files with one SHA-256 digest: " + key);
        }
        bundle.files.push_back({key, it->second});
    }
    bundle.streams.resize(bundle.contents.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::exception_ptr> errors(std::max(1u, jobs));
    const auto work = [&](std::size_t worker) {
        try {
            for (std::size_t i = next++; i < bundle.contents.size(); i = next++) {
                bundle.streams[i] = brotli_compress(bundle.contents[i]);
            }
        } catch (...) {
            errors[worker] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    for (unsigned w = 1; w < std::max(1u, jobs); ++w) threads.emplace_back(work, w);
    work(0);
    for (auto& t : threads) t.join();
    for (auto& e : errors) {
        if (e) std::rethrow_exception(e);
    }
    return bundle;
}

Bundle read_bundle(const fs::path& dist, unsigned jobs) {
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files;
    for (const auto& entry : fs::recursive_directory_iterator(dist)) {
        if (!entry.is_regular_file()) continue;
        std::string key = "/";
        key += fs::relative(entry.path(), dist).generic_string();
        files.emplace_back(std::move(key), read_file(entry.path()));
    }
    return make_bundle(std::move(files), jobs);
}

PerfectHash build_perfect_hash(const std::vector<std::string>& keys) {
    PerfectHash out;
    if (keys.empty()) return out;
    std::uint64_t state = 0x54616c6c6f776d65ULL;  // fixed seed: same keys, same table
    for (int attempt = 0; attempt < 10000; ++attempt) {
        if (try_hash(splitmix64(state), keys, out)) return out;
    }
    throw std::runtime_error("no perfect hash found (duplicate keys?)");
}

bool script_order_less(const std::string& a, const std::string& b) {
    const auto ua = [](const std::string& s) {
        std::string u = s;
        std::transform(u.begin(), u.end(), u.begin(), upper);
        return u;
    };
    const std::string x = ua(a), y = ua(b);
    if (x != y) return x < y;
    return a < b;
}

std::string emit_header(const std::string& symbol) {
    return "// Generated from the web build; do not edit.\n#pragma once\n\n#include \"context/embedded_assets.hpp\"\n\n"
           "namespace tallowmere::embedded {\nextern const EmbeddedAssetData " +
           symbol + ";\n}  // namespace tallowmere::embedded\n";
}

std::string emit_source(const Bundle& bundle, const std::string& symbol, const std::string& header_name) {
    std::vector<std::string> keys;
    for (const auto& f : bundle.files) keys.push_back(f.key);
    const PerfectHash hash = build_perfect_hash(keys);

    std::vector<std::size_t> offsets;
    std::size_t total = 0;
    for (const auto& s : bundle.streams) {
        offsets.push_back(total);
        total += s.size();
    }

    std::string out;
    out.reserve(total * 4 + keys.size() * 200);
    out += "// Generated from the web build; do not edit.\n";
    out += "#include \"" + header_name + "\"\n\n";
    out += "namespace tallowmere::embedded {\nnamespace {\n\n";
    out += "using namespace std::string_view_literals;\n\n";

    if (total > 0) {
        out += "// " + std::to_string(bundle.files.size()) + " keys, " + std::to_string(bundle.streams.size()) +
               " streams, " + std::to_string(total) + " compressed bytes\n";
        out += "constexpr unsigned char kStreams[" + std::to_string(total + 1) + "] =\n";
        for (std::size_t s = 0; s < bundle.streams.size(); ++s) {
            const auto& stream = bundle.streams[s];
            for (std::size_t i = 0; i < stream.size(); i += 96) {
                out += "    \"";
                append_literal(out, stream.data() + i, std::min<std::size_t>(96, stream.size() - i));
                out += "\"\n";
            }
        }
        out += ";\n\n";
    }

    if (!keys.empty()) {
        out += "constexpr EmbeddedAsset kEntries[] = {\n";
        for (std::size_t slot = 0; slot < hash.slots.size(); ++slot) {
            const BundleFile& f = bundle.files[hash.slots[slot]];
            out += "    {" + literal(f.key) + "sv, {kStreams + " + std::to_string(offsets[f.stream]) + ", " +
                   std::to_string(bundle.streams[f.stream].size()) + "}, " +
                   std::to_string(bundle.contents[f.stream].size()) + "},\n";
        }
        out += "};\n\nconstexpr Displacement kDisplacements[] = {\n";
        for (std::size_t b = 0; b < hash.d1.size(); ++b) {
            out += "    {" + std::to_string(hash.d1[b]) + ", " + std::to_string(hash.d2[b]) + "},\n";
        }
        out += "};\n\n";
    }

    std::vector<std::size_t> scripts;
    for (std::size_t i = 0; i < bundle.files.size(); ++i) {
        const std::string& k = bundle.files[i].key;
        if (k.size() >= 3 && k.compare(k.size() - 3, 3, ".js") == 0) scripts.push_back(i);
    }
    std::sort(scripts.begin(), scripts.end(), [&](std::size_t a, std::size_t b) {
        return script_order_less(bundle.files[a].key, bundle.files[b].key);
    });
    if (!scripts.empty()) {
        out += "constexpr ScriptHash kScriptHashes[] = {\n";
        for (std::size_t i : scripts) {
            const std::string text = script_hash_text(bundle.contents[bundle.files[i].stream]);
            out += "    {HashKind::script, " + literal(text) + "sv},  // " + bundle.files[i].key + "\n";
        }
        out += "};\n\n";
    }

    out += "}  // namespace\n\n";
    out += "constinit const EmbeddedAssetData " + symbol + "{\n";
    std::ostringstream key_text;
    key_text << "0x" << std::hex << hash.key << "ULL";
    if (keys.empty()) {
        out += "    {" + key_text.str() + ", {}, {}},\n";
    } else {
        out += "    {" + key_text.str() + ", kDisplacements, kEntries},\n";
    }
    out += scripts.empty() ? "    {},\n" : "    kScriptHashes,\n";
    out += "    {},\n};\n\n}  // namespace tallowmere::embedded\n";
    return out;
}

}  // namespace tallowmere::tools
