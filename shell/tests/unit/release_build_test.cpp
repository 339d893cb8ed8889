// What the shipped program links, read from the executables themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "elf_symbols.hpp"

namespace tallowmere {
namespace {

// The dynamic symbols that contain "automation", in the set's sorted order.
std::vector<std::string> automation_imports(const std::filesystem::path& program) {
    const auto symbols = elf_dynamic_symbols(program);
    std::vector<std::string> found;
    std::copy_if(symbols.begin(), symbols.end(), std::back_inserter(found),
                 [](const std::string& s) { return s.find("automation") != std::string::npos; });
    return found;
}

TEST(ReleaseBuild, ShipsNoWebDriverAutomation) {
    // A non-empty symbol set shows the file was read as ELF, so an empty result below cannot come
    // from a file that could not be read.
    ASSERT_FALSE(elf_dynamic_symbols(TALLOWMERE_EXE).empty()) << "no dynamic symbols read from " << TALLOWMERE_EXE;
    // Comparing with an empty vector prints any symbols found when it fails.
    EXPECT_EQ(automation_imports(TALLOWMERE_EXE), std::vector<std::string>{});
}

TEST(ReleaseBuild, KeepsWebDriverAutomationInTheTestBuildOfTheProgram) {
    const auto found = automation_imports(TALLOWMERE_AUTOMATION_EXE);
    // The test build must import the WebKit call that allows automation, which also shows that the
    // substring filter catches it.
    EXPECT_NE(std::find(found.begin(), found.end(), "webkit_web_context_set_automation_allowed"), found.end());
}

}  // namespace
}  // namespace tallowmere
