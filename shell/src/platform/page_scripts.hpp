#pragma once
// Scripts the shell and its command sets add to every page of the local origin.
#include <cstddef>
#include <string>
#include <string_view>

namespace tallowmere::platform::page_scripts {

// Name of the webview message channel the bridge posts to.
inline constexpr std::string_view kBridgeChannel = "tallowmereBridge";
// The internal object the bridge defines on the page's window.
inline constexpr std::string_view kInternalsObject = "__TALLOWMERE_INTERNALS__";
// Elements carrying this attribute (with any value but "false") act as the window's title bar.
inline constexpr std::string_view kDragRegionAttribute = "data-tallowmere-drag-region";

// The bridge's channel and the run's invoke key live in a script world of their own, reached
// only by the shell's script in the top-level frame of the local origin: no other frame and no
// page script can post to the channel or read the key. The page talks to it through the
// document events below.
inline constexpr std::string_view kBridgeWorld = "tallowmere-bridge";
inline constexpr std::string_view kRequestEvent = "tallowmere-bridge-request";
inline constexpr std::string_view kReplyEvent = "tallowmere-bridge-reply";
// Longest command text (in UTF-16 units) the bridge forwards; longer ones are refused unread.
inline constexpr std::size_t kMaxBridgeMessageChars = 1024 * 1024;
// The same limit in UTF-8 bytes, with room for the key, for the native end.
inline constexpr std::size_t kMaxBridgeMessageBytes = 3 * kMaxBridgeMessageChars + 1024;
inline constexpr std::string_view kOversizedMessage = "bridge message too large";
// The shell tells the page how each of its downloads ended with this document event; its
// detail is "finished" or "failed". A browser sends none and shows its own downloads.
inline constexpr std::string_view kDownloadEvent = "tallowmere-download";
// ... and with this one that a download has begun: a download the webview drops unbegun (say,
// for a name it refuses) sends nothing at all, and the page reports it as failed.
inline constexpr std::string_view kDownloadStartEvent = "tallowmere-download-start";

// The channel end, in the bridge's own world (holds the invoke key).
std::string bridge_channel(std::string_view invoke_key);
// The page's end: the internal object whose `invoke` sends a command and settles with its answer.
std::string command_bridge();
std::string path_internals();
std::string event_internals();
std::string drag_region_handler();
std::string link_handler();
std::string dialog_replacements();
std::string notification_replacement();
// Run in the bridge's world when a download of the page begins, and when it ends.
std::string download_start_report();
std::string download_report(bool finished);

}  // namespace tallowmere::platform::page_scripts
