// The page inside the real window, driven through WebDriver (test build of the program).
#include <gtest/gtest.h>

#include <signal.h>

#include <map>
#include <optional>
#include <regex>

#include "webdriver.hpp"

namespace tallowmere::window_test {
namespace {

// Starts the program's test build in a fresh desktop for each test and checks, from inside its
// page, what the page can reach and where it may go. The Page fixture opens one WebDriver session
// per test. Tests run page code through script or async_script, and wrap bridge calls in settle so
// that a rejection comes back as data. Refusals are read either from bridge replies in the page or
// from the program's log; logged_after only searches the log text written after an offset taken
// before the action. Context menus are measured as X windows through context_menu_height, and the
// PageStorage tests build their own Desktop so that two runs of the program share one home.
constexpr const char* kOrigin = "tallowmere://localhost/";

// Waits until the program's log, after its first `from` characters, holds `text`: the shell says
// what it refuses, and the test build writes the page's console there, where WebKit says what it
// refuses by itself.
bool logged_after(const WebDriverSession& page, std::size_t from, const std::string& text) {
    // wait_until polls this for up to 20 seconds; starting find at from means text logged before
    // the action cannot satisfy a later check, even when an earlier case logged the same refusal.
    return wait_until([&] { return page.log().find(text, from) != std::string::npos; }, 20s);
}

// The shell's log line starts with this, and the tests append the address or address prefix they
// expect it to name.
constexpr const char* kShellRefused = "refused to leave the application for ";

// Resolves with the call's value, or with {"refused": <text>} when its promise rejects.
std::string settle(const std::string& call) {
    return "Promise.resolve().then(() => " + call +
           ").then((value) => done({ value: value ?? null }), (error) => done({ refused: String(error) }));";
}

// Each test gets a new desktop and a new program session. Members are destroyed in reverse order,
// so page, declared after desktop, ends its session before the desktop is torn down.
class Page : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test starts its own run of the program the build names.
        page = std::make_unique<WebDriverSession>(desktop, TALLOWMERE_AUTOMATION_EXE);
        page->open(kOrigin);
    }
    Desktop desktop{true};
    std::unique_ptr<WebDriverSession> page;
};

// location.origin carries no trailing slash, unlike kOrigin. The clipboard writeText function only
// appears here because the page is a secure context.
TEST_F(Page, IsASecureContextOfTheLocalOriginWithTheBridgeButNoGlobalInterface) {
    const auto facts = page->script(
        "return [location.origin, isSecureContext, typeof window.__TALLOWMERE_INTERNALS__,"
        " typeof window.__TAURI__, typeof navigator.clipboard?.writeText]");
    EXPECT_EQ(facts, nlohmann::json({"tallowmere://localhost", true, "object", "undefined", "function"}));
}

// Commands of known plugins are refused with the ACL text, while an unknown command is reported as
// not found; both arrive as a rejection of invoke.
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
        // Every command gets the same argument object, so only the command name decides the
        // answer.
        const auto answer = page->async_script(
            settle(std::string("window.__TALLOWMERE_INTERNALS__.invoke(\"") + c.command + "\", { text: \"hello\" })"));
        // On failure, the command name is added so the failing case can be told apart.
        EXPECT_EQ(answer, nlohmann::json({{"refused", c.refusal}})) << c.command;
    }
}

TEST_F(Page, KeepsTheBridgeChannelAndItsKeyAwayFromThePagesOwnScripts) {
    // Without the channel no message can reach the shell unless the bridge sends it with the key.
    EXPECT_EQ(page->script("return typeof window.webkit?.messageHandlers?.tallowmereBridge"), "undefined");
    // Not even the webkit object is visible to page scripts, so no other message handler can be
    // reached either.
    EXPECT_EQ(page->script("return typeof window.webkit"), "undefined");
    // A cyclic argument makes JSON.stringify throw inside invoke. The test expects that TypeError
    // back as the rejection, so serialisation happens in the page and nothing reaches the shell.
    EXPECT_EQ(page->async_script(settle("window.__TALLOWMERE_INTERNALS__.invoke(\"greet\", { loop: (() => { const o = "
                                        "{}; o.o = o; return o; })() })")),
              nlohmann::json({{"refused", "TypeError: JSON.stringify cannot serialize cyclic structures."}}));
}

