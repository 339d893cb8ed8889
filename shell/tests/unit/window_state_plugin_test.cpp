/*
 * Drives the window-state command set against a fake window and a fake host. start() builds the
 * set with default options, initialises it with FakeHost, which supplies the config folder, and
 * announces the window; tests then feed window events and read the JSON file the set writes. Saves
 * after moves and resizes go through host.defer and run only when run_pending is called, while
 * CloseRequested writes at once. Restoring on the next creation is checked by building a second
 * set and announcing a new FakeWindow to it. The tests cover pre-maximize geometry, positions on a
 * missing monitor, corrupt files, restore flags and other windows' entries.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <vector>

#include "platform/command_sets.hpp"
#include "platform/window_state_file.hpp"
#include "temp_dir.hpp"

namespace tallowmere::platform {
namespace {

// A window on one 1920 x 1080 monitor that remembers what it was told.
class FakeWindow final : public Window {
public:
    // The fields are width, height, x, y, maximized, visible, decorated, fullscreen; 480,240
    // centres the 960 x 600 window on the monitor, since (1920 - 960) / 2 = 480 and (1080 - 600) /
    // 2 = 240.
    WindowGeometry now{960, 600, 480, 240, false, true, true, false};
    // Only size, position, maximize and fullscreen changes are logged; decorated and visible are
    // not, so expected call lists never mention them.
    std::vector<std::string> calls;

    [[nodiscard]] std::string_view label() const override { return "main"; }
    [[nodiscard]] WindowGeometry geometry() const override { return now; }
    // True when the rectangle overlaps the 1920 x 1080 monitor at the origin; for example, x =
    // 5000 fails the first test.
    [[nodiscard]] bool is_on_screen(std::int32_t x, std::int32_t y, std::uint32_t w, std::uint32_t h) const override {
        return x < 1920 && y < 1080 && x + static_cast<std::int32_t>(w) > 0 && y + static_cast<std::int32_t>(h) > 0;
    }
    void set_inner_size(std::uint32_t w, std::uint32_t h) override {
        now.width = w;
        now.height = h;
        calls.push_back("size " + std::to_string(w) + "x" + std::to_string(h));
    }
    void set_position(std::int32_t x, std::int32_t y) override {
        now.x = x;
        now.y = y;
        calls.push_back("position " + std::to_string(x) + "," + std::to_string(y));
    }
    void set_maximized(bool m) override {
        now.maximized = m;
        calls.push_back(m ? "maximize" : "unmaximize");
    }
    void set_decorated(bool d) override { now.decorated = d; }
    void set_fullscreen(bool f) override {
        now.fullscreen = f;
        calls.push_back(f ? "fullscreen" : "windowed");
    }
    void set_visible(bool v) override { now.visible = v; }
};

// Holds deferred saves until the test lets them run.
class FakeHost final : public ShellHost {
public:
    explicit FakeHost(std::filesystem::path dir) : dir_(std::move(dir)) {}
    [[nodiscard]] std::filesystem::path config_dir() const override { return dir_; }
    // Tasks are keyed by id, so a second defer with the same id replaces the first and several
    // events collapse into one save; the delay is ignored.
    void defer(std::string_view id, std::chrono::milliseconds, std::function<void()> task) override {
        pending[std::string(id)] = std::move(task);
    }
    void run_pending() {
        // Taking the map first means a task that defers again lands in the fresh map rather than
        // the one being run; clear() gives the moved-from map a known empty state.
        auto tasks = std::move(pending);
        pending.clear();
        for (auto& [id, task] : tasks) task();
    }
    std::map<std::string, std::function<void()>> pending;

private:
    std::filesystem::path dir_;
};

class WindowStatePluginTest : public ::testing::Test {
protected:
    TempDir dir;
    // Members are initialised in declaration order, so dir exists before host takes its path.
    FakeHost host{dir.path()};
    FakeWindow window;
    // The file the set writes by default in the host's config folder.
    std::filesystem::path file = dir.path() / ".window-state.json";

    PluginPtr start() {
        auto plugin = make_window_state_plugin({});
        EXPECT_TRUE(plugin->initialise(host));
        plugin->window_created(window);
        return plugin;
    }
    WindowState saved() {
        auto states = read_window_state_file(file);
        EXPECT_TRUE(states);
        // After the EXPECT records a failed read, a default state is returned so the caller can go
        // on.
        return states ? states.value().at("main") : WindowState{};
    }
    void write(std::string_view text) { std::ofstream(file) << text; }
};

TEST_F(WindowStatePluginTest, LeavesAWindowWithoutSavedStateAsConfigured) {
    auto plugin = start();
    // Without a saved state, nothing is applied to the window and starting writes no file.
    EXPECT_TRUE(window.calls.empty());
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(WindowStatePluginTest, SavesAMoveAndResizeShortlyAfterwardsAndRestoresItNextTime) {
    {
        auto plugin = start();
        window.now.x = 100;
        window.now.y = 80;
        plugin->window_event(window, WindowEvent::Moved);
        window.now.width = 800;
        window.now.height = 500;
        plugin->window_event(window, WindowEvent::Resized);
        // Both saves are still waiting in the host, so nothing has been written yet.
        ASSERT_FALSE(std::filesystem::exists(file));
        host.run_pending();
        const auto s = saved();
        EXPECT_EQ(s.width, 800u);
        EXPECT_EQ(s.height, 500u);
        EXPECT_EQ(s.x, 100);
        EXPECT_EQ(s.y, 80);
        // prev_x and prev_y keep the position before the move, the fake window's starting 480,240.
        EXPECT_EQ(s.prev_x, 480);
        EXPECT_EQ(s.prev_y, 240);
    }
    FakeWindow next;
    auto plugin = make_window_state_plugin({});
    ASSERT_TRUE(plugin->initialise(host));
    plugin->window_created(next);
    // The restore applies size then position; no maximize is applied because the saved state was
    // not maximized.
    EXPECT_EQ(next.calls, (std::vector<std::string>{"size 800x500", "position 100,80"}));
}

TEST_F(WindowStatePluginTest, WritesTheStateWhenTheWindowCloses) {
    auto plugin = start();
    window.now.x = 10;
    plugin->window_event(window, WindowEvent::Moved);
    plugin->window_event(window, WindowEvent::CloseRequested);
    // No run_pending is needed here, because closing writes the file immediately.
    EXPECT_EQ(saved().x, 10);
    EXPECT_TRUE(saved().visible);
}

// The window is created hidden and shown after the command sets have seen it; a window manager
// need not report anything after the show.
TEST_F(WindowStatePluginTest, RecordsAWindowShownAfterItsCreationAsVisibleWithNoEventInBetween) {
    const struct {
        const char* start;
        const char* file;  // nullptr: no file
    } cases[] = {
        {"no file", nullptr},
        {"a damaged file", "{\"main\": {\"width\": 8"},
        {"an incomplete entry", R"({"main": {"width": 800, "height": 500}})"},
        {"a saved hidden window", R"({"main": {"width": 800, "height": 500, "x": 10, "y": 20, "prev_x": 0,
            "prev_y": 0, "maximized": false, "visible": false, "decorated": true, "fullscreen": false}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        // Each case starts from its own file contents and a fresh, hidden window.
        std::filesystem::remove(file);
        if (c.file != nullptr) write(c.file);
        window = FakeWindow{};
        window.now.visible = false;
        ::testing::internal::CaptureStderr();
        // stderr is captured so that the warning about the damaged or incomplete file stays out of
        // the test output.
        auto plugin = start();
        ::testing::internal::GetCapturedStderr();
        window.now.visible = true;
        plugin->window_event(window, WindowEvent::CloseRequested);
        // Whatever the file held at start, even a saved hidden window, shown-at-close is recorded
        // as visible.
        EXPECT_TRUE(saved().visible);
    }
}

TEST_F(WindowStatePluginTest, KeepsWhatWasOnScreenAtCloseWhateverTheWindowReportsWhileThePageLeaves) {
    auto plugin = start();
    window.now.x = 90;
    window.now.y = 70;
    plugin->window_event(window, WindowEvent::Moved);
    plugin->window_event(window, WindowEvent::CloseRequested);
    // Hidden while its page writes what waits, the window reports the position it was created at.
    window.now = FakeWindow{}.now;
    window.now.visible = false;
    plugin->window_event(window, WindowEvent::Moved);
    host.run_pending();
    const auto s = saved();
    EXPECT_EQ(s.x, 90);
    EXPECT_EQ(s.y, 70);
    EXPECT_TRUE(s.visible);
}

TEST_F(WindowStatePluginTest, RecordsAWindowHiddenWhenItClosesAsHidden) {
    auto plugin = start();
    window.now.visible = false;
    plugin->window_event(window, WindowEvent::CloseRequested);
    EXPECT_FALSE(saved().visible);
}

TEST_F(WindowStatePluginTest, KeepsTheNormalGeometryOfAMaximizedWindow) {
    auto plugin = start();
    window.now.x = 300;
    window.now.y = 200;
    plugin->window_event(window, WindowEvent::Moved);
    host.run_pending();
    // What a window manager reports while maximizing: first the move and the new size...
    window.now = {1920, 1050, 0, 30, false, true, true, false};
    plugin->window_event(window, WindowEvent::Resized);
    // ...then the state.
    window.now.maximized = true;
    plugin->window_event(window, WindowEvent::StateChanged);
    plugin->window_event(window, WindowEvent::CloseRequested);
    const auto s = saved();
    EXPECT_TRUE(s.maximized);
    EXPECT_EQ(s.width, 960u);
    EXPECT_EQ(s.height, 600u);
    EXPECT_EQ(s.x, 300);
    EXPECT_EQ(s.y, 200);

    FakeWindow next;
    auto again = make_window_state_plugin({});
    ASSERT_TRUE(again->initialise(host));
    again->window_created(next);
    // The restore applies the normal size and position first, then maximizes.
    EXPECT_EQ(next.calls, (std::vector<std::string>{"size 960x600", "position 300,200", "maximize"}));
}

TEST_F(WindowStatePluginTest, DoesNotPutTheWindowOnAMonitorThatIsGone) {
    // Position 5000,3000 lies off the only monitor, so only the size is restored.
    write(serialise_window_state({{"main", {800, 500, 5000, 3000, 0, 0, false, true, true, false}}}));
    auto plugin = start();
    EXPECT_EQ(window.calls, (std::vector<std::string>{"size 800x500"}));
}

TEST_F(WindowStatePluginTest, StartsWithDefaultsAndSaysSoWhenTheFileIsCorrupt) {
    // A truncated object, an array, and a width given as text.
    const char* bad[] = {"{\"main\": {\"width\": 8", "[]", R"({"main": {"width": "wide"}})"};
    for (const char* text : bad) {
        write(text);
        window.calls.clear();
        ::testing::internal::CaptureStderr();
        auto plugin = start();
        const auto said = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(window.calls.empty()) << text;
        EXPECT_NE(said.find("starting with defaults"), std::string::npos) << text;
        // Each bad file produces exactly one line on stderr.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        // The next save replaces the broken file with a good one.
        plugin->window_event(window, WindowEvent::CloseRequested);
        // 960 is the fake window's width, so the file is readable again after the close.
        EXPECT_EQ(saved().width, 960u) << text;
    }
}

TEST_F(WindowStatePluginTest, RestoresOnlyTheAspectsItsFlagsName) {
    write(serialise_window_state({{"main", {800, 500, 100, 80, 0, 0, true, true, true, false}}}));
    // Only kStateSize is set, so the saved position and maximized flag are not applied.
    auto plugin =
        make_window_state_plugin({.flags = kStateSize, .denylist = {}, .skip_initial_state = {}, .filename = {}});
    ASSERT_TRUE(plugin->initialise(host));
    plugin->window_created(window);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"size 800x500"}));
}

TEST_F(WindowStatePluginTest, KeepsEntriesOfOtherWindowsInTheFile) {
    write(serialise_window_state({{"other", {700, 450, 1, 2, 3, 4, false, true, false, false}}}));
    auto plugin = start();
    plugin->window_event(window, WindowEvent::CloseRequested);
    auto states = read_window_state_file(file);
    ASSERT_TRUE(states);
    // The "other" entry read at start is written back beside "main".
    EXPECT_EQ(states.value().size(), 2u);
    EXPECT_EQ(states.value().at("other").width, 700u);
}

}  // namespace
}  // namespace tallowmere::platform
