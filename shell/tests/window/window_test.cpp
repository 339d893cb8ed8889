// The real program in a real window on a virtual display.
#include <gtest/gtest.h>

#include <signal.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "harness.hpp"

namespace tallowmere::window_test {
namespace {

// Checks the real program's window on a virtual display through the Desktop harness: where and how
// large it first opens, its title, size hints and icon, that the embedded page draws, and that
// size, position and maximized state saved at close come back at the next start. Tests that carry
// a state file across two runs use one Desktop for both. They close the first run and wait for its
// exit inside a block before the second start. Helpers query the window with X tools and read the
// saved JSON; read_file yields an empty string for a missing file.
std::string read_file(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts as maximized only when both the horizontal and the vertical flag appear in _NET_WM_STATE;
// either one alone is not enough.
bool is_maximized(const Desktop& desktop, const std::string& window) {
    const auto r = desktop.x({"xprop", "-id", window, "_NET_WM_STATE"});
    return r.output.find("_NET_WM_STATE_MAXIMIZED_HORZ") != std::string::npos &&
           r.output.find("_NET_WM_STATE_MAXIMIZED_VERT") != std::string::npos;
}

// The bound on waiting for the program to end once it was asked to: generous, as the sanitizer
// build under load takes its time.
constexpr auto kExitLimit = 40s;

// Closes the window as a user would, through the window manager, and waits for the exit.
std::optional<int> close_window(const Desktop& desktop, Process& shell, const std::string& window) {
    desktop.x({"wmctrl", "-i", "-c", window});
    return shell.wait(kExitLimit);
}

nlohmann::json saved_state(const Desktop& desktop) {
    // Parses without throwing: a missing, empty or half-written file comes back discarded, so a
    // polling caller can simply try again.
    return nlohmann::json::parse(read_file(desktop.window_state_file()), nullptr, false);
}

TEST(Window, OpensCentredAt960By600WithItsTitleMinimumSizeAndIcon) {
    Desktop desktop;
    auto shell = desktop.start(TALLOWMERE_EXE, "shell.log");
    const auto window = desktop.find_window("Tallowmere");
    ASSERT_TRUE(window) << read_file(desktop.home() / "shell.log");
    const auto g = desktop.geometry(*window);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->width, 960);
    EXPECT_EQ(g->height, 600);
    // Centred with integer division: if kWidth were 1920, x would be (1920 - 960) / 2 = 480.
    EXPECT_EQ(g->x, (Desktop::kWidth - 960) / 2);
    EXPECT_EQ(g->y, (Desktop::kHeight - 600) / 2);
    EXPECT_EQ(desktop.x({"xdotool", "getwindowname", *window}).output, "Tallowmere\n");
    // The 600 by 400 minimum is read from the size hints the window hands the window manager.
    EXPECT_NE(desktop.x({"xprop", "-id", *window, "WM_NORMAL_HINTS"}).output.find("minimum size: 600 by 400"),
              std::string::npos);
    EXPECT_NE(desktop.x({"xprop", "-id", *window, "_NET_WM_ICON"}).output.find("Icon (16 x 16)"), std::string::npos);
    ::kill(shell->pid(), SIGTERM);
    // Ending on SIGTERM must still yield exit status 0.
    EXPECT_EQ(shell->wait(kExitLimit), 0);
}

TEST(Window, ShowsTheEmbeddedPage) {
    Desktop desktop;
    auto shell = desktop.start(TALLOWMERE_EXE, "shell.log");
    const auto window = desktop.find_window("Tallowmere");
    ASSERT_TRUE(window);
    // A blank webview is one colour; the page brings text and colour.
    int colours = 0;
    // Polls every 500 ms for up to 90 s; more than 8 distinct colours means the page has drawn
    // over the blank view.
    EXPECT_TRUE(wait_until([&] { return (colours = desktop.colours_in(*window)) > 8; }, 90s, 500ms))
        << "colours in the window: " << colours;
    EXPECT_TRUE(shell->running());
}

TEST(WindowState, BringsAMovedAndResizedWindowBackWhereItWas) {
    Desktop desktop(true);
    Desktop::Geometry before;
    {
        auto shell = desktop.start(TALLOWMERE_EXE, "first.log");
        const auto window = desktop.find_window("Tallowmere");
        ASSERT_TRUE(window);
        desktop.x({"xdotool", "windowsize", *window, "800", "500"});
        desktop.x({"xdotool", "windowmove", *window, "90", "70"});
        // The wait accepts any x below 300 and y below 200 rather than exactly 90 and 70, so the
        // position actually reached is recorded next.
        ASSERT_TRUE(wait_until(
            [&] {
                const auto g = desktop.geometry(*window);
                return g && g->width == 800 && g->height == 500 && g->x < 300 && g->y < 200;
            },
            20s));
        // The geometry actually reached, not the requested 90,70, is what the next start must
        // reproduce.
        before = *desktop.geometry(*window);
        EXPECT_EQ(close_window(desktop, *shell, *window), 0);
    }
    const auto saved = nlohmann::json::parse(read_file(desktop.window_state_file()));
    EXPECT_EQ(saved["main"]["width"], 800);
    EXPECT_EQ(saved["main"]["height"], 500);
    EXPECT_EQ(saved["main"]["maximized"], false);

    auto shell = desktop.start(TALLOWMERE_EXE, "second.log");
    const auto window = desktop.find_window("Tallowmere");
    ASSERT_TRUE(window);
    Desktop::Geometry after;
    // The wait's result is ignored; the checks below report whatever geometry was seen last.
    wait_until(
        [&] {
            after = desktop.geometry(*window).value_or(Desktop::Geometry{});
            return after.x == before.x && after.y == before.y && after.width == 800;
        },
        20s);
    EXPECT_EQ(after.width, 800);
    EXPECT_EQ(after.height, 500);
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
}

TEST(WindowState, BringsAMaximizedWindowBackMaximizedWithItsNormalSizeKept) {
    Desktop desktop(true);
    {
        auto shell = desktop.start(TALLOWMERE_EXE, "first.log");
        const auto window = desktop.find_window("Tallowmere");
        ASSERT_TRUE(window);
        // Asks the window manager to set both maximize flags in one request.
        desktop.x({"wmctrl", "-i", "-r", *window, "-b", "add,maximized_vert,maximized_horz"});
        ASSERT_TRUE(wait_until([&] { return is_maximized(desktop, *window); }, 20s));
        // The shell has taken the maximizing in once it has saved it.
        ASSERT_TRUE(wait_until(
            [&] {
                const auto saved = saved_state(desktop);
                return !saved.is_discarded() && saved.contains("main") && saved["main"]["maximized"] == true;
            },
            20s));
        EXPECT_EQ(close_window(desktop, *shell, *window), 0);
    }
    const auto saved = nlohmann::json::parse(read_file(desktop.window_state_file()));
    EXPECT_EQ(saved["main"]["maximized"], true);
    // While maximized, the saved normal size stays at the 960 by 600 default, which is what
    // unmaximizing after the next start must return to.
    EXPECT_EQ(saved["main"]["width"], 960);
    EXPECT_EQ(saved["main"]["height"], 600);

    auto shell = desktop.start(TALLOWMERE_EXE, "second.log");
    const auto window = desktop.find_window("Tallowmere");
    ASSERT_TRUE(window);
    EXPECT_TRUE(wait_until([&] { return is_maximized(desktop, *window); }, 20s));
    // Removing both flags must bring back the saved normal size, which shows it was stored apart
    // from the maximized state.
    desktop.x({"wmctrl", "-i", "-r", *window, "-b", "remove,maximized_vert,maximized_horz"});
    EXPECT_TRUE(wait_until(
        [&] {
            const auto g = desktop.geometry(*window);
            return g && g->width == 960 && g->height == 600;
        },
        20s));
}

TEST(WindowState, StartsWithDefaultsAndSaysSoWhenTheStateFileIsCorrupt) {
    Desktop desktop;
    std::filesystem::create_directories(desktop.window_state_file().parent_path());
    // Truncated JSON with a string height cannot be parsed, so the shell must fall back to
    // defaults and log that it did.
    std::ofstream(desktop.window_state_file()) << R"({"main": {"width": 700, "height": "tall")";
    auto shell = desktop.start(TALLOWMERE_EXE, "shell.log");
    const auto window = desktop.find_window("Tallowmere");
    ASSERT_TRUE(window);
    const auto g = desktop.geometry(*window);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->width, 960);
    EXPECT_EQ(g->x, (Desktop::kWidth - 960) / 2);
    EXPECT_TRUE(shell->running());
    EXPECT_NE(read_file(desktop.home() / "shell.log").find("starting with defaults"), std::string::npos);
}

// Started from a state file it cannot use whole, the window shows at its defaults; what is saved
// at the close must say it was on screen, whether or not the window manager reported anything
// after the show.
TEST(WindowState, SavesAShownWindowAsVisibleAfterStartingFromAnUnusableStateFile) {
    // Each case pairs a label for the trace with the state file text. The damaged text cannot be
    // parsed; the incomplete one parses but holds only width and height.
    const struct {
        const char* file;
        const char* text;
    } cases[] = {
        {"a damaged file", R"({"main": {"width": 700, "height": "tall")"},
        {"an incomplete entry", R"({"main": {"width": 700, "height": 500}})"},
    };
    Desktop desktop(true);
    for (const auto& c : cases) {
        // Two runs per case on one Desktop; the file is rewritten before each, so the second run
        // starts from the bad text again, not from the first run's save.
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE(std::string(c.file) + ", run " + std::to_string(run));
            std::filesystem::create_directories(desktop.window_state_file().parent_path());
            std::ofstream(desktop.window_state_file()) << c.text;
            auto shell = desktop.start(TALLOWMERE_EXE, "shell.log");
            const auto window = desktop.find_window("Tallowmere");
            ASSERT_TRUE(window);
            EXPECT_EQ(close_window(desktop, *shell, *window), 0);
            // Parsed without throwing, so an unreadable save fails the assertion with the file's
            // text instead of aborting the test with an exception.
            const auto saved = nlohmann::json::parse(read_file(desktop.window_state_file()), nullptr, false);
            ASSERT_FALSE(saved.is_discarded()) << read_file(desktop.window_state_file());
            EXPECT_EQ(saved["main"]["visible"], true) << saved.dump();
            // 960 shows that the entry's 700 was not taken.
            EXPECT_EQ(saved["main"]["width"], 960) << saved.dump();
        }
    }
}

}  // namespace
}  // namespace tallowmere::window_test