TEST_F(Page, RefusesAnOversizedCommandBeforeReadingIt) {
    // The contents are 50 * 1024 * 1024 = 52,428,800 characters, which must be refused as a whole
    // with the size message.
    const auto answer = page->async_script(
        settle("window.__TALLOWMERE_INTERNALS__.invoke(\"plugin:fs|write_text_file\", { path: \"a.txt\","
               " contents: \"x\".repeat(50 * 1024 * 1024) })"));
    // A second call after the refusal proves the oversized message did not leave the bridge stuck.
    EXPECT_EQ(answer, nlohmann::json({{"refused", "bridge message too large"}}));
    // The bridge still answers the next command.
    EXPECT_EQ(page->async_script(settle("window.__TALLOWMERE_INTERNALS__.invoke(\"greet\")")),
              nlohmann::json({{"refused", "Command greet not found"}}));
}

TEST_F(Page, OpensNothingForALinkWithTargetBlank) {
    // The link is pinned on top with the largest 32-bit z-index so the WebDriver click lands on
    // it. The window click listener records whether the click's default was prevented. Replies
    // that come back as the bridge's custom event with ok false are collected in window.refusals.
    page->script(R"(
        const link = document.createElement("a");
        link.id = "out"; link.href = "https://example.com/"; link.target = "_blank";
        link.textContent = "outside"; link.style = "position:fixed;top:200px;left:200px;font-size:40px;z-index:2147483647;background:#fff";
        document.body.append(link);
        window.addEventListener("click", (e) => { window.linkPrevented = e.defaultPrevented; });
        window.refusals = [];
        document.addEventListener("tallowmere-bridge-reply", (e) => {
            const reply = JSON.parse(e.detail);
            if (!reply.ok) window.refusals.push(reply.error);
        });
    )");
    page->command("POST", "/element/" + page->find("#out") + "/click");
    // The click is over once the shell has refused to open the link elsewhere.
    EXPECT_TRUE(wait_until(
        [&] {
            // The shell's refusal of the open command shows that the click was turned into a
            // request to open the address outside, rather than into a new window.
            return page->script("return window.refusals.includes('Command plugin:shell|open not allowed by ACL')") ==
                   true;
        },
        20s))
        << page->script("return window.refusals").dump();
    // Besides the refusal, the click's default action was cancelled, only one WebDriver window
    // exists, and the page never moved.
    EXPECT_EQ(page->script("return window.linkPrevented"), true);
    EXPECT_EQ(page->command("GET", "/window/handles").size(), 1u);
    EXPECT_EQ(page->command("GET", "/url"), kOrigin);
    // Each visible named window is one line of xdotool output. The first and last newline are at
    // the same place only when there is at most one line, and with no output both sides are npos.
    EXPECT_EQ(desktop.x({"xdotool", "search", "--onlyvisible", "--name", "."}).output.find('\n'),
              desktop.x({"xdotool", "search", "--onlyvisible", "--name", "."}).output.rfind('\n'))
        << "more than one visible window";
}

TEST_F(Page, ReplacesAlertAndConfirmAndDeniesNotifications) {
    // confirm is answered through the dialog plugin, which refuses it, so the promise rejects
    // instead of a native dialog opening.
    EXPECT_EQ(page->async_script(settle("confirm(\"Delete?\")")),
              nlohmann::json({{"refused", "Command plugin:dialog|confirm not allowed by ACL"}}));
    // alert resolves with undefined, which settle turns into null.
    EXPECT_EQ(page->async_script(settle("alert(\"Hello\")")), nlohmann::json({{"value", nullptr}}));
    // WebDriver's alert text request throws when no dialog is open; a thrown error is the expected
    // case here.
    EXPECT_THROW(page->command("GET", "/alert/text"), std::runtime_error) << "a dialog is open";
    EXPECT_EQ(page->script("return Notification.permission"), "denied");
    // Notification permission reads as denied, and asking again goes to the notification plugin,
    // which refuses it.
    EXPECT_EQ(page->async_script(settle("Notification.requestPermission()")),
              nlohmann::json({{"refused", "Command plugin:notification|request_permission not allowed by ACL"}}));
}

