/*
 * Chooses whether the webview renders on the GPU or the CPU: rendering_path_here reads the
 * environment and hands /sys/class/drm to choose_rendering_path, which scans it for a usable
 * render node.
 */
#include "platform/rendering_path.hpp"

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

namespace tallowmere::platform {
namespace {

bool is_stand_in_driver(std::string_view driver) {
    constexpr std::array<std::string_view, 2> kStandIns{"vgem", "vkms"};
    for (auto s : kStandIns)
        if (driver == s) return true;
    return false;
}

}  // namespace

RenderingPath choose_rendering_path(const std::filesystem::path& dri_sysfs, bool software_gl_forced) {
    if (software_gl_forced) return RenderingPath::cpu;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dri_sysfs, ec)) {
        const auto name = entry.path().filename().string();
        if (name.rfind("renderD", 0) != 0) continue;
        const auto driver = std::filesystem::read_symlink(entry.path() / "device" / "driver", ec);
        // The first renderD node whose driver link can't be read, or names neither vgem nor vkms,
        // means GPU; an unreadable folder or no such node ends in CPU.
        if (ec || !is_stand_in_driver(driver.filename().string())) return RenderingPath::gpu;
    }
    return RenderingPath::cpu;
}

RenderingPath rendering_path_here() {
    const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    // Any non-empty value but "0" forces software GL.
    const bool software = forced != nullptr && *forced != '\0' && std::string_view(forced) != "0";
    return choose_rendering_path("/sys/class/drm", software);
}

}  // namespace tallowmere::platform
