/*
 * Decides when a start-up capture has settled. Frames are compared pixel by pixel, channel by
 * channel. SettleWatch keeps every frame and restarts its stillness clock whenever a frame differs
 * from the one before. It still refuses to settle until the still picture also carries the page's
 * colours.
 */
#include "settle.hpp"

#include <cstdlib>

namespace tallowmere::window_test {
namespace {

// Compares the low three bytes, blue, green and red, one at a time; a single channel beyond
// tolerance makes the pixels differ.
bool near(std::uint32_t p, std::uint32_t q, int tolerance) {
    for (int shift : {0, 8, 16}) {
        const int d = static_cast<int>((p >> shift) & 0xff) - static_cast<int>((q >> shift) & 0xff);
        if (std::abs(d) > tolerance) return false;
    }
    return true;
}

}  // namespace

bool same_picture(const Frame& a, const Frame& b) {
    if (a.pixels.size() != b.pixels.size() || a.pixels.empty()) return false;
    std::size_t differ = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        if (!near(a.pixels[i], b.pixels[i], 24)) ++differ;
    // Allows at most one differing sample in 200: with 1000 samples, 5 differing pass and 6 fail.
    return differ * 200 <= a.pixels.size();
}

bool shows_page(const Frame& frame, const PageSignature& page) {
    if (frame.pixels.empty()) return false;
    for (const auto& [rgb, min_share] : page) {
        std::size_t count = 0;
        for (auto p : frame.pixels)
            if (near(p, rgb, 12)) ++count;
        if (static_cast<double>(count) < min_share * static_cast<double>(frame.pixels.size())) return false;
    }
    return true;
}

bool SettleWatch::add(Frame frame) {
    if (settled_) return true;
    if (frames_.empty() || !same_picture(frames_.back(), frame)) {
        still_since_ = frame.ms;
    }
    frames_.push_back(std::move(frame));
    const Frame& now = frames_.back();
    if (now.ms - still_since_ < still_ms_) return false;
    if (!shows_page(now, page_)) {
        // Stays unsettled without moving still_since_, so each later frame of the same picture
        // checks for the page again.
        stalled_without_page_ = true;
        return false;
    }
    settled_ = true;
    return true;
}

std::optional<double> SettleWatch::settled_ms() const {
    if (!settled_) return std::nullopt;
    // Scans from the oldest frame, so the result is the earliest frame like the settled one, even
    // if different frames came in between.
    for (const auto& f : frames_)
        if (same_picture(f, frames_.back())) return f.ms;
    return frames_.back().ms;
}

}  // namespace tallowmere::window_test
