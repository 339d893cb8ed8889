// The page's web process ends under the window (a crash, a kill): the window loads the page
// again, and what the page stored is untouched.
#include <gtest/gtest.h>
#include <signal.h>

#include <thread>

#include "webdriver.hpp"

namespace tallowmere::window_test {
namespace {

constexpr const char* kOrigin = "tallowmere://localhost/";

// One conversation and an API key, so the chat page shows it without signing in.
constexpr const char* kSeed = R"(
    const message = (role, content, i) => ({ id: `m${String(i).padStart(20, "0")}`, time: "2025-01-05T13:31:00", role, content });
    const session = { id: "s00000000000000000001", topic: "Kept", memory: "", stats: { tokenCount: 0, wordCount: 0, charCount: 0, price: 0 },
      messages: [message("user", "Where do we meet?", 1), message("assistant", "At the old lighthouse, at noon.", 2)],
      hasUserScrolled: false, lastUpdate: Date.now(), summarizedUntil: 0, status: [], references: "", store: {},
      mode: { id: "Fastest AI", AIModelSettings: { historyMessageCount: 4, sendMemory: false } } };
    const store = (key, value) => Storage.prototype.setItem.call(localStorage, key, value);
    store("chat-store", JSON.stringify({ state: { sessions: [session], activeSessionIndex: 0, showOptionControl: false,
      optionConfig: null, showNumberControl: false, numberConfig: null }, version: 3.1 }));
    store("access-control", JSON.stringify({ state: { APIToken: "window-test-key", aiServiceUrl: "" }, version: 1 }));
    // The page that runs now would write its own documents over these when it goes.
    Storage.prototype.setItem = Storage.prototype.removeItem = Storage.prototype.clear = () => {};
)";

// Each bubble's message, without the time shown beside it.
constexpr const char* kConversation =
    "return [...document.querySelectorAll('#chat-scroll [data-message-id]')]"
    ".map((b) => b.textContent.trim().replace(/\\d+:\\d+\\s*[ap]m$/i, ''))";

// The texts of the stored conversation as the chat page draws them, in a window of its own.
nlohmann::json drawn_conversation(const Desktop& desktop) {
    WebDriverSession page(desktop, TALLOWMERE_AUTOMATION_EXE);
    page.open(std::string(kOrigin) + "chat");
    nlohmann::json texts;
    wait_until([&] { return (texts = page.script(kConversation)).size() >= 2; }, 60s, 500ms);
    return texts;
}

// The process that runs the page: the first of the web processes the shell runs. WebKit may start
// another beside it for later use; killing one of those while WebKit is still starting it takes
// the whole program down, as no crash of a running page does.
std::optional<pid_t> web_process_of(const Process& shell) {
    const auto found = descendants_named(shell.pid(), "WebKitWebProces");
    if (found.empty()) return std::nullopt;
    return found.front();
}

// The page's process once it is another than `old`.
std::optional<pid_t> next_web_process(const Process& shell, std::optional<pid_t> old) {
    std::optional<pid_t> now;
    wait_until([&] { return (now = web_process_of(shell)) && now != old; }, 60s);
    return now != old ? now : std::nullopt;
}

// The picture once it has stopped changing (the page loaded and drawn).
std::string settled_picture(const Desktop& desktop, const std::string& window) {
    std::string last = desktop.picture(window), now;
    wait_until([&] { return (now = desktop.picture(window)) == last || (last = now, false); }, 90s, 1s);
    return now;
}

// The page takes keys again: Ctrl+K opens its command palette, which changes the picture. A page
// whose process is gone keeps its last picture whatever is pressed.
bool answers_keys(const Desktop& desktop, const std::string& window) {
    const auto before = settled_picture(desktop, window);
    return wait_until(
        [&] {
            desktop.x({"xdotool", "windowactivate", "--sync", window, "key", "--clearmodifiers", "ctrl+k"});
            return wait_until([&] { return desktop.picture(window) != before; }, 5s, 500ms);
        },
        60s, 0ms);
}

void close_and_wait(const Desktop& desktop, Process& shell, const std::string& window) {
    desktop.x({"wmctrl", "-i", "-c", window});
    EXPECT_EQ(shell.wait(40s), 0);
}

void seed(const Desktop& desktop) {
    {
        WebDriverSession page(desktop, TALLOWMERE_AUTOMATION_EXE);
        page.open(kOrigin);
        page.script(kSeed);
        page.open(std::string(kOrigin) + "chat");
        ASSERT_TRUE(wait_until([&] { return page.script(kConversation).size() == 2; }, 60s, 500ms));
        // Closed as the user closes it, so its window is not taken for the next one.
        const auto window = desktop.find_window("Tallowmere");
        ASSERT_TRUE(window);
        desktop.x({"wmctrl", "-i", "-c", *window});
        ASSERT_TRUE(wait_until([&] { return !desktop.find_window("Tallowmere", 100ms); }, 30s));
    }
}

const nlohmann::json kSeeded = {"Where do we meet?", "At the old lighthouse, at noon."};

TEST(PageProcess, LoadsThePageAgainWhenItsProcessIsKilledAndKeepsItsStoredConversation) {
    Desktop desktop(true);
    seed(desktop);
    {
        auto shell = desktop.start(TALLOWMERE_EXE, "shell.log");
        const auto window = desktop.find_window("Tallowmere");
        ASSERT_TRUE(window);
        const auto first = next_web_process(*shell, std::nullopt);
        ASSERT_TRUE(first);
        settled_picture(desktop, *window);
        ::kill(*first, SIGKILL);
        EXPECT_TRUE(next_web_process(*shell, first)) << "no page process came after the killed one";
        EXPECT_TRUE(answers_keys(desktop, *window)) << "the window kept its last picture";
        close_and_wait(desktop, *shell, *window);
    }
    EXPECT_EQ(drawn_conversation(desktop), kSeeded);
}

TEST(PageProcess, SaysItCannotWhenThePageEndsAgainAndAgainAndTriesAgainWhenAsked) {
    Desktop desktop(true);
    seed(desktop);
    auto shell = desktop.start(TALLOWMERE_EXE, "shell.log");
    const auto window = desktop.find_window("Tallowmere");
    ASSERT_TRUE(window);
    // Three reloads, then the fourth end: each page is killed once it has come back and takes keys,
    // long before it has run steadily. (A process killed while WebKit is still starting it takes
    // the whole program down.)
    std::optional<pid_t> web;
    for (int ended = 0; ended <= 3; ++ended) {
        web = next_web_process(*shell, web);
        ASSERT_TRUE(web) << "no page process after " << ended << " ended";
        ASSERT_TRUE(answers_keys(desktop, *window)) << "the page did not come back after " << ended << " ended";
        ::kill(*web, SIGKILL);
    }
    const auto notice = desktop.find_window("Tallowmere: the page stopped");
    ASSERT_TRUE(notice) << "the window did not say it stopped reloading";
    EXPECT_TRUE(wait_until([&] { return !web_process_of(*shell); }, 20s))
        << "a page process runs although the window gave up";
    // "Try Again" is the notice's default answer.
    desktop.x({"xdotool", "windowactivate", "--sync", *notice, "key", "Return"});
    EXPECT_TRUE(next_web_process(*shell, web)) << "trying again started no page process";
    EXPECT_TRUE(answers_keys(desktop, *window)) << "the page did not come back";
    close_and_wait(desktop, *shell, *window);
    EXPECT_EQ(drawn_conversation(desktop), kSeeded);
}

}  // namespace
}  // namespace tallowmere::window_test
