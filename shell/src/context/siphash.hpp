#pragma once

#include <cstdint>
#include <string_view>

namespace tallowmere {

struct SipHash128 {
    std::uint64_t low;
    std::uint64_t high;
};

// SipHash with C compression and D finalisation rounds, 64-bit output.
template <int C, int D>
std::uint64_t siphash64(std::uint64_t k0, std::uint64_t k1, std::string_view data) noexcept;

// SipHash with C compression and D finalisation rounds, 128-bit output.
template <int C, int D>
SipHash128 siphash128(std::uint64_t k0, std::uint64_t k1, std::string_view data) noexcept;

// The three values of the perfect hash for one key: bucket selector and two slot hashes.
struct PerfectHashParts {
    std::uint32_t g;
    std::uint32_t f1;
    std::uint32_t f2;
};

// Keyed SipHash-1-3 of the key; shared by the generator and the lookup.
PerfectHashParts perfect_hash_parts(std::uint64_t key, std::string_view text) noexcept;

// Slot of a key in a table of `size` entries, given its bucket's displacement pair.
inline std::uint32_t perfect_hash_slot(const PerfectHashParts& h, std::uint32_t d1, std::uint32_t d2,
                                       std::uint32_t size) noexcept {
    const std::uint64_t mixed = static_cast<std::uint64_t>(h.f2) * d1 + h.f1 + d2;
    return static_cast<std::uint32_t>(mixed % size);
}

}  // namespace tallowmere
