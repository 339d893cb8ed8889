#include "context/brotli_stream.hpp"

#include <brotli/decode.h>

#include <memory>

namespace tallowmere {

std::optional<std::vector<std::uint8_t>> brotli_decode(std::span<const std::uint8_t> stream, std::size_t size_hint) {
    std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> state(
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), &BrotliDecoderDestroyInstance);
    if (!state) return std::nullopt;

    std::vector<std::uint8_t> out;
    // Without a hint: web files compress roughly 3-6 times. One byte more than the hint lets the
    // decoder finish without asking for more room.
    out.resize(size_hint > 0 ? size_hint + 1 : stream.size() * 4 + 256);
    std::size_t available_in = stream.size();
    const std::uint8_t* next_in = stream.data();
    std::size_t written = 0;
    for (;;) {
        std::size_t available_out = out.size() - written;
        std::uint8_t* next_out = out.data() + written;
        const BrotliDecoderResult result =
            BrotliDecoderDecompressStream(state.get(), &available_in, &next_in, &available_out, &next_out, nullptr);
        written = static_cast<std::size_t>(next_out - out.data());
        if (result == BROTLI_DECODER_RESULT_SUCCESS) {
            if (available_in != 0) return std::nullopt;  // trailing garbage after the stream
            out.resize(written);
            return out;
        }
        if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
            out.resize(out.size() * 2);
            continue;
        }
        return std::nullopt;  // error, or the input ended inside the stream
    }
}

}  // namespace tallowmere
