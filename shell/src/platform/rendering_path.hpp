#pragma once
// How the webview draws. With a real GPU, WebKit composites on it. Where GL exists only as a
// software emulation (virtual machines, remote desktops: no GPU render node), drawing through
// it costs more than WebKit's own CPU rendering, so the page reaches the screen sooner there.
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
