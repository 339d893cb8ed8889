/*
 * Makes a single, safe file name from the page's suggestion, then finds a free variant of it.
 * safe_download_name replaces bytes, trims, and cuts the name to kMaxDownloadNameBytes.
 * free_download_name takes that result and probes numbered copies through the caller's `taken`
 * test.
 */
#include "platform/download_names.hpp"

namespace tallowmere::platform {
namespace {

// When a name must be cut, an extension longer than this is dropped, so the whole cut falls on the
// stem without it.
constexpr std::size_t kMaxKeptExtensionBytes = 16;

bool is_trimmed(char c) { return c == '.' || c == ' '; }

// The byte length of the longest prefix of `text` no longer than `limit` that ends between
// UTF-8 characters.
std::size_t utf8_prefix(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text.size();
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return cut;
}

// Where the extension starts ("notes.md" -> 5), or the end when there is none.
std::size_t extension_start(std::string_view name) {
    const auto dot = name.rfind('.');
    // A dot at position 0, as in ".profile", counts as no extension, so the whole name is the
    // stem.
    return dot == std::string_view::npos || dot == 0 ? name.size() : dot;
}

}  // namespace

std::string safe_download_name(std::string_view suggested) {
    std::string name;
    name.reserve(suggested.size());
    for (const char c : suggested) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes 0x80 and above pass through unchanged, which keeps UTF-8 names intact. Only ASCII
        // controls, DEL and the two separators change.
        name.push_back(c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F ? '_' : c);
    }
    std::size_t first = 0;
    while (first < name.size() && is_trimmed(name[first])) ++first;
    std::size_t last = name.size();
    while (last > first && is_trimmed(name[last - 1])) --last;
    name = name.substr(first, last - first);
    if (name.empty()) return "download";
    // The limit counts bytes, not characters.
    if (name.size() <= kMaxDownloadNameBytes) return name;

    const std::string_view whole(name);
    auto extension = whole.substr(extension_start(whole));
    // For a 250-byte name ending ".gz", the stem is 247 bytes, utf8_prefix keeps 197 of them, and
    // the result is 200 bytes.
    if (extension.size() > kMaxKeptExtensionBytes) extension = {};
    const auto stem = whole.substr(0, whole.size() - extension.size());
    const auto kept = utf8_prefix(stem, kMaxDownloadNameBytes - extension.size());
    std::string cut(stem.substr(0, kept));
    while (!cut.empty() && is_trimmed(cut.back())) cut.pop_back();
    return (cut.empty() ? std::string("download") : cut) + std::string(extension);
}

std::optional<std::string> free_download_name(const std::string& name,
                                              const std::function<bool(const std::string&)>& taken) {
    // `taken` is called at most 9999 times: once for the name and once for each copy from 2 to
    // 9999.
    if (!taken(name)) return name;
    // The copy number goes before the extension ("notes.md" -> "notes (2).md"). A name with no
    // extension, or one that starts with a dot, gets the number at its end.
    const auto split = extension_start(name);
    const auto stem = name.substr(0, split);
    const auto extension = name.substr(split);
    for (int copy = 2; copy <= kMaxDownloadCopies; ++copy) {
        auto candidate = stem + " (" + std::to_string(copy) + ")" + extension;
        if (!taken(candidate)) return candidate;
    }
    return std::nullopt;
}

}  // namespace tallowmere::platform
