/*
 * Makes the per-run invoke key from getrandom and compares presented keys with it. The key is
 * always 32 lowercase hexadecimal characters.
 */
#include "platform/invoke_key.hpp"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace tallowmere::platform {

Result<std::string> generate_invoke_key() {
    std::array<std::uint8_t, 16> bytes{};
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        // Flags 0 reads the urandom source. A short read resumes at `filled`, and an interrupted
        // call is retried.
        const auto got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0 && errno == EINTR) continue;
        // A return of zero is treated as failure; otherwise the loop could spin without making
        // progress.
        if (got <= 0)
            return Error{std::string("no random bytes for the invoke key: ") +
                         (got < 0 ? std::strerror(errno) : "the system gave none")};
        filled += static_cast<std::size_t>(got);
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string key;
    key.reserve(bytes.size() * 2);
    for (const auto b : bytes) {
        // The high nibble comes first, so byte 0xA7 becomes "a7".
        key.push_back(kHex[b >> 4]);
        key.push_back(kHex[b & 0x0f]);
    }
    return key;
}

bool invoke_keys_match(std::string_view expected, std::string_view presented) {
    // An empty expected key never matches, so an unset key cannot accept an empty one. A length
    // mismatch returns before the loop.
    if (expected.empty() || expected.size() != presented.size()) return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < expected.size(); ++i)
        difference |= static_cast<unsigned char>(expected[i] ^ presented[i]);
    return difference == 0;
}

}  // namespace tallowmere::platform
