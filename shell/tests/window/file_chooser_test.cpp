// The file chooser a page opens (the modes page's Import does) in the real window. WebKit opens
// none in a view that WebDriver drives, so the program runs here around a page of one file field
// (chooser-page/), driven by the pointer and keys as a person drives it; it shows by the colour of
// its foot what it has seen, and what it stored is read in a driven run on the same web data.
#include <gtest/gtest.h>

#include <signal.h>

#include <fstream>

#include "webdriver.hpp"

namespace tallowmere::window_test {
namespace {

constexpr const char* kOrigin = "tallowmere://localhost/";
constexpr auto kExitLimit = 40s;

// The colour of a pixel in the bare foot of the page, as "r,g,b".
std::string foot_colour(const Desktop& desktop, const std::string& window) {
    const auto g = desktop.geometry(window);
    if (!g) return {};
    const auto crop = "1x1+20+" + std::to_string(g->height - 20);
    const auto r = desktop.x({"timeout", "30", "import", "-window", window, "-crop", crop, "-depth", "8", "txt:-"});
    const auto open = r.output.find('('), close = r.output.find(')');
    return open != std::string::npos && close > open ? r.output.substr(open + 1, close - open - 1) : std::string{};
}

struct ChooserPage {
    std::unique_ptr<Process> program;
    std::string window;
};

// Starts the program and opens its file chooser with a click on the field; answers the chooser.
std::string open_chooser(Desktop& desktop, ChooserPage& page) {
    page.program = desktop.start(TALLOWMERE_CHOOSER_PAGE_EXE, "chooser-page.log");
    const auto window = desktop.find_window("Tallowmere");
    if (!window) return {};
    page.window = *window;
    // The page is up once its foot is drawn white.
    if (!wait_until([&] { return foot_colour(desktop, page.window) == "255,255,255"; }, 60s, 200ms)) return {};
    desktop.x({"xdotool", "mousemove", "--window", page.window, "300", "100", "click", "1"});
    return desktop.find_window("Select File", 30s).value_or("");
}

// What the page stored, read in a run that WebDriver drives on the same web data.
nlohmann::json stored(const Desktop& desktop, const char* key) {
    WebDriverSession page(desktop, TALLOWMERE_AUTOMATION_EXE);
    page.open(kOrigin);
    return page.script("return localStorage.getItem(arguments[0])", nlohmann::json::array({key}));
}

TEST(FileChooser, ClosingTheWindowWhileItIsOpenClosesItAndThenTheWindowKeepingWhatThePageStores) {
    const char* ways[] = {"the window manager", "SIGTERM"};
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        Desktop desktop(true);
        ChooserPage page;
        ASSERT_FALSE(open_chooser(desktop, page).empty()) << "no file chooser showed";
        if (std::string(way) == "SIGTERM")
            ::kill(page.program->pid(), SIGTERM);
        else
            desktop.x({"wmctrl", "-i", "-c", page.window});
        EXPECT_EQ(page.program->wait(kExitLimit), 0) << "the program did not end while its file chooser was open";
        EXPECT_FALSE(desktop.find_window("Select File", 100ms)) << "the chooser stayed";
        EXPECT_EQ(stored(desktop, "left"), "stored on leaving");
    }
}

// The chooser answers the page: a file chosen in it reaches the field, and once it has closed the
// page takes the user's keys again.
TEST(FileChooser, HandsTheChosenFileToThePageAndGivesThePageBackItsKeys) {
    Desktop desktop(true);
    const auto file = desktop.home() / "modes.json";
    std::ofstream(file) << R"([{"name": "Chosen"}])";
    ChooserPage page;
    const auto chooser = open_chooser(desktop, page);
    ASSERT_FALSE(chooser.empty()) << "no file chooser showed";
    // GTK's chooser takes a typed path in its location field (Ctrl+L), once it has the keyboard; one
    // from the home folder, as GTK completes each folder of the path while it is typed.
    ASSERT_TRUE(wait_until(
        [&] {
            return desktop.x({"xdotool", "getactivewindow"}).output == chooser + "\n";
        },
        20s))
        << "the chooser never took the keyboard";
    desktop.x({"xdotool", "key", "ctrl+l"});
    desktop.x({"xdotool", "type", "~/modes.json"});
    // GTK takes Open only once the field has found the folder typed into it, which shows nowhere,
    // and drops one pressed before: so Open is pressed (where a stray press hits no window of the
    // program) until the chooser has answered.
    EXPECT_TRUE(wait_until(
        [&] {
            const auto g = desktop.geometry(chooser);
            if (!g) return true;  // gone
            desktop.x({"xdotool", "mousemove", "--window", chooser, std::to_string(g->width - 50),
                       std::to_string(g->height - 29), "click", "1"});
            return !desktop.find_window("Select File", 100ms).has_value();
        },
        30s, 500ms))
        << "the chooser stayed";
    EXPECT_TRUE(wait_until([&] { return foot_colour(desktop, page.window) == "0,200,0"; }, 30s))
        << "the page was given no file";

    desktop.x({"xdotool", "mousemove", "--window", page.window, "300", "300", "click", "1"});
    desktop.x({"xdotool", "type", "back"});
    EXPECT_TRUE(wait_until([&] { return foot_colour(desktop, page.window) == "0,0,200"; }, 30s))
        << "the page did not take the keys typed after the chooser closed";
    desktop.x({"wmctrl", "-i", "-c", page.window});
    ASSERT_EQ(page.program->wait(kExitLimit), 0);
    EXPECT_EQ(stored(desktop, "chosen"), nlohmann::json(R"(["modes.json","[{\"name\": \"Chosen\"}]"])"));
}

}  // namespace
}  // namespace tallowmere::window_test