TEST_F(Page, KeepsDragRegionPressesFromTheDocumentAndFromTheWindow) {
    // The first strip carries the drag-region attribute and the second sets it to "false". Both
    // allow text selection, so a double click would normally select a word. mousedown events
    // reaching the window record their target id, and the dblclick listener runs in the capture
    // phase.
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
        // A double click's last event: once it is seen, the presses before it have had their effect.
        window.doubleClicks = [];
        window.addEventListener("dblclick", (e) => window.doubleClicks.push(e.target.id), true);
    )");
    // Polls for up to 20 seconds until a double click on the element with this id has been
    // recorded.
    const auto double_clicked = [&](const char* id) {
        const auto seen = std::string("return window.doubleClicks.includes('") + id + "')";
        return wait_until([&] { return page->script(seen) == true; }, 20s);
    };
    // The window's rectangle is taken before any press so the last check can tell whether a
    // drag-region press moved or maximised it.
    const auto rect = page->command("GET", "/window/rect");
    // A single click on the header comes first. Like the later double click, it must not show up
    // in window.presses, which only ever expects the two presses on #off.
    page->command("POST", "/element/" + page->find("#bar") + "/click");
    const auto double_click = [&](const std::string& element) {
        // Builds a W3C WebDriver action chain that moves the mouse to the element's centre and
        // presses and releases twice, which makes a double click. The long key is WebDriver's
        // standard name for an element reference.
        return nlohmann::json{{"actions",
                               {{{"type", "pointer"},
                                 {"id", "mouse"},
                                 {"parameters", {{"pointerType", "mouse"}}},
                                 {"actions",
                                  {{{"type", "pointerMove"},
                                    {"origin", {{"element-6066-11e4-a52e-4f735466cecf", element}}},
                                    {"x", 0},
                                    {"y", 0}},
                                   {{"type", "pointerDown"}, {"button", 0}},
                                   {{"type", "pointerUp"}, {"button", 0}},
                                   {{"type", "pointerDown"}, {"button", 0}},
                                   {{"type", "pointerUp"}, {"button", 0}}}}}}}};
    };
    page->command("POST", "/actions", double_click(page->find("#bar")));
    ASSERT_TRUE(double_clicked("bar")) << "the double click on the header never arrived";
    // Nothing was selected, so the presses on the header never reached the document's default
    // handling.
    EXPECT_EQ(page->script("return getSelection().toString()"), "") << "the presses selected header text";
    // The same double click elsewhere selects a word, so the check above can fail.
    page->command("POST", "/actions", double_click(page->find("#off")));
    ASSERT_TRUE(double_clicked("off")) << "the double click on the plain text never arrived";
    // Only the two presses of the second double click reached the window; every press on the
    // header was held back.
    EXPECT_EQ(page->script("return window.presses"), nlohmann::json({"off", "off"}));
    // A selected word shows that the same gesture on text outside a drag region does have an
    // effect.
    EXPECT_TRUE(wait_until([&] { return page->script("return getSelection().toString()") != ""; }, 20s))
        << "the double click selected no word";
    // The rectangle must match the one taken before any press.
    EXPECT_EQ(page->command("GET", "/window/rect"), rect) << "the window moved or was maximized";
}

TEST_F(Page, GivesFramesOfOtherOriginsNoBridgeAndLoadsNoOutsideFrame) {
    // Each frame reports what it can reach to the page; an opaque-origin frame is "another origin".
    const auto reports = page->async_script(R"(
        const probe = "<script>parent.postMessage([typeof window.webkit?.messageHandlers?.tallowmereBridge," +
            " typeof window.__TALLOWMERE_INTERNALS__].join(' '), '*')</scr" + "ipt>";
        const seen = [];
        window.addEventListener("message", (e) => {
            seen.push(e.data);
            if (seen.length === 2) done(seen.sort());
        });
        const sandboxed = document.createElement("iframe");
        sandboxed.sandbox = "allow-scripts";
        sandboxed.srcdoc = probe;
        const data = document.createElement("iframe");
        data.src = "data:text/html," + encodeURIComponent(probe);
        document.body.append(sandboxed, data);
        setTimeout(() => done(seen), 10000);
    )");
    EXPECT_EQ(reports, nlohmann::json({"undefined undefined", "undefined undefined"}));

    // The log size before the frame is added, so only a refusal logged for this frame counts.
    const auto logged = page->log().size();
    page->script(R"(
        const outside = document.createElement("iframe");
        outside.id = "outside"; outside.src = "https://example.com/";
        document.body.append(outside);
    )");
    // The shell must log that it refused the frame's outside address.
    EXPECT_TRUE(logged_after(*page, logged, std::string(kShellRefused) + "https://example.com/"))
        << "the shell never decided on the frame's address";
    // A frame whose load was refused keeps its first, empty document of the page's own origin.
    EXPECT_EQ(page->script("return document.getElementById('outside').contentDocument?.URL ?? 'elsewhere'"),
              "about:blank");
}

