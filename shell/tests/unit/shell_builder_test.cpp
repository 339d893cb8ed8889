/*
 * Checks the shell builder: which platform command sets it registers and in what order, how adding
 * a name twice replaces the earlier entry, the order in which build initialises sets and where it
 * stops on failure, where the built app keeps its data and config folders, and which scripts each
 * page receives. Each test points the XDG folders into a fresh temporary home, so no build touches
 * the real profile. A builder comes from make_shell_builder or ShellBuilder::with_defaults and is
 * moved into build together with a freshly built application context. The result converts to false
 * on failure and then carries an error message.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "context/application_context.hpp"
#include "main/startup.hpp"
#include "platform/page_scripts.hpp"
#include "platform/shell_builder.hpp"
#include "temp_dir.hpp"

namespace tallowmere::platform {
namespace {

// A command set that notes when it is initialised, and can refuse to be.
class Probe final : public Plugin {
public:
    // log may be null, and then initialise records nothing; with fails set, initialise returns an
    // error instead of ok.
    Probe(std::string name, std::vector<std::string>* log, bool fails = false)
        : name_(std::move(name)), log_(log), fails_(fails) {}
    [[nodiscard]] std::string_view name() const override { return name_; }
    // The name is logged before the failure check, so a failing probe still appears in the log and
    // a test can tell it was the last set tried.
    Status initialise(ShellHost&) override {
        if (log_) log_->push_back(name_);
        if (fails_) return Error{"no such device"};
        return ok();
    }

private:
    std::string name_;
    std::vector<std::string>* log_;
    bool fails_;
};

// Copies each registered name into an owning std::string so that EXPECT_EQ can compare the result
// against a std::vector<std::string> literal.
std::vector<std::string> names(const ShellBuilder& b) {
    std::vector<std::string> out;
    for (auto n : b.plugin_names()) out.emplace_back(n);
    return out;
}

class ShellBuilderTest : public ::testing::Test {
protected:
    // Overwrite is set to 1, so the folders land under the temporary home even if the environment
    // already sets them; the fallback test later unsets or overrides them again.
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", (home.path() / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home.path() / "config").c_str(), 1);
    }
    // Owns the temporary folder; its path() is the base of every expected data_dir and config_dir.
    TempDir home;
};

// Only the six platform sets are listed here; the core sets and __channel__ show up only in the
// built app's plugins().
TEST_F(ShellBuilderTest, RegistersTheSixPlatformCommandSetsInOrder) {
    EXPECT_EQ(names(make_shell_builder()),
              (std::vector<std::string>{"fs", "dialog", "clipboard-manager", "notification", "shell", "window-state"}));
}

TEST_F(ShellBuilderTest, AddingACommandSetAgainDropsTheFirstAndPutsTheNewOneLast) {
    std::vector<std::string> log;
    auto builder = ShellBuilder::with_defaults();
    builder.add_plugin(std::make_unique<Probe>("a", nullptr));
    builder.add_plugin(std::make_unique<Probe>("b", nullptr));
    builder.add_plugin(std::make_unique<Probe>("c", nullptr));
    // Adding "a" again removes the first "a" and appends this one, so the order goes from a, b, c
    // to b, c, a; only this probe has the log, so the log after build proves the replaced probe is
    // never initialised.
    builder.add_plugin(std::make_unique<Probe>("a", &log));
    EXPECT_EQ(names(builder), (std::vector<std::string>{"b", "c", "a"}));
    // build consumes the builder, hence the std::move on it.
    auto app = std::move(builder).build(build_application_context());
    ASSERT_TRUE(app);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));  // only the second "a" is initialised
}

TEST_F(ShellBuilderTest, InitialisesTheCoreSetsFirstThenTheProgramsInTheOrderAdded) {
    // The error message is streamed so that a failed build shows why it failed.
    auto app = std::move(make_shell_builder()).build(build_application_context());
    ASSERT_TRUE(app) << app.error().message;
    std::vector<std::string> order;
    for (const auto& p : app->plugins()) order.emplace_back(p->name());
    // Nine core entries, core:path through __channel__, come before the six platform sets, fifteen
    // in all.
    EXPECT_EQ(order,
              (std::vector<std::string>{"core:path", "core:event", "core:window", "core:webview", "core:app",
                                        "core:resources", "core:image", "core:menu", "__channel__", "fs", "dialog",
                                        "clipboard-manager", "notification", "shell", "window-state"}));
}

TEST_F(ShellBuilderTest, StopsAtTheFirstCommandSetThatFailsAndNamesIt) {
    std::vector<std::string> log;
    auto builder = ShellBuilder::with_defaults();
    builder.add_plugin(std::make_unique<Probe>("first", &log));
    builder.add_plugin(std::make_unique<Probe>("broken", &log, true));
    // "never" follows the failing set, so its absence from the log shows that build stops at the
    // first failure.
    builder.add_plugin(std::make_unique<Probe>("never", &log));
    auto app = std::move(builder).build(build_application_context());
    ASSERT_FALSE(app);
    // The message quotes the failing set's name and appends that set's own error text unchanged.
    EXPECT_EQ(app.error().message, "command set \"broken\" failed to initialise: no such device");
    EXPECT_EQ(log, (std::vector<std::string>{"first", "broken"}));
}

TEST_F(ShellBuilderTest, KeepsWebDataAndWindowStateInFoldersNamedByTheIdentifier) {
    auto app = std::move(make_shell_builder()).build(build_application_context());
    ASSERT_TRUE(app);
    // Each folder is the matching XDG base joined with the identifier com.tallowmere.app.
    EXPECT_EQ(app->data_dir(), home.path() / "data" / "com.tallowmere.app");
    EXPECT_EQ(app->config_dir(), home.path() / "config" / "com.tallowmere.app");
}

TEST_F(ShellBuilderTest, FallsBackToTheHomeFolderWithoutXdgVariables) {
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("XDG_CONFIG_HOME", "relative/is/ignored", 1);
    ::setenv("HOME", home.path().c_str(), 1);
    // With XDG_DATA_HOME unset, data falls back to HOME/.local/share; the relative XDG_CONFIG_HOME
    // is passed over in favour of HOME/.config, as the expected paths show.
    auto app = std::move(make_shell_builder()).build(build_application_context());
    ASSERT_TRUE(app);
    EXPECT_EQ(app->data_dir(), home.path() / ".local/share/com.tallowmere.app");
    EXPECT_EQ(app->config_dir(), home.path() / ".config/com.tallowmere.app");
}

TEST_F(ShellBuilderTest, GivesEveryPageTheBridgeFirstAndKeepsTheRunsKeyInTheBridgesOwnWorld) {
    auto first = std::move(make_shell_builder()).build(build_application_context());
    // A second, separate build is needed so that the two runs' bridge scripts can be compared.
    auto second = std::move(make_shell_builder()).build(build_application_context());
    ASSERT_TRUE(first && second);
    const auto scripts = first->page_scripts();
    // At least six page scripts are expected, and the first must carry the internals object.
    ASSERT_GE(scripts.size(), 6u);
    EXPECT_NE(scripts.front().find(page_scripts::kInternalsObject), std::string::npos);
    const auto channel = first->bridge_script();
    EXPECT_NE(channel.find(page_scripts::kBridgeChannel), std::string::npos);
    EXPECT_NE(channel, second->bridge_script());  // the key differs per run
    // The key stays in the bridge's own world: no script of the page's world carries it.
    const auto key_at = channel.find("const key = \"") + 13;
    const auto key = channel.substr(key_at, channel.find('"', key_at) - key_at);
    ASSERT_EQ(key.size(), 32u);
    // No script of the page's world may contain the key or the channel name; both appear only in
    // bridge_script().
    for (const auto& s : scripts) {
        EXPECT_EQ(s.find(key), std::string::npos);
        EXPECT_EQ(s.find(page_scripts::kBridgeChannel), std::string::npos);
    }
    std::size_t handlers = 0;
    // Each || expression adds 0 or 1, so handlers counts scripts that mention one or more of the
    // four commands; exactly four scripts must do so.
    for (const auto& s : scripts)
        handlers += s.find("plugin:shell|open") != std::string::npos ||
                    s.find("plugin:dialog|confirm") != std::string::npos ||
                    s.find("plugin:notification|notify") != std::string::npos ||
                    s.find("plugin:window|start_dragging") != std::string::npos;
    EXPECT_EQ(handlers, 4u);
}

}  // namespace
}  // namespace tallowmere::platform
