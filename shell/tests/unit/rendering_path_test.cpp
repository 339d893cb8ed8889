/*
 * Builds fake DRM device trees in a temporary folder and checks choose_rendering_path against
 * them. From the cases, the GPU is chosen only when some renderD node's driver is not vgem and
 * software rendering is not forced; a card node alone, a missing folder, or a forced software path
 * gives the CPU.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/rendering_path.hpp"
#include "temp_dir.hpp"

namespace tallowmere::platform {
namespace {

namespace fs = std::filesystem;

// A stand-in for /sys/class/drm: each node a folder whose device/driver links to a driver.
fs::path drm_with(const TempDir& root, const std::vector<std::pair<const char*, const char*>>& nodes) {
    // Each node gets device/driver as a symlink to root/drivers/<driver>, as under sysfs; nodes
    // that share a driver share one target folder, which create_directories leaves in place when
    // it already exists.
    const auto drm = root.path() / "drm";
    fs::create_directories(drm);
    for (const auto& [node, driver] : nodes) {
        fs::create_directories(drm / node / "device");
        fs::create_directories(root.path() / "drivers" / driver);
        fs::create_symlink(root.path() / "drivers" / driver, drm / node / "device" / "driver");
    }
    return drm;
}

TEST(RenderingPath, UsesTheGpuOnlyWhereARealOneHasARenderNode) {
    const struct {
        const char* machine;
        std::vector<std::pair<const char*, const char*>> nodes;
        bool software_forced;
        RenderingPath expected;
    } cases[] = {
        {"a desktop with an Intel GPU", {{"card0", "i915"}, {"renderD128", "i915"}}, false, RenderingPath::gpu},
        {"a second GPU after a stand-in",
         {{"renderD128", "vgem"}, {"renderD129", "amdgpu"}},
         false,
         RenderingPath::gpu},
        {"a virtual machine with no DRM device", {}, false, RenderingPath::cpu},
        {"a display card without a render node", {{"card0", "bochs-drm"}}, false, RenderingPath::cpu},
        {"only a virtual GEM stand-in", {{"renderD128", "vgem"}}, false, RenderingPath::cpu},
        {"a GPU, but software GL asked for", {{"renderD128", "i915"}}, true, RenderingPath::cpu},
    };
    for (const auto& c : cases) {
        // A new temporary folder for each case, so no node from one case is seen by the next.
        TempDir root;
        EXPECT_EQ(choose_rendering_path(drm_with(root, c.nodes), c.software_forced), c.expected) << c.machine;
    }
}

TEST(RenderingPath, TakesTheCpuWhenTheDeviceListCannotBeRead) {
    TempDir root;
    // A device folder that does not exist gives the CPU path rather than an error.
    EXPECT_EQ(choose_rendering_path(root.path() / "missing", false), RenderingPath::cpu);
}

}  // namespace
}  // namespace tallowmere::platform
