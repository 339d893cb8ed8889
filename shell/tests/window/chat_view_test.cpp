// Stored replies drawn in the program's own webview: Markdown comes from the parser's worker,
// which the local origin serves as a script, and replies the parser cannot finish are shown as
// written while the page keeps taking keys.
#include <gtest/gtest.h>

#include "webdriver.hpp"

namespace tallowmere::window_test {
namespace {

// A session of three replies (an ordinary one, emphasis nested 12 000 deep, 3 000 ordered-list
// markers with tabs) and an API key, so the chat page shows them without signing in.
constexpr const char* kSeed = R"(
    const reply = (content, i) => ({ id: `m${String(i).padStart(20, "0")}`, time: "2025-01-05T13:31:00", role: "assistant", content });
    const contents = ["Some **bold words** here.\n\n| a |\n|---|\n| 1 |", `${"*_".repeat(6000)}x${"_*".repeat(6000)}`, `${"1.\t".repeat(3000)}x`];
    const session = { id: "s00000000000000000001", topic: "Window", memory: "", messages: contents.map(reply),
      stats: { tokenCount: 0, wordCount: 0, charCount: 0, price: 0 }, hasUserScrolled: false, lastUpdate: Date.now(),
      summarizedUntil: 0, status: [], references: "", store: {},
      mode: { id: "Fastest AI", AIModelSettings: { historyMessageCount: 4, sendMemory: false } } };
    const store = (key, value) => Storage.prototype.setItem.call(localStorage, key, value);
    store("chat-store", JSON.stringify({ state: { sessions: [session], activeSessionIndex: 0, inputRef: null,
      scrollRef: null, showOptionControl: false, optionConfig: null, showNumberControl: false, numberConfig: null,
      lastUpdateTime: 0 }, version: 3.1 }));
    store("access-control", JSON.stringify({ state: { APIToken: "window-test-key", aiServiceUrl: "" }, version: 1 }));
    // The page that runs now would write its own documents over these when it goes.
    Storage.prototype.setItem = Storage.prototype.removeItem = Storage.prototype.clear = () => {};
)";

constexpr const char* kSeen = R"(
    const bubbles = [...document.querySelectorAll("#chat-scroll [data-message-id]")];
    const asWritten = bubbles.filter((b) => b.querySelector(".plain-text:not([aria-busy]) pre")).length;
    return { bubbles: bubbles.length, bold: bubbles[0]?.querySelector("strong")?.textContent ?? null,
      cells: bubbles[0]?.querySelectorAll("td").length ?? 0, asWritten,
      parsedElsewhere: bubbles.slice(1).some((b) => b.querySelector("em, strong, li")),
      errorScreen: document.querySelector(".error") !== null, input: document.querySelector("#user-input") !== null };
)";

TEST(ChatView, DrawsStoredMarkdownThroughTheParsersWorkerAndRepliesItCannotFinishAsText) {
    Desktop desktop(true);
    WebDriverSession page(desktop, TALLOWMERE_AUTOMATION_EXE);
    page.open("tallowmere://localhost/");
    page.script(kSeed);
    page.open("tallowmere://localhost/chat");
    nlohmann::json seen;
    ASSERT_TRUE(wait_until(
        [&] {
            seen = page.script(kSeen);
            return seen["bold"] == "bold words" && seen["asWritten"] == 2;
        },
        90s, 500ms))
        << seen.dump();
    EXPECT_EQ(seen["cells"], 1) << seen.dump();
    EXPECT_EQ(seen["parsedElsewhere"], false) << seen.dump();
    EXPECT_EQ(seen["errorScreen"], false) << seen.dump();

    // The worker's script (named in the view's chunk, which the entry names) loads as a module
    // worker from the local origin, which takes it only when it is served as a script.
    const auto loaded = page.async_script(R"(
        const named = (url, pattern) => fetch(url).then((r) => r.text()).then((text) => {
          const name = pattern.exec(text);
          if (!name) throw new Error(`${pattern} is not named in ${url}`);
          return new URL(name[0], url).href;
        });
        const entry = document.querySelector("script[type=module][src]").src;
        named(entry, /Markdown-[\w-]+\.js/)
          .then((view) => named(view, /markdown\.worker-[\w-]+\.js/))
          .then((url) => {
            const worker = new Worker(url, { type: "module" });
            worker.onmessage = (e) => done(JSON.stringify(e.data));
            worker.onerror = () => done(`${url} did not load`);
          })
          .catch((e) => done(String(e)));
    )");
    EXPECT_EQ(loaded, R"({"ready":true})");

    // The page takes keys.
    const std::string input = page.find("#user-input");
    page.command("POST", "/element/" + input + "/value", {{"text", "still answering"}});
    EXPECT_EQ(page.script("return document.querySelector('#user-input').value"), "still answering");
}

}  // namespace
}  // namespace tallowmere::window_test
