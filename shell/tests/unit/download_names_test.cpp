/*
 * Tests the two download name helpers: safe_download_name turns a page-suggested name into one
 * visible file name inside the download folder, and free_download_name finds a name that is not
 * taken yet by asking a predicate about each candidate in turn.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/download_names.hpp"

namespace tallowmere::platform {
namespace {

TEST(DownloadNames, KeepsTheSuggestedNameInsideTheFolderAndVisible) {
    // From the cases: slashes and backslashes become "_", leading and trailing dots and spaces are
    // trimmed, control characters and DEL become "_", and a name that ends up empty becomes
    // "download". For example "../../.bashrc" becomes ".._.._.bashrc" and then loses its leading
    // dots to give "_.._.bashrc".
    const struct {
        const char* suggested;
        const char* name;
    } cases[] = {
        {"Fastest AI.md", "Fastest AI.md"},
        {"modes.json", "modes.json"},
        {"旅行の計画 🚀.png", "旅行の計画 🚀.png"},
        {"../../.bashrc", "_.._.bashrc"},
        {"/etc/passwd", "_etc_passwd"},
        {"..\\..\\boot.ini", "_.._boot.ini"},
        {".hidden", "hidden"},
        {"...", "download"},
        {"..", "download"},
        {"  . notes.md . ", "notes.md"},
        {"", "download"},
        {"line\nbreak\ttab\x7f.md", "line_break_tab_.md"},
    };
    for (const auto& c : cases) EXPECT_EQ(safe_download_name(c.suggested), c.name) << c.suggested;
}

TEST(DownloadNames, CutsAnOverlongNameOnACharacterBoundaryAndKeepsItsExtension) {
    // Three bytes a character, so a cut at a byte count lands inside one unless it steps back.
    std::string stem;
    // 150 three-byte characters make a 450-byte stem, plus ".md".
    for (int i = 0; i < 150; ++i) stem += "計";
    const auto name = safe_download_name(stem + ".md");
    EXPECT_LE(name.size(), kMaxDownloadNameBytes);
    EXPECT_EQ(name.substr(name.size() - 3), ".md");
    // Only a stem whose length is a multiple of three ends on a whole character.
    EXPECT_EQ((name.size() - 3) % 3, 0u) << "a character was cut in half";

    // An extension too long to be one is cut with the rest.
    const auto no_extension = safe_download_name("a." + std::string(300, 'x'));
    // An "extension" of 300 bytes is not kept apart, so the whole name is cut to exactly
    // kMaxDownloadNameBytes.
    EXPECT_EQ(no_extension, "a." + std::string(kMaxDownloadNameBytes - 2, 'x'));
}

TEST(DownloadNames, NumbersACopyWhenTheNameIsTaken) {
    // Copies are numbered from 2 with " (n)" put before the last extension, or at the end when
    // there is none; the lowest free number is used.
    const struct {
        std::set<std::string> existing;
        const char* name;
        const char* free;
    } cases[] = {
        {{}, "Fastest AI.md", "Fastest AI.md"},
        {{"Fastest AI.md"}, "Fastest AI.md", "Fastest AI (2).md"},
        {{"Fastest AI.md", "Fastest AI (2).md"}, "Fastest AI.md", "Fastest AI (3).md"},
        {{"notes", "notes (2)"}, "notes", "notes (3)"},
        {{"archive.tar.gz"}, "archive.tar.gz", "archive.tar (2).gz"},
        // A gap is filled before a higher number is used.
        {{"modes.json", "modes (3).json"}, "modes.json", "modes (2).json"},
    };
    for (const auto& c : cases) {
        // The predicate answers whether a name is already taken in the folder.
        const auto free = free_download_name(c.name, [&](const std::string& n) { return c.existing.count(n) > 0; });
        ASSERT_TRUE(free) << c.name;
        EXPECT_EQ(*free, c.free) << c.name;
    }
}

TEST(DownloadNames, GivesUpWhenEveryCopyIsTaken) {
    int asked = 0;
    // Every name is taken; the counter records how many names were asked about.
    const auto free = free_download_name("a.md", [&](const std::string&) { return ++asked > 0; });
    EXPECT_FALSE(free);
    // After exactly kMaxDownloadCopies questions, the original name included, the search gives up
    // with no name.
    EXPECT_EQ(asked, kMaxDownloadCopies);
}

}  // namespace
}  // namespace tallowmere::platform
