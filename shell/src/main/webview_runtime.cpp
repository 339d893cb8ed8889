/*
 * Points the webview at a bundled runtime folder beside the running executable when the bundle
 * asks for a fixed runtime.
 */
#include "main/webview_runtime.hpp"

#include <cstdlib>
#include <system_error>

namespace tallowmere {

std::optional<std::filesystem::path> fixed_runtime_folder(
    const BundleSettings& bundle, const std::optional<std::filesystem::path>& executable_folder) {
    if (bundle.runtime_install_mode != RuntimeInstallMode::fixed_runtime) return std::nullopt;
    if (!executable_folder || executable_folder->empty()) return std::nullopt;
    // A folder of /opt/app and a path of "runtime" give /opt/app/runtime.
    return *executable_folder / bundle.fixed_runtime_path;
}

void apply_webview_runtime_rule(const BundleSettings& bundle,
                                const std::optional<std::filesystem::path>& executable_folder) {
    // Overwrites any existing value; other modes leave the environment untouched.
    if (const auto folder = fixed_runtime_folder(bundle, executable_folder))
        ::setenv(kWebView2FolderVariable, folder->c_str(), 1);
}

std::optional<std::filesystem::path> executable_folder() {
    std::error_code ec;
    // Any error reading this link gives nullopt, so the fixed-runtime rule then does nothing.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || self.empty()) return std::nullopt;
    return self.parent_path();
}

}  // namespace tallowmere
