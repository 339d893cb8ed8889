#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "settle.hpp"

namespace tallowmere::window_test {
namespace {

constexpr std::uint32_t kWhite = 0xffffff, kPageBackground = 0xfaecc2, kText = 0x1a202c;
constexpr std::size_t kPixels = 1000;

// A picture of `background` with `text` pixels of text colour from the start.
Frame picture(double ms, std::uint32_t background, std::size_t text = 0) {
    Frame f{ms, std::vector<std::uint32_t>(kPixels, background)};
    for (std::size_t i = 0; i < text; ++i) f.pixels[i] = kText;
    return f;
}

const PageSignature kHomePage = {{kPageBackground, 0.5}, {kText, 0.01}};

struct Phase {
    double until_ms;
    std::uint32_t background;
    std::size_t text;
};

// Feeds 30 ms frames phase by phase until the watch settles; the time it settled at, if it did.
std::optional<double> run(SettleWatch& watch, const std::vector<Phase>& phases) {
    double ms = 0;
    for (const auto& phase : phases)
        for (; ms < phase.until_ms; ms += 30)
            if (watch.add(picture(ms, phase.background, phase.text))) return ms;
    return std::nullopt;
}

TEST(SettleWatch, AnEmptyWindowThatHoldsStillIsNotTheSettledPage) {
    SettleWatch watch(kHomePage, 2000);
    // Blank for 3 s (longer than the stillness wanted), then the page.
    const auto stopped = run(watch, {{3000, kWhite, 0}, {6000, kPageBackground, 40}});
    ASSERT_TRUE(stopped.has_value());
    EXPECT_GE(*stopped, 5000);
    ASSERT_TRUE(watch.settled_ms().has_value());
    EXPECT_EQ(*watch.settled_ms(), 3000);
    EXPECT_TRUE(watch.stalled_without_page());
}

TEST(SettleWatch, SettlesAtTheFirstFrameOfTheFinalPicture) {
    struct Case {
        const char* what;
        std::vector<Phase> phases;
        std::optional<double> settled;
    };
    const std::vector<Case> cases = {
        {"page after a short blank", {{600, kWhite, 0}, {4000, kPageBackground, 40}}, 600},
        // The page's background comes first, its text later: the text's frame is the settled one.
        {"text after the background", {{300, kWhite, 0}, {900, kPageBackground, 0}, {4000, kPageBackground, 40}}, 900},
        {"never the page", {{8000, kWhite, 0}}, std::nullopt},
        {"page that keeps changing",
         {{1000, kPageBackground, 40}, {2000, kWhite, 0}, {3000, kPageBackground, 40}, {4000, kWhite, 0}},
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SettleWatch watch(kHomePage, 2000);
        run(watch, c.phases);
        EXPECT_EQ(watch.settled_ms(), c.settled);
    }
}

TEST(ShowsPage, NeedsEveryColourOfTheSignatureInItsShare) {
    EXPECT_TRUE(shows_page(picture(0, kPageBackground, 40), kHomePage));
    EXPECT_FALSE(shows_page(picture(0, kPageBackground, 5), kHomePage));  // too little text
    EXPECT_FALSE(shows_page(picture(0, kWhite, 40), kHomePage));
    // Colours within a small tolerance count: CPU and GPU rendering differ by a step or two.
    EXPECT_TRUE(shows_page(picture(0, 0xf8eac4, 40), kHomePage));
}

}  // namespace
}  // namespace tallowmere::window_test
