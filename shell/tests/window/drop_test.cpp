// Things dragged from another program onto the real window (test build, driven through WebDriver):
// the drag reaches the page, text goes into the input it is dropped on, and nothing dropped runs
// or replaces the application's page.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "webdriver.hpp"

namespace tallowmere::window_test {
namespace {

constexpr const char* kOrigin = "tallowmere://localhost/";

std::string read_file(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Over whatever the application shows: an input across the top and, below it, a plain area
// such as the chat's messages. Both count the drag events they see.
constexpr const char* kDropTargets = R"(
    const input = document.createElement("input");
    input.id = "dropped-into";
    input.style = "position:fixed;top:0;left:0;width:100%;height:150px;font-size:40px;z-index:2147483647";
    const area = document.createElement("div");
    area.id = "plain-area";
    area.textContent = "messages";
    area.style = "position:fixed;top:200px;left:0;width:100%;height:300px;background:#eee;z-index:2147483647";
    document.body.append(input, area);
    window.stayed = true;
    window.drags = 0;
    window.dragovers = 0;
    document.addEventListener("dragenter", () => { window.drags += 1; }, true);
    document.addEventListener("dragover", () => { window.dragovers += 1; }, true);
)";

class Drop : public ::testing::Test {
protected:
    void SetUp() override {
        page = std::make_unique<WebDriverSession>(desktop, TALLOWMERE_AUTOMATION_EXE);
        page->open(kOrigin);
        page->script(kDropTargets);
        start_url = page->command("GET", "/url").get<std::string>();
        const auto window = desktop.find_window("Tallowmere");
        ASSERT_TRUE(window);
        const auto g = desktop.geometry(*window);
        ASSERT_TRUE(g);
        shell = *g;
    }

    // The screen points of the input and of the plain area.
    [[nodiscard]] std::pair<int, int> input_point() const { return {shell.x + shell.width / 2, shell.y + 75}; }
    [[nodiscard]] std::pair<int, int> area_point() const { return {shell.x + shell.width / 2, shell.y + 350}; }

    // Drags `address` from the drop source to `to` as a person would and lets go once the page has
    // seen the drag arrive there; returns once the source says the drag is over.
    void drop(const std::string& address, std::pair<int, int> to) {
        const auto log = desktop.home() / ("drop-source-" + std::to_string(++drops) + ".log");
        Process source({TALLOWMERE_DROP_SOURCE_EXE, address}, desktop.env(), log);
        const auto from_window = desktop.find_window("drop source", 20s);
        ASSERT_TRUE(from_window);
        const auto from = desktop.geometry(*from_window);
        ASSERT_TRUE(from);
        const auto move = [&](int x, int y) {
            desktop.x({"xdotool", "mousemove", std::to_string(x), std::to_string(y)});
        };
        const auto said = [&](const char* what) { return read_file(log).find(what) != std::string::npos; };
        const int x0 = from->x + 30, y0 = from->y + 30;
        move(x0, y0);
        desktop.x({"xdotool", "mousedown", "1"});
        int nudge = 0;
        ASSERT_TRUE(wait_until(
            [&] {
                move(x0 + 10 + (++nudge % 2) * 10, y0 + 10);
                return said("drag began");
            },
            20s))
            << "the drag did not start";
        page->script("window.dragovers = 0");
        const auto [x1, y1] = to;
        for (int step = 1; step <= 10; ++step) move(x0 + (x1 - x0) * step / 10, y0 + (y1 - y0) * step / 10);
        EXPECT_TRUE(wait_until(
            [&] {
                move(x1 + (++nudge % 2), y1);
                return page->script("return window.dragovers").get<int>() > 0;
            },
            20s))
            << "the drag never reached the page";
        desktop.x({"xdotool", "mouseup", "1"});
        EXPECT_TRUE(wait_until([&] { return said("drag ended"); }, 20s)) << "the drag did not end";
        source.terminate();
    }

    // Drops plain words into the input and waits until they are in: anything an earlier drop set
    // going has had its turn by then, and the page that holds the input is still there.
    void drop_text_into_input() {
        const std::string words = "words " + std::to_string(drops + 1);
        drop(words, input_point());
        EXPECT_TRUE(wait_until(
            [&] {
                const auto value = page->script("return document.getElementById('dropped-into')?.value ?? null");
                return value.is_string() && value.get<std::string>().find(words) != std::string::npos;
            },
            20s))
            << "the dropped text did not go into the input";
    }

    Desktop desktop{true};
    std::unique_ptr<WebDriverSession> page;
    std::string start_url;
    Desktop::Geometry shell;
    int drops = 0;
};

TEST_F(Drop, PutsTextDroppedOnAnInputIntoIt) {
    drop_text_into_input();
    EXPECT_EQ(page->script("return window.stayed === true"), true);
}

TEST_F(Drop, RunsNoScriptAddressAndOpensNoLocalAssetDroppedOnThePage) {
    const struct {
        const char* what;
        std::string address;
    } cases[] = {
        {"a script address", "javascript:window.dropRan=(window.dropRan||0)+1;void(0)"},
        {"a script address whose value would replace the page", "javascript:'replaced'"},
        {"the service worker", "tallowmere://localhost/sw.js"},
        {"another asset of the local origin", "tallowmere://localhost/index.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case on a fresh page, so one that replaced the page does not hide the next.
        page->open(kOrigin);
        page->script(kDropTargets);
        drop(c.address, area_point());
        drop_text_into_input();
        EXPECT_EQ(page->command("GET", "/url"), start_url);
        EXPECT_EQ(page->script("return window.stayed === true"), true) << "the page was replaced";
        EXPECT_EQ(page->script("return window.dropRan ?? 0"), 0) << "the dropped script ran";
    }
    EXPECT_GT(page->script("return window.drags").get<int>(), 0) << "no drag reached the page";
}

TEST_F(Drop, TakesAScriptAddressDroppedOnTheInputAsText) {
    drop("javascript:window.dropRan=1;void(0)", input_point());
    EXPECT_TRUE(
        wait_until([&] { return page->script("return document.getElementById('dropped-into').value") != ""; }, 20s));
    EXPECT_EQ(page->script("return document.getElementById('dropped-into').value"),
              "javascript:window.dropRan=1;void(0)");
    drop_text_into_input();
    EXPECT_EQ(page->script("return window.dropRan ?? 0"), 0) << "the dropped script ran";
    EXPECT_EQ(page->script("return window.stayed === true"), true);
}

// A file or a link reaches the page as a drag, and the window stays on the application instead
// of opening what was dropped.
TEST_F(Drop, StaysOnTheApplicationWhenAFileOrALinkIsDropped) {
    const auto dropped_file = desktop.home() / "notes.txt";
    std::ofstream(dropped_file) << "dropped notes\n";
    for (const auto& address : {"file://" + dropped_file.string(), std::string("https://example.com/dropped")}) {
        SCOPED_TRACE(address);
        page->script("window.drags = 0");
        drop(address, area_point());
        drop_text_into_input();
        EXPECT_EQ(page->command("GET", "/url"), start_url);
        EXPECT_EQ(page->script("return window.stayed === true"), true) << "the page was replaced";
        EXPECT_GT(page->script("return window.drags").get<int>(), 0) << "the drag never reached the page";
    }
}

}  // namespace
}  // namespace tallowmere::window_test
