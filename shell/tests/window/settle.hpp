#pragma once
// When a start-up benchmark counts a window as showing its page: the picture has held still for a
// while AND it shows the page's own content. A still picture alone is not enough: on a loaded
// machine the empty webview holds still for seconds before the page's first frame.
#include <cstdint>
#include <optional>
#include <vector>

namespace tallowmere::window_test {

// A window's picture, sampled (every fourth pixel of every fourth row), as 0xRRGGBB.
struct Frame {
    double ms = 0;  // since the program was started
    std::vector<std::uint32_t> pixels;
};

// Equal to within a small tolerance: at most 0.5 % of the sampled pixels differ by more than 24
// in a channel (a blinking caret or antialiasing never hides a layout change).
bool same_picture(const Frame& a, const Frame& b);

// What a page looks like, in colours: each listed colour (within 12 per channel) covers at least
// its share of the picture.
struct ColourShare {
    std::uint32_t rgb = 0;
    double min_share = 0;
};
using PageSignature = std::vector<ColourShare>;

bool shows_page(const Frame& frame, const PageSignature& page);

// Follows the frames of one start-up as they are captured.
class SettleWatch {
public:
    SettleWatch(PageSignature page, double still_ms) : page_(std::move(page)), still_ms_(still_ms) {}

    // Takes the next frame; true once the picture shows the page and has not changed for still_ms.
    bool add(Frame frame);

    // The time of the first frame equal to the settled one, once settled.
    [[nodiscard]] std::optional<double> settled_ms() const;
    // Whether a picture without the page held still for still_ms before: where a rule that only
    // waits for stillness would have stopped.
    [[nodiscard]] bool stalled_without_page() const { return stalled_without_page_; }
    [[nodiscard]] const Frame* last() const { return frames_.empty() ? nullptr : &frames_.back(); }

private:
    PageSignature page_;
    double still_ms_;
    std::vector<Frame> frames_;
    double still_since_ = 0;
    bool settled_ = false;
    bool stalled_without_page_ = false;
};

}  // namespace tallowmere::window_test
