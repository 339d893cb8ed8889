// The page inside the real window, driven through WebDriver (test build of the program).
#include <gtest/gtest.h>

#include <thread>

#include "webdriver.hpp"

namespace tallowmere::window_test {
namespace {

constexpr const char* kOrigin = "tallowmere://localhost/";

// Resolves with the call's value, or with {"refused": <text>} when its promise rejects.
std::string settle(const std::string& call) {
    return "Promise.resolve().then(() => " + call +
           ").then((value) => done({ value: value ?? null }), (error) => done({ refused: String(error) }));";
}

class Page : public ::testing::Test {
protected:
    void SetUp() override {
        page = std::make_unique<WebDriverSession>(desktop, TALLOWMERE_AUTOMATION_EXE);
        page->open(kOrigin);
    }
    Desktop desktop{true};
    std::unique_ptr<WebDriverSession> page;
};

TEST_F(Page, IsASecureContextOfTheLocalOriginWithTheBridgeButNoGlobalInterface) {
    const auto facts = page->script(
        "return [location.origin, isSecureContext, typeof window.__TALLOWMERE_INTERNALS__,"
        " typeof window.__TAURI__, typeof navigator.clipboard?.writeText]");
    EXPECT_EQ(facts, nlohmann::json({"tallowmere://localhost", true, "object", "undefined", "function"}));
}

TEST_F(Page, RefusesCommandSetCallsWithTheAclTextAndAnswersOthersNotFound) {
    const struct {
        const char* command;
        const char* refusal;
    } cases[] = {
        {"plugin:clipboard-manager|write_text", "Command plugin:clipboard-manager|write_text not allowed by ACL"},
        {"plugin:fs|write_text_file", "Command plugin:fs|write_text_file not allowed by ACL"},
        {"plugin:window-state|restore_state", "Command plugin:window-state|restore_state not allowed by ACL"},
        {"greet", "Command greet not found"},
    };
    for (const auto& c : cases) {
        const auto answer = page->async_script(settle(
            std::string("window.__TALLOWMERE_INTERNALS__.invoke(\"") + c.command + "\", { text: \"hello\" })"));
        EXPECT_EQ(answer, nlohmann::json({{"refused", c.refusal}})) << c.command;
    }
}

TEST_F(Page, RejectsBridgeMessagesWithoutTheInvokeKey) {
    const auto answer = page->async_script(settle(
        "window.webkit.messageHandlers.tallowmereBridge.postMessage("
        "JSON.stringify({ cmd: \"greet\", args: {}, key: \"guessed\" }))"));
    EXPECT_EQ(answer, nlohmann::json({{"refused", "Error: invalid invoke key"}}));
}

TEST_F(Page, OpensNothingForALinkWithTargetBlank) {
    page->script(R"(
        const link = document.createElement("a");
        link.id = "out"; link.href = "https://example.com/"; link.target = "_blank";
        link.textContent = "outside"; link.style = "position:fixed;top:200px;left:200px;font-size:40px;z-index:2147483647;background:#fff";
        document.body.append(link);
        window.addEventListener("click", (e) => { window.linkPrevented = e.defaultPrevented; });
    )");
    page->command("POST", "/element/" + page->find("#out") + "/click");
    std::this_thread::sleep_for(1500ms);
    EXPECT_EQ(page->script("return window.linkPrevented"), true);
    EXPECT_EQ(page->command("GET", "/window/handles").size(), 1u);
    EXPECT_EQ(page->command("GET", "/url"), kOrigin);
    EXPECT_EQ(desktop.x({"xdotool", "search", "--onlyvisible", "--name", "."}).output.find('\n'),
              desktop.x({"xdotool", "search", "--onlyvisible", "--name", "."}).output.rfind('\n'))
        << "more than one visible window";
}

TEST_F(Page, ReplacesAlertAndConfirmAndDeniesNotifications) {
    EXPECT_EQ(page->async_script(settle("confirm(\"Delete?\")")),
              nlohmann::json({{"refused", "Command plugin:dialog|confirm not allowed by ACL"}}));
    EXPECT_EQ(page->async_script(settle("alert(\"Hello\")")), nlohmann::json({{"value", nullptr}}));
    EXPECT_THROW(page->command("GET", "/alert/text"), std::runtime_error) << "a dialog is open";
    EXPECT_EQ(page->script("return Notification.permission"), "denied");
    EXPECT_EQ(page->async_script(settle("Notification.requestPermission()")),
              nlohmann::json({{"refused", "Command plugin:notification|request_permission not allowed by ACL"}}));
}

TEST_F(Page, KeepsDragRegionPressesFromTheDocumentAndFromTheWindow) {
    page->script(R"(
        const bar = document.createElement("div");
        bar.id = "bar"; bar.setAttribute("data-tallowmere-drag-region", "");
        bar.style = "position:fixed;top:0;left:0;width:100%;height:60px;background:#345;z-index:2147483647;font-size:40px;text-align:center;-webkit-user-select:text;user-select:text";
        const off = document.createElement("div");
        off.id = "off"; off.setAttribute("data-tallowmere-drag-region", "false");
        off.style = "position:fixed;top:100px;left:0;width:100%;height:60px;background:#543;z-index:2147483647;font-size:40px;text-align:center;-webkit-user-select:text;user-select:text";
        bar.textContent = "Header words"; off.textContent = "Plain words";
        document.body.append(bar, off);
        window.presses = [];
        window.addEventListener("mousedown", (e) => window.presses.push(e.target.id));
    )");
    const auto rect = page->command("GET", "/window/rect");
    page->command("POST", "/element/" + page->find("#bar") + "/click");
    const auto double_click = [&](const std::string& element) {
        return nlohmann::json{
            {"actions",
             {{{"type", "pointer"}, {"id", "mouse"}, {"parameters", {{"pointerType", "mouse"}}},
               {"actions",
                {{{"type", "pointerMove"}, {"origin", {{"element-6066-11e4-a52e-4f735466cecf", element}}},
                  {"x", 0}, {"y", 0}},
                 {{"type", "pointerDown"}, {"button", 0}}, {{"type", "pointerUp"}, {"button", 0}},
                 {{"type", "pointerDown"}, {"button", 0}}, {{"type", "pointerUp"}, {"button", 0}}}}}}}};
    };
    page->command("POST", "/actions", double_click(page->find("#bar")));
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(page->script("return getSelection().toString()"), "") << "the presses selected header text";
    // The same double click elsewhere selects a word, so the check above can fail.
    page->command("POST", "/actions", double_click(page->find("#off")));
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(page->script("return window.presses"), nlohmann::json({"off", "off"}));
    EXPECT_NE(page->script("return getSelection().toString()"), "");
    EXPECT_EQ(page->command("GET", "/window/rect"), rect) << "the window moved or was maximized";
}

TEST_F(Page, GivesPagesOfOtherOriginsNoBridge) {
    page->open("about:blank");
    EXPECT_EQ(page->script("return typeof window.__TALLOWMERE_INTERNALS__"), "undefined");
}

TEST(PageStorage, KeepsLocalStorageFromOneRunToTheNextWhenTheUserClosesTheWindow) {
    Desktop desktop(true);
    {
        WebDriverSession page(desktop, TALLOWMERE_AUTOMATION_EXE);
        page.open(kOrigin);
        // A key of its own: the page rewrites the documents of its stores as it starts.
        page.script("localStorage.setItem('window-test-note', 'written in the first run')");
        const auto window = desktop.find_window("Tallowmere");
        ASSERT_TRUE(window);
        desktop.x({"wmctrl", "-i", "-c", *window});
        EXPECT_TRUE(wait_until([&] { return !desktop.find_window("Tallowmere", 100ms); }, 30s))
            << "the window did not close";
    }
    EXPECT_TRUE(std::filesystem::exists(desktop.home() / "data" / "com.tallowmere.app"));
    WebDriverSession page(desktop, TALLOWMERE_AUTOMATION_EXE);
    page.open(kOrigin);
    EXPECT_EQ(page.script("return localStorage.getItem('window-test-note')"), "written in the first run");
}

}  // namespace
}  // namespace tallowmere::window_test
