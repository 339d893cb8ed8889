/*
 * Pins the window-state file format. serialise_window_state writes a map of window labels to
 * WindowState as pretty-printed JSON with the members in a fixed order, and parse_window_state
 * reads it back, ignoring unknown members and rejecting anything else that does not fit.
 * read_window_state_file treats a missing file as an empty map and names the file when it is
 * corrupt. write_window_state_file creates the folder and leaves only the finished file behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/window_state_file.hpp"
#include "temp_dir.hpp"

namespace tallowmere::platform {
namespace {

// The exact expected text: two-space indent and no trailing line break, with the ten members in
// WindowState's field order.
constexpr std::string_view kMainState = R"({
  "main": {
    "width": 800,
    "height": 500,
    "x": 120,
    "y": -40,
    "prev_x": 100,
    "prev_y": 80,
    "maximized": false,
    "visible": true,
    "decorated": true,
    "fullscreen": false
  }
})";

// The values follow the order of kMainState: width, height, x, y, prev_x, prev_y, maximized,
// visible, decorated, fullscreen.
WindowState main_state() { return WindowState{800, 500, 120, -40, 100, 80, false, true, true, false}; }

TEST(WindowStateFile, WritesTheMembersInOrderPrettyPrinted) {
    EXPECT_EQ(serialise_window_state({{"main", main_state()}}), kMainState);
}

TEST(WindowStateFile, ReadsBackWhatItWrote) {
    // The default-constructed "other" entry checks that an all-default state also survives the
    // round trip.
    WindowStateMap states{{"main", main_state()}, {"other", WindowState{}}};
    auto parsed = parse_window_state(serialise_window_state(states));
    ASSERT_TRUE(parsed) << parsed.error().message;
    EXPECT_EQ(parsed.value(), states);
}

TEST(WindowStateFile, IgnoresMembersWithOtherNames) {
    auto parsed = parse_window_state(R"({"main": {"width": 800, "height": 500, "x": 120, "y": -40,
        "prev_x": 100, "prev_y": 80, "maximized": false, "visible": true, "decorated": true,
        "fullscreen": false, "monitor": "HDMI-1", "zoom": 1.5}})");
    ASSERT_TRUE(parsed) << parsed.error().message;
    // "monitor" and "zoom" are skipped, and the ten known members still parse.
    EXPECT_EQ(parsed.value().at("main"), main_state());
}

// The cases show the rules: the top level must be an object, each entry an object with all ten
// members, width unsigned, coordinates whole numbers within 32 bits, and flags real booleans;
// 99999999999 exceeds 2147483647.
TEST(WindowStateFile, RejectsCorruptTruncatedAndMistypedDocuments) {
    const std::string good(kMainState);
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty file", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"garbage", "\x01\x02not json"},
        {"an array", "[1, 2]"},
        {"a number", "42"},
        {"entry not an object", R"({"main": 3})"},
        {"width as text", R"({"main": {"width": "800", "height": 500, "x": 0, "y": 0, "prev_x": 0,
            "prev_y": 0, "maximized": false, "visible": true, "decorated": true, "fullscreen": false}})"},
        {"negative width", R"({"main": {"width": -800, "height": 500, "x": 0, "y": 0, "prev_x": 0,
            "prev_y": 0, "maximized": false, "visible": true, "decorated": true, "fullscreen": false}})"},
        {"fractional x", R"({"main": {"width": 800, "height": 500, "x": 1.5, "y": 0, "prev_x": 0,
            "prev_y": 0, "maximized": false, "visible": true, "decorated": true, "fullscreen": false}})"},
        {"x beyond 32 bits", R"({"main": {"width": 800, "height": 500, "x": 99999999999, "y": 0,
            "prev_x": 0, "prev_y": 0, "maximized": false, "visible": true, "decorated": true,
            "fullscreen": false}})"},
        {"maximized as number", R"({"main": {"width": 800, "height": 500, "x": 0, "y": 0, "prev_x": 0,
            "prev_y": 0, "maximized": 1, "visible": true, "decorated": true, "fullscreen": false}})"},
        {"member missing", R"({"main": {"width": 800, "height": 500, "x": 0, "y": 0}})"},
        {"null entry", R"({"main": null})"},
    };
    for (const auto& c : cases) EXPECT_FALSE(parse_window_state(c.text)) << c.what;
}

TEST(WindowStateFile, TreatsAMissingFileAsNoSavedState) {
    TempDir dir;
    // A missing file succeeds with an empty map rather than failing.
    auto states = read_window_state_file(dir.path() / ".window-state.json");
    ASSERT_TRUE(states);
    EXPECT_TRUE(states.value().empty());
}

TEST(WindowStateFile, WritesIntoAFolderItCreatesAndLeavesNoTemporaryFile) {
    TempDir dir;
    const auto file = dir.path() / "com.tallowmere.app" / ".window-state.json";
    ASSERT_TRUE(write_window_state_file(file, {{"main", main_state()}}));
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), kMainState);
    // Exactly one entry, the file itself, must be in the created folder, so no temporary file is
    // left behind.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(file.parent_path()), std::filesystem::directory_iterator()),
        1);
    auto again = read_window_state_file(file);
    ASSERT_TRUE(again);
    EXPECT_EQ(again.value().at("main"), main_state());
}

TEST(WindowStateFile, ReportsACorruptFileWithItsName) {
    TempDir dir;
    const auto file = dir.path() / ".window-state.json";
    // JSON cut off mid-number, so reading fails and the error must contain the file name.
    std::ofstream(file) << "{\"main\": {\"width\": 8";
    auto states = read_window_state_file(file);
    ASSERT_FALSE(states);
    EXPECT_NE(states.error().message.find(".window-state.json"), std::string::npos);
}

}  // namespace
}  // namespace tallowmere::platform
