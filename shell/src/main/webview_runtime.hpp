#pragma once
// The WebView2 fixed-runtime rule: where a Windows build finds a runtime shipped beside it.
#include <filesystem>
#include <optional>

#include "context/shell_configuration.hpp"

namespace tallowmere {

inline constexpr const char* kWebView2FolderVariable = "WEBVIEW2_BROWSER_EXECUTABLE_FOLDER";

// The folder to announce, or nothing: only the fixed-runtime mode names one, and only when the
// executable's folder is known.
std::optional<std::filesystem::path> fixed_runtime_folder(
    const BundleSettings& bundle, const std::optional<std::filesystem::path>& executable_folder);

// Sets the variable when the rule names a folder; otherwise leaves it as the parent gave it.
void apply_webview_runtime_rule(const BundleSettings& bundle,
                                const std::optional<std::filesystem::path>& executable_folder);

std::optional<std::filesystem::path> executable_folder();

}  // namespace tallowmere
