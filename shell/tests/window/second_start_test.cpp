// Starting the program while it runs on the same web data: the running window comes to the front
// and the later start ends, opening and writing nothing; or, when the running one cannot be
// reached, the later start says so and still opens nothing.
#include <gtest/gtest.h>

#include <signal.h>

#include <fstream>
#include <sstream>

#include "harness.hpp"

namespace tallowmere::window_test {
namespace {

constexpr auto kExitLimit = 40s;

std::string read_file(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The program's windows on the screen (mapped), whatever is in front.
std::vector<std::string> windows_on_screen(const Desktop& desktop) {
    const auto r = desktop.x({"xdotool", "search", "--onlyvisible", "--name", "^Tallowmere$"});
    std::vector<std::string> ids;
    std::istringstream lines(r.output);
    for (std::string id; std::getline(lines, id);)
        if (!id.empty()) ids.push_back(id);
    return ids;
}

bool in_front(const Desktop& desktop, const std::string& window) {
    return desktop.x({"xdotool", "getactivewindow"}).output == window + "\n" &&
           desktop.x({"xwininfo", "-id", window}).output.find("IsViewable") != std::string::npos;
}

TEST(SecondStart, BringsTheRunningWindowToTheFrontAndEndsWithoutOpeningOrWritingAnything) {
    Desktop desktop(true);
    auto first = desktop.start(TALLOWMERE_EXE, "first.log");
    const auto window = desktop.find_window("Tallowmere");
    ASSERT_TRUE(window);
    // The user has put the window away.
    desktop.x({"xdotool", "windowminimize", *window});
    ASSERT_TRUE(wait_until([&] { return windows_on_screen(desktop).empty(); }, 20s)) << "the window stayed on screen";

    auto second = desktop.start(TALLOWMERE_EXE, "second.log");
    EXPECT_EQ(second->wait(kExitLimit), 0);
    EXPECT_EQ(read_file(desktop.home() / "second.log"), "");
    EXPECT_TRUE(wait_until([&] { return in_front(desktop, *window); }, 20s)) << "the running window was not raised";
    EXPECT_EQ(windows_on_screen(desktop), std::vector<std::string>{*window});
    EXPECT_TRUE(first->running());
}

TEST(SecondStart, SaysSoAndOpensNothingWhenTheRunningOneDoesNotAnswer) {
    Desktop desktop(true);
    auto first = desktop.start(TALLOWMERE_EXE, "first.log");
    const auto window = desktop.find_window("Tallowmere");
    ASSERT_TRUE(window);
    ::kill(first->pid(), SIGSTOP);  // hung

    auto second = desktop.start(TALLOWMERE_EXE, "second.log");
    EXPECT_EQ(second->wait(kExitLimit), 101);
    const auto said = read_file(desktop.home() / "second.log");
    EXPECT_NE(
        said.find("Tallowmere is already running on " + (desktop.home() / "data" / "com.tallowmere.app").string()),
        std::string::npos)
        << said;
    EXPECT_NE(said.find("does not answer"), std::string::npos) << said;
    EXPECT_EQ(windows_on_screen(desktop), std::vector<std::string>{*window});

    ::kill(first->pid(), SIGCONT);
    EXPECT_TRUE(first->running());
}

// The kernel lets the lock go with the program; the socket it leaves is made again.
TEST(SecondStart, OpensTheWindowAfterARunThatWasKilled) {
    Desktop desktop(true);
    {
        auto first = desktop.start(TALLOWMERE_EXE, "first.log");
        ASSERT_TRUE(desktop.find_window("Tallowmere"));
        ::kill(first->pid(), SIGKILL);
        ASSERT_TRUE(first->wait(kExitLimit));
    }
    ASSERT_TRUE(std::filesystem::exists(desktop.home() / "data" / "com.tallowmere.app" / "instance.socket"));
    auto again = desktop.start(TALLOWMERE_EXE, "again.log");
    EXPECT_TRUE(desktop.find_window("Tallowmere")) << read_file(desktop.home() / "again.log");
    EXPECT_TRUE(again->running());
}

}  // namespace
}  // namespace tallowmere::window_test
