#pragma once
// Decides what happens to one command the page sends through the bridge.
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "context/permissions.hpp"
#include "platform/result.hpp"

namespace tallowmere::platform {

struct PageCommand {
    std::string command;
    nlohmann::json args = nlohmann::json::object();
    std::string invoke_key;
    std::string origin;  // URL of the page that sent it
    std::string window_label;
    std::string webview_label;
};

// Reads the bridge script's message: {"cmd": text, "args": any, "key": text}.
Result<PageCommand> parse_bridge_message(std::string_view message);

class CommandRouter {
public:
    CommandRouter(std::string invoke_key, const PermissionAuthority& authority);
    // The reply to the page's call, or the text its promise rejects with.
    [[nodiscard]] Result<nlohmann::json> route(const PageCommand& command) const;

private:
    std::string invoke_key_;
    const PermissionAuthority* authority_;
    mutable std::mutex authority_lock_;
};

}  // namespace tallowmere::platform