// Every way a page can ask to be replaced; each must leave the application's page in place.
TEST_F(Page, StaysOnTheApplicationWhateverThePageTriesToOpen) {
    // Each case is either clicked, when setup is set, or run as script through action. What it
    // waits for depends on which of shell_refuses and webkit_says is set, or on the download event
    // when neither is.
    const struct {
        const char* way;
        const char* setup;   // makes the element #target where one is clicked
        const char* action;  // script to run, or nothing to click #target
        // The start of the address the shell refuses, or else WebKit's words when it refuses the
        // address itself before asking the shell; neither for a download, whose end the page hears.
        const char* shell_refuses;
        // Cases that list only four values leave this null.
        const char* webkit_says = nullptr;
    } cases[] = {
        {"a link", R"(const a = document.createElement("a"); a.href = "https://example.com/";
             a.textContent = "outside"; document.body.append(a); return a;)",
         nullptr, "https://example.com/"},
        {"a diagram link", R"(const ns = "http://www.w3.org/2000/svg";
             const svg = document.createElementNS(ns, "svg"); svg.setAttribute("width", "200"); svg.setAttribute("height", "80");
             const a = document.createElementNS(ns, "a"); a.setAttribute("href", "https://example.com/diagram");
             const box = document.createElementNS(ns, "rect"); box.setAttribute("width", "200"); box.setAttribute("height", "80");
             box.setAttribute("fill", "#c33"); a.append(box); svg.append(a); document.body.append(svg); return box;)",
         nullptr, "https://example.com/diagram"},
        {"a form post",
         R"(const f = document.createElement("form"); f.method = "post"; f.action = "https://example.com/post";
             const b = document.createElement("button"); b.type = "submit"; b.textContent = "send"; f.append(b);
             document.body.append(f); return b;)",
         nullptr, "https://example.com/post"},
        {"a link to a file", R"(const a = document.createElement("a"); a.href = "file:///etc/hostname";
             a.textContent = "file"; document.body.append(a); return a;)",
         nullptr, nullptr, "Not allowed to load local resource: file:///etc/hostname"},
        {"a download link",
         R"(const a = document.createElement("a"); a.href = "data:text/plain,notes"; a.download = "notes.txt";
             a.textContent = "download"; document.body.append(a); return a;)",
         nullptr, nullptr},
        // The application's own files: the page loads them, they never replace it.
        {"a link to the service worker", R"(const a = document.createElement("a"); a.href = "/sw.js";
             a.textContent = "worker"; document.body.append(a); return a;)",
         nullptr, "tallowmere://localhost/sw.js"},
        {"a diagram link to the service worker", R"(const ns = "http://www.w3.org/2000/svg";
             const svg = document.createElementNS(ns, "svg"); svg.setAttribute("width", "200"); svg.setAttribute("height", "80");
             const a = document.createElementNS(ns, "a"); a.setAttribute("href", "/sw.js"); a.setAttribute("target", "_self");
             const box = document.createElementNS(ns, "rect"); box.setAttribute("width", "200"); box.setAttribute("height", "80");
             box.setAttribute("fill", "#3c3"); a.append(box); svg.append(a); document.body.append(svg); return box;)",
         nullptr, "tallowmere://localhost/sw.js"},
        {"location.href to the manifest", nullptr, "location.href = '/manifest.json'",
         "tallowmere://localhost/manifest.json"},
        {"location.assign to the page's own script", nullptr,
         "location.assign(document.querySelector('script[type=module][src]').src)", "tallowmere://localhost/assets/"},
        {"location.href", nullptr, "location.href = 'https://example.com/'", "https://example.com/"},
        {"location.assign to a file", nullptr, "location.assign('file:///etc/hostname')", nullptr,
         "Not allowed to load local resource: file:///etc/hostname"},
        {"location.replace to a data page", nullptr, "location.replace('data:text/html,<h1>elsewhere</h1>')",
         "data:text/html,"},
        {"an empty page", nullptr, "location.href = 'about:blank'", "about:blank"},
        {"a script-sent form", nullptr, R"(const f = document.createElement("form"); f.method = "post";
             f.action = "http://127.0.0.1:9/"; document.body.append(f); f.submit();)",
         nullptr, "Not allowed to use restricted network port 9: http://127.0.0.1:9/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        // window.stayed only survives while the same document stays loaded, so a replaced page
        // reads it as undefined. downloadEnd is reset, and the listener is registered once per
        // case because a new one is added each time.
        page->script(R"(
            window.stayed = true;
            window.downloadEnd = null;
            document.addEventListener("tallowmere-download", (e) => { window.downloadEnd = e.detail; }, { once: true });
        )");
        // Log size taken before the action, so a refusal logged by an earlier case for the same
        // address cannot pass this one.
        const auto logged = page->log().size();
        if (c.setup != nullptr) {
            // The setup code runs as the body of an arrow function that returns the element to
            // click. The element is given the id #target and pinned on top so the WebDriver click
            // reaches it.
            page->script(std::string("const target = (() => {") + c.setup +
                         "})(); target.id = 'target'; Object.assign(target.style, { position: 'fixed', top: '120px',"
                         " left: '120px', zIndex: 2147483647, fontSize: '40px', background: '#fff' });");
            page->command("POST", "/element/" + page->find("#target") + "/click");
        } else {
            page->script(c.action);
        }
        // The shell's expected address is matched as a prefix after the refusal text, so the case
        // for the page's own script only needs to give the folder its file lies in.
        if (c.shell_refuses != nullptr)
            EXPECT_TRUE(logged_after(*page, logged, std::string(kShellRefused) + c.shell_refuses))
                << "the shell never refused " << c.shell_refuses;
        else if (c.webkit_says != nullptr)
            EXPECT_TRUE(logged_after(*page, logged, c.webkit_says)) << "WebKit never said: " << c.webkit_says;
        else
            EXPECT_TRUE(wait_until([&] { return page->script("return window.downloadEnd") == "finished"; }, 20s))
                << "the download did not end";
        // Whatever was tried, the window must still show the application's origin, and the
        // document must still be the same one.
        EXPECT_EQ(page->command("GET", "/url"), kOrigin);
        EXPECT_EQ(page->script("return window.stayed === true"), true) << "the page was replaced";
        // Removes the clicked element's nearest svg, form or link, so the next case's #target is
        // the only one. The optional chaining makes this a no-op for the script-only cases.
        page->script("document.getElementById('target')?.closest('svg, form, a')?.remove()");
    }
}

