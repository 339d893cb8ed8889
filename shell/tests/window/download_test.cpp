// Files the page downloads (its exports, modes.json) in the real window: each lands in the
// user's download folder under a name of its own, or the page is told it failed.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "webdriver.hpp"

namespace tallowmere::window_test {
namespace {

constexpr const char* kOrigin = "tallowmere://localhost/";

std::string read_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> files_in(const std::filesystem::path& folder) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file()) names.insert(entry.path().filename().string());
    return names;
}

// The user's folder settings, as xdg-user-dirs writes them.
void set_download_folder(const Desktop& desktop, const std::string& folder) {
    std::filesystem::create_directories(desktop.home() / "config");
    std::ofstream(desktop.home() / "config" / "user-dirs.dirs") << "XDG_DOWNLOAD_DIR=\"" << folder << "\"\n";
}

// Downloads `text` as `name` the way the page's save does (a data link with a download name)
// and answers how the shell said the download ended: "finished", "failed", or nothing in time.
std::string download(WebDriverSession& page, const std::string& name, const std::string& text) {
    const auto end = page.async_script("const [name, text] = " + nlohmann::json::array({name, text}).dump() + ";" + R"(
        const timer = setTimeout(() => done("no report"), 20000);
        document.addEventListener("tallowmere-download", (event) => {
          clearTimeout(timer);
          done(event.detail);
        }, { once: true });
        const link = document.createElement("a");
        link.href = "data:text/plain;charset=utf-8," + encodeURIComponent(text);
        link.download = name;
        document.body.append(link);
        link.click();
        link.remove();
    )");
    return end.get<std::string>();
}

class Downloads : public ::testing::Test {
protected:
    void open() {
        page = std::make_unique<WebDriverSession>(desktop, TALLOWMERE_AUTOMATION_EXE);
        page->open(kOrigin);
    }
    Desktop desktop;
    std::unique_ptr<WebDriverSession> page;
};

TEST_F(Downloads, LandUnderFreeNamesInTheDownloadFolderAndThePageHearsEachOne) {
    const auto folder = desktop.home() / "Saved files";
    set_download_folder(desktop, "$HOME/Saved files");
    open();
    // The folder is made when it is missing; a file of the user's already holds the name.
    EXPECT_EQ(download(*page, "Fastest AI.md", "# first"), "finished");
    std::ofstream(folder / "Fastest AI (2).md") << "the user's own";
    EXPECT_EQ(download(*page, "Fastest AI.md", "# second #1 100%\n"), "finished");
    EXPECT_EQ(download(*page, "Fastest AI.md", "# third"), "finished");
    // The suggested name is the page's: it neither leaves the folder nor hides the file.
    EXPECT_EQ(download(*page, "../../.profile", "not a profile"), "finished");

    EXPECT_EQ(files_in(folder), (std::set<std::string>{"Fastest AI.md", "Fastest AI (2).md", "Fastest AI (3).md",
                                                       "Fastest AI (4).md", "profile"}));
    EXPECT_EQ(read_file(folder / "Fastest AI.md"), "# first");
    EXPECT_EQ(read_file(folder / "Fastest AI (2).md"), "the user's own");
    EXPECT_EQ(read_file(folder / "Fastest AI (3).md"), "# second #1 100%\n");
    EXPECT_EQ(read_file(folder / "Fastest AI (4).md"), "# third");
    EXPECT_FALSE(std::filesystem::exists(desktop.home() / ".profile"));
}

TEST_F(Downloads, TwoStartedOneAfterTheOtherOfOneNameBothLand) {
    set_download_folder(desktop, "$HOME/Downloads");
    open();
    page->script(R"(
        window.downloadEnds = [];
        document.addEventListener("tallowmere-download", (event) => window.downloadEnds.push(event.detail));
    )");
    // Two clicks of one Download button: the second comes while the first, a large file, is
    // still being written.
    for (const char* text : {"one", "two"})
        page->script(R"(
            const link = document.createElement("a");
            link.href = "data:text/plain;charset=utf-8," + arguments[0] + ".".repeat(arguments[0] === "one" ? 40e6 : 0);
            link.download = "modes.json";
            document.body.append(link);
            link.click();
            link.remove();
        )",
                     nlohmann::json::array({text}));
    EXPECT_TRUE(wait_until([&] { return page->script("return window.downloadEnds.length").get<int>() == 2; }, 60s));
    EXPECT_EQ(page->script("return window.downloadEnds"), nlohmann::json({"finished", "finished"}));
    const auto folder = desktop.home() / "Downloads";
    EXPECT_EQ(files_in(folder), (std::set<std::string>{"modes.json", "modes (2).json"}));
    EXPECT_EQ((std::set<std::string>{read_file(folder / "modes.json").substr(0, 3),
                                     read_file(folder / "modes (2).json").substr(0, 3)}),
              (std::set<std::string>{"one", "two"}));
}

TEST_F(Downloads, ThePageHearsEachDownloadBeginAndThenEnd) {
    set_download_folder(desktop, "$HOME/Downloads");
    open();
    const auto heard = page->async_script(R"(
        const heard = [];
        const timer = setTimeout(() => done(heard), 20000);
        document.addEventListener("tallowmere-download-start", () => heard.push("start"));
        document.addEventListener("tallowmere-download", (event) => {
          heard.push(event.detail);
          clearTimeout(timer);
          done(heard);
        });
        const link = document.createElement("a");
        link.href = "data:text/plain;charset=utf-8,begun";
        link.download = "begun.md";
        document.body.append(link);
        link.click();
        link.remove();
    )");
    EXPECT_EQ(heard, nlohmann::json({"start", "finished"}));
}

TEST_F(Downloads, GoToDownloadsInTheHomeFolderWhenNoFolderIsSetAndElseToTheHomeFolder) {
    open();
    EXPECT_EQ(download(*page, "notes.md", "at home"), "finished");
    EXPECT_EQ(read_file(desktop.home() / "notes.md"), "at home");
    std::filesystem::create_directory(desktop.home() / "Downloads");
    EXPECT_EQ(download(*page, "notes.md", "in downloads"), "finished");
    EXPECT_EQ(read_file(desktop.home() / "Downloads" / "notes.md"), "in downloads");
}

TEST(DownloadFailures, TellThePageWhenTheFolderCannotTakeTheFile) {
    const struct {
        const char* why;
        const char* folder;  // as the user's folder settings name it
    } cases[] = {
        // Nobody may create a file there, root included.
        {"an unwritable folder", "/sys"},
        {"a file where the folder should be", "$HOME/not-a-folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Desktop desktop;
        std::ofstream(desktop.home() / "not-a-folder") << "a file";
        set_download_folder(desktop, c.folder);
        WebDriverSession page(desktop, TALLOWMERE_AUTOMATION_EXE);
        page.open(kOrigin);
        EXPECT_EQ(download(page, "Fastest AI.md", "lost"), "failed");
        EXPECT_FALSE(std::filesystem::exists("/sys/Fastest AI.md"));
        EXPECT_EQ(files_in(desktop.home()), (std::set<std::string>{"not-a-folder", "xvfb.log", "webdriver.log"}))
            << "the file landed somewhere else";
    }
}

}  // namespace
}  // namespace tallowmere::window_test
