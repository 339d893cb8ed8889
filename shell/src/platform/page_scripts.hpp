#pragma once
// Scripts the shell and its command sets add to every page of the local origin.
#include <string>
#include <string_view>

namespace tallowmere::platform::page_scripts {

// Name of the webview message channel the bridge posts to.
inline constexpr std::string_view kBridgeChannel = "tallowmereBridge";
// The internal object the bridge defines on the page's window.
inline constexpr std::string_view kInternalsObject = "__TALLOWMERE_INTERNALS__";
// Elements carrying this attribute (with any value but "false") act as the window's title bar.
inline constexpr std::string_view kDragRegionAttribute = "data-tallowmere-drag-region";

std::string command_bridge(std::string_view invoke_key);
std::string path_internals();
std::string event_internals();
std::string drag_region_handler();
std::string link_handler();
std::string dialog_replacements();
std::string notification_replacement();

}  // namespace tallowmere::platform::page_scripts
