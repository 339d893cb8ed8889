/*
 * Keyed SipHash with compile-time round counts, in 64- and 128-bit forms. compress absorbs the
 * input as little-endian eight-byte words, then one final word holding the leftover bytes and the
 * length. Both forms then run D finalisation rounds; the 128-bit form does this twice, with
 * different tweaks, to produce its two halves.
 */
#include "context/siphash.hpp"

#include <cstring>

namespace tallowmere {
namespace {

// b is only ever 13, 16, 17, 21 or 32 here, so the right shift by 64 - b stays below 64.
constexpr std::uint64_t rotl(std::uint64_t x, int b) noexcept { return (x << b) | (x >> (64 - b)); }

struct State {
    std::uint64_t v0, v1, v2, v3;

    void round() noexcept {
        v0 += v1;
        v1 = rotl(v1, 13);
        v1 ^= v0;
        v0 = rotl(v0, 32);
        v2 += v3;
        v3 = rotl(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = rotl(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = rotl(v1, 17);
        v1 ^= v2;
        v2 = rotl(v2, 32);
    }
};

// Assembles the word in little-endian order whatever the host byte order; an n of zero gives zero.
std::uint64_t load_le(const unsigned char* p, std::size_t n) noexcept {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    return v;
}

template <int C>
State compress(std::uint64_t k0, std::uint64_t k1, std::string_view data, bool wide) noexcept {
    State s{k0 ^ 0x736f6d6570736575ULL, k1 ^ 0x646f72616e646f6dULL, k0 ^ 0x6c7967656e657261ULL,
            k1 ^ 0x7465646279746573ULL};
    // The 128-bit form tweaks v1 before any input is absorbed; siphash128 pairs this with 0xee and
    // 0xdd during finalisation.
    if (wide) s.v1 ^= 0xee;
    const auto* p = reinterpret_cast<const unsigned char*>(data.data());
    const std::size_t n = data.size();
    const std::size_t whole = n - n % 8;
    for (std::size_t i = 0; i < whole; i += 8) {
        const std::uint64_t m = load_le(p + i, 8);
        s.v3 ^= m;
        for (int r = 0; r < C; ++r) s.round();
        s.v0 ^= m;
    }
    // Only the low byte of the length is kept. For 11 bytes, whole is 8 and last holds 11 in its
    // top byte above bytes 8 to 10. Empty input gives a last word of zero.
    const std::uint64_t last = (static_cast<std::uint64_t>(n & 0xff) << 56) | load_le(p + whole, n - whole);
    s.v3 ^= last;
    for (int r = 0; r < C; ++r) s.round();
    s.v0 ^= last;
    return s;
}

}  // namespace

template <int C, int D>
std::uint64_t siphash64(std::uint64_t k0, std::uint64_t k1, std::string_view data) noexcept {
    State s = compress<C>(k0, k1, data, false);
    s.v2 ^= 0xff;
    for (int r = 0; r < D; ++r) s.round();
    return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

template <int C, int D>
SipHash128 siphash128(std::uint64_t k0, std::uint64_t k1, std::string_view data) noexcept {
    State s = compress<C>(k0, k1, data, true);
    s.v2 ^= 0xee;
    for (int r = 0; r < D; ++r) s.round();
    const std::uint64_t low = s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
    s.v1 ^= 0xdd;
    for (int r = 0; r < D; ++r) s.round();
    const std::uint64_t high = s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
    return {low, high};
}

template std::uint64_t siphash64<1, 3>(std::uint64_t, std::uint64_t, std::string_view) noexcept;
template std::uint64_t siphash64<2, 4>(std::uint64_t, std::uint64_t, std::string_view) noexcept;
template SipHash128 siphash128<1, 3>(std::uint64_t, std::uint64_t, std::string_view) noexcept;
template SipHash128 siphash128<2, 4>(std::uint64_t, std::uint64_t, std::string_view) noexcept;

// k0 is zero and key is k1. g is the top 32 bits of the low half, f1 is its bottom 32 bits, and f2
// is the bottom 32 bits of the high half.
PerfectHashParts perfect_hash_parts(std::uint64_t key, std::string_view text) noexcept {
    const SipHash128 h = siphash128<1, 3>(0, key, text);
    return {static_cast<std::uint32_t>(h.low >> 32), static_cast<std::uint32_t>(h.low),
            static_cast<std::uint32_t>(h.high)};
}

}  // namespace tallowmere