// A route of the page is the page: the shell answers it with the application.
TEST_F(Page, ShowsTheApplicationAtARouteItIsSentTo) {
    // A route of the page, not a file, is requested.
    page->script("location.href = '/settings'");
    EXPECT_TRUE(wait_until([&] { return page->command("GET", "/url") == std::string(kOrigin) + "settings"; }, 20s));
    // The script call can throw while the new document is loading; the catch counts that as not
    // ready yet instead of failing the wait.
    EXPECT_TRUE(wait_until(
        [&] {
            try {
                return page->script("return document.readyState === 'complete' && document.contentType") == "text/html";
            } catch (const std::exception&) {
                return false;
            }
        },
        20s));
}

// The height of the context menu the window shows now, or nothing while none shows.
std::optional<int> context_menu_height(const Desktop& desktop) {
    // Lists the root window's children, one indented line per window, starting with its hex id.
    const auto windows = desktop.x({"xwininfo", "-root", "-children"}).output;
    // multiline makes ^ match at the start of each line, so the regex captures every listed window
    // id.
    const std::regex id(R"(^\s+(0x[0-9a-f]+) )", std::regex::multiline);
    for (std::sregex_iterator it(windows.begin(), windows.end(), id), end; it != end; ++it) {
        const auto window = (*it)[1].str();
        // Only windows whose window-manager type names a popup menu are considered.
        if (desktop.x({"xprop", "-id", window, "_NET_WM_WINDOW_TYPE"}).output.find("POPUP_MENU") == std::string::npos)
            continue;
        const auto info = desktop.x({"xwininfo", "-id", window}).output;
        std::smatch height;
        // Only a viewable menu counts, which lets the callers wait for a closed menu to disappear.
        // The first viewable one found gives the result.
        if (info.find("IsViewable") != std::string::npos &&
            std::regex_search(info, height, std::regex(R"(Height: (\d+))")))
            return std::stoi(height[1].str());
    }
    return std::nullopt;
}

