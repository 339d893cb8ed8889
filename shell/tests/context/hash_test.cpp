/*
 * Checks the hashing and encoding helpers: the SipHash core against fixed 64- and 128-bit results,
 * that the perfect-hash parts change with the key and with any single input byte, SHA-256 digests
 * of known messages, and base64 padding.
 */
#include <gtest/gtest.h>

#include <string>

#include "context/siphash.hpp"
#include "script_hash.hpp"

namespace tallowmere {
namespace {

// Builds the chars 0, 1, ..., n-1, so bytes_0_to(15) is bytes 0x00 to 0x0e.
std::string bytes_0_to(std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<char>(i));
    return s;
}

constexpr std::uint64_t kK0 = 0x0706050403020100ULL;  // key bytes 00..0f, little-endian
constexpr std::uint64_t kK1 = 0x0f0e0d0c0b0a0908ULL;

// The published SipHash-2-4 vectors check the shared core; the 1-3 variant only changes round counts.
TEST(SipHash, MatchesThePublishedVectors) {
    // A 15-byte message fills one 8-byte block and leaves a 7-byte tail, so the tail packing is
    // exercised as well as a full block.
    EXPECT_EQ((siphash64<2, 4>(kK0, kK1, "")), 0x726fdb47dd0e0e31ULL);
    EXPECT_EQ((siphash64<2, 4>(kK0, kK1, bytes_0_to(15))), 0xa129ca6149be45e5ULL);
    // The 128-bit result comes back as low and high 64-bit halves.
    const SipHash128 h = siphash128<2, 4>(kK0, kK1, "");
    EXPECT_EQ(h.low, 0xe6a825ba047f81a3ULL);
    EXPECT_EQ(h.high, 0x930255c71472f66dULL);
}

TEST(SipHash, DependsOnKeyAndEveryByte) {
    const std::string base = bytes_0_to(20);
    // Changing the key from 1 to 2 must change f1, and so must flipping the lowest bit of any one
    // of the 20 bytes.
    const auto h = perfect_hash_parts(1, base);
    EXPECT_NE(perfect_hash_parts(2, base).f1, h.f1);
    for (std::size_t i = 0; i < base.size(); ++i) {
        std::string changed = base;
        changed[i] ^= 1;
        EXPECT_NE(perfect_hash_parts(1, changed).f1, h.f1) << i;
    }
}

TEST(Sha256, MatchesKnownDigests) {
    const auto hex = [](std::string_view s) {
        // The digest is written as lowercase hex, high nibble first, to compare with the expected
        // text.
        const auto d = tools::sha256({reinterpret_cast<const std::uint8_t*>(s.data()), s.size()});
        std::string out;
        for (auto b : d) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += kHex[b >> 4];
            out += kHex[b & 15];
        }
        return out;
    };
    EXPECT_EQ(hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // A million bytes run through many 64-byte blocks, checking the chaining between blocks.
    EXPECT_EQ(hex(std::string(1000000, 'a')), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(Base64, PadsToWholeQuads) {
    const auto b64 = [](std::string_view s) {
        return tools::base64({reinterpret_cast<const std::uint8_t*>(s.data()), s.size()});
    };
    EXPECT_EQ(b64(""), "");
    // One and two input bytes leave two and one = signs, so every output length is a multiple of
    // four.
    EXPECT_EQ(b64("f"), "Zg==");
    EXPECT_EQ(b64("fo"), "Zm8=");
    EXPECT_EQ(b64("foo"), "Zm9v");
    EXPECT_EQ(b64("foobar"), "Zm9vYmFy");
    // Bytes with the high bit set must encode like any others: 0xff 0xfe 0xfd gives //79.
    EXPECT_EQ(b64("\xff\xfe\xfd"), "//79");
}

}  // namespace
}  // namespace tallowmere
