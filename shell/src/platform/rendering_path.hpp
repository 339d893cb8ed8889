#pragma once
// How the webview draws. With a real GPU, WebKit composites on it. Where GL exists only as a
// software emulation (virtual machines, remote desktops: no GPU render node), compositing
// through it costs more than painting on the CPU directly, so the page reaches the screen
// sooner with hardware acceleration off.
#include <filesystem>

namespace tallowmere::platform {

enum class RenderingPath { gpu, cpu };

// `dri_sysfs` lists the machine's DRM devices (/sys/class/drm); `software_gl_forced` is whether
// the user asked for software GL (LIBGL_ALWAYS_SOFTWARE). A render node whose driver only
// stands in for a GPU (vgem, vkms) counts as none.
RenderingPath choose_rendering_path(const std::filesystem::path& dri_sysfs, bool software_gl_forced);

// The path for this machine and this process's environment.
RenderingPath rendering_path_here();

}  // namespace tallowmere::platform