// Right-clicking a link shows WebKit's menu; it offers to open only what the window would open,
// and neither a new window nor a download of the link.
TEST_F(Page, OffersInTheLinkMenuOnlyWhatTheWindowWouldDo) {
    const auto window = desktop.find_window("Tallowmere");
    ASSERT_TRUE(window);
    std::map<std::string, int> heights;
    // The three addresses are a route of the page, a file of the application, and an address
    // outside it.
    for (const char* address : {"/chat", "/sw.js", "https://example.com/"}) {
        SCOPED_TRACE(address);
        // Any previous link is removed so the id stays unique, and the new one sits at the same
        // fixed spot every time.
        page->script(std::string(R"(
            document.getElementById("menu-link")?.remove();
            const a = document.createElement("a"); a.id = "menu-link"; a.href = ")") +
                     address + R"(";
            a.textContent = "a link"; Object.assign(a.style, { position: "fixed", top: "200px", left: "200px",
              fontSize: "40px", zIndex: 2147483647, background: "#fff" });
            document.body.append(a);)");
        // Right-clicks (button 3) at window coordinates 230,225, which fall inside the 40px link
        // text placed at 200,200.
        desktop.x({"xdotool", "mousemove", "--window", *window, "230", "225", "click", "3"});
        std::optional<int> height;
        // The lambda stores the height it found, so the value is available once the wait succeeds.
        ASSERT_TRUE(wait_until([&] { return (height = context_menu_height(desktop)).has_value(); }, 20s))
            << "no menu showed";
        heights[address] = *height;
        desktop.x({"xdotool", "key", "Escape"});
        // Waiting for the menu to close keeps the next address from measuring this menu.
        ASSERT_TRUE(wait_until([&] { return !context_menu_height(desktop); }, 20s)) << "the menu stayed";
    }
    // Each menu holds "Copy Link Address"; only the application's own page adds "Open Link".
    EXPECT_LT(heights["/sw.js"], heights["/chat"]);
    // An outside address gets the same menu as an application file: neither offers to open the
    // link.
    EXPECT_EQ(heights["https://example.com/"], heights["/sw.js"]);
    EXPECT_LT(heights["/chat"], 2 * heights["/sw.js"]) << "more than one more item for the page's own link";
    EXPECT_EQ(page->command("GET", "/url"), kOrigin);
}

// Right-clicking an image shows WebKit's image menu; "Save Image As" is offered only for an image
// the page made itself (a data or blob address), which the shell saves as it saves the page's
// downloads; an image with an address of its own would be fetched from there.
TEST_F(Page, OffersToSaveOnlyTheImagesThePageMadeItself) {
    const auto window = desktop.find_window("Tallowmere");
    ASSERT_TRUE(window);
    // All three images are the same painted 120px canvas, so only the address differs between the
    // menus.
    const struct {
        const char* image;
        const char* source;  // resolves with the image's address
    } cases[] = {
        {"a data image", "Promise.resolve(canvas.toDataURL('image/png'))"},
        {"a blob image", "new Promise((r) => canvas.toBlob((b) => r(URL.createObjectURL(b)), 'image/png'))"},
        {"an image of the application's own address", "Promise.resolve('/favicon.png')"},
    };
    std::map<std::string, int> heights;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.image);
        // The canvas is painted before the source runs, so both the data and blob addresses carry
        // its pixels. done(false) on an error lets the test report a failed load instead of timing
        // out.
        const auto shown = page->async_script(std::string(R"(
            document.getElementById("menu-image")?.remove();
            const canvas = document.createElement("canvas"); canvas.width = canvas.height = 120;
            const paint = canvas.getContext("2d"); paint.fillStyle = "#2a6"; paint.fillRect(0, 0, 120, 120);
            ()") + c.source + R"().then((address) => {
              const img = document.createElement("img"); img.id = "menu-image";
              Object.assign(img.style, { position: "fixed", top: "200px", left: "200px", width: "120px",
                height: "120px", zIndex: 2147483647 });
              img.onload = () => done(true);
              img.onerror = () => done(false);
              img.src = address;
              document.body.append(img);
            });)");
        ASSERT_EQ(shown, true) << "the image did not load";
        // 260,260 is within the image, which covers 200 to 320 on both axes.
        desktop.x({"xdotool", "mousemove", "--window", *window, "260", "260", "click", "3"});
        std::optional<int> height;
        ASSERT_TRUE(wait_until([&] { return (height = context_menu_height(desktop)).has_value(); }, 20s))
            << "no menu showed";
        heights[c.image] = *height;
        desktop.x({"xdotool", "key", "Escape"});
        ASSERT_TRUE(wait_until([&] { return !context_menu_height(desktop); }, 20s)) << "the menu stayed";
    }
    // A data image and a blob image get the same menu.
    EXPECT_EQ(heights["a blob image"], heights["a data image"]);
    // The same menu without "Save Image As": one item fewer.
    EXPECT_LT(heights["an image of the application's own address"], heights["a data image"]);
    // Doubling the smaller height must exceed the larger one, so the difference is less than half
    // of the full image menu.
    EXPECT_GT(2 * heights["an image of the application's own address"], heights["a data image"])
        << "more than one item fewer";
}

