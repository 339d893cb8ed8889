// The page in small windows, down to the smallest the shell allows: the header and every control
// in it stay on screen.
#include <gtest/gtest.h>

#include "webdriver.hpp"

namespace tallowmere::window_test {
namespace {

class SmallWindow : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(SmallWindow, KeepsTheWholeHeaderInsideTheWindow) {
    const auto [window_width, window_height] = GetParam();
    Desktop desktop(true);
    WebDriverSession page(desktop, TALLOWMERE_AUTOMATION_EXE);
    page.open("tallowmere://localhost/");
    page.command("POST", "/window/rect", {{"width", window_width}, {"height", window_height}});
    // Boxes of the home page's header (the bar that holds "Sign In") and of every control in it,
    // with the size of the page's viewport.
    const std::string measure = R"(
        const signIn = [...document.querySelectorAll("button")].find((b) => b.textContent.trim() === "Sign In");
        const header = signIn?.closest(".mantine-Group-root");
        if (!header) return null;
        const box = (el) => { const r = el.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; };
        const controls = [...header.querySelectorAll("button, a, [role=button]")].filter((el) => el.offsetParent !== null);
        return { width: innerWidth, height: innerHeight, header: box(header), controls: controls.map(box) };
    )";
    nlohmann::json facts;
    ASSERT_TRUE(wait_until(
        [&] {
            facts = page.script(measure);
            return facts.is_object() && facts["width"].get<double>() <= window_width && !facts["controls"].empty();
        },
        90s, 500ms))
        << "no header with controls in a " << window_width << " x " << window_height << " window: " << facts.dump();
    const double width = facts["width"].get<double>();
    const double height = facts["height"].get<double>();
    const auto inside = [&](const nlohmann::json& b) {
        return b[0].get<double>() >= 0 && b[1].get<double>() >= 0 && b[2].get<double>() <= width + 0.5 &&
               b[3].get<double>() <= height + 0.5;
    };
    EXPECT_TRUE(inside(facts["header"])) << facts.dump();
    for (const auto& control : facts["controls"])
        EXPECT_TRUE(inside(control)) << control.dump() << " in " << facts.dump();
}

// 600 x 400 is the shell's minimum; at 700 x 450 the page keeps its wide layout.
INSTANTIATE_TEST_SUITE_P(Sizes, SmallWindow, ::testing::Values(std::pair{600, 400}, std::pair{700, 450}));

}  // namespace
}  // namespace tallowmere::window_test