TEST(PageStorage, KeepsLocalStorageFromOneRunToTheNextWhenTheUserClosesTheWindow) {
    // Its own Desktop, not the fixture's, so both runs below use the same home.
    Desktop desktop(true);
    {
        // The inner scope ends this first session before the second run starts.
        WebDriverSession page(desktop, TALLOWMERE_AUTOMATION_EXE);
        page.open(kOrigin);
        // A key of its own: the page rewrites the documents of its stores as it starts.
        page.script("localStorage.setItem('window-test-note', 'written in the first run')");
        const auto window = desktop.find_window("Tallowmere");
        ASSERT_TRUE(window);
        // wmctrl closes the window by its id, as a user closing it would.
        desktop.x({"wmctrl", "-i", "-c", *window});
        // find_window is given a 100 ms limit on each poll, so the loop keeps checking until the
        // window is gone, for up to 30 seconds.
        EXPECT_TRUE(wait_until([&] { return !desktop.find_window("Tallowmere", 100ms); }, 30s))
            << "the window did not close";
    }
    // The first run must have left its data folder under the shared home.
    EXPECT_TRUE(std::filesystem::exists(desktop.home() / "data" / "com.tallowmere.app"));
    WebDriverSession page(desktop, TALLOWMERE_AUTOMATION_EXE);
    page.open(kOrigin);
    // The second run must read back the value the first run stored.
    EXPECT_EQ(page.script("return localStorage.getItem('window-test-note')"), "written in the first run");
}

// What the page stores as it is hidden and left reaches the next run, however the window closes
// at once: the shell lets the page run its hide handlers and waits for their writes.
TEST(PageStorage, KeepsWhatThePageStoresInItsHideHandlersWhenTheWindowClosesAtOnce) {
    // Each way of ending the program is tried on its own Desktop, so neither run sees what the
    // other stored.
    const char* ways[] = {"the window manager", "SIGTERM"};
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        Desktop desktop(true);
        {
            WebDriverSession page(desktop, TALLOWMERE_AUTOMATION_EXE);
            page.open(kOrigin);
            // Each note is its key, a space and 100,000 x's. The visibilitychange handler only
            // writes once the document is hidden.
            page.script(R"(
                const note = (key) => localStorage.setItem(key, `${key} ${"x".repeat(100000)}`);
                document.addEventListener("visibilitychange", () => document.hidden && note("hidden"));
                addEventListener("pagehide", () => note("left"));
            )");
            const auto window = desktop.find_window("Tallowmere");
            ASSERT_TRUE(window);
            // The program's process id, used to signal it and to see when it has ended.
            const auto program = page.program();
            ASSERT_TRUE(program);
            if (std::string(way) == "SIGTERM")
                ::kill(*program, SIGTERM);
            else
                desktop.x({"wmctrl", "-i", "-c", *window});
            // kill with signal 0 only checks for the process, and it fails once the process is
            // gone.
            EXPECT_TRUE(wait_until([&] { return ::kill(*program, 0) != 0; }, 30s)) << "the program did not end";
        }
        WebDriverSession page(desktop, TALLOWMERE_AUTOMATION_EXE);
        page.open(kOrigin);
        // "hidden " is 7 characters and "left " is 5, so full notes measure 100,007 and 100,005. A
        // lost write reads as null, and its length comes back as null.
        EXPECT_EQ(page.script("return [localStorage.getItem('hidden')?.length, localStorage.getItem('left')?.length]"),
                  nlohmann::json({100007, 100005}));
    }
}

}  // namespace
}  // namespace tallowmere::window_test
