/*
 * Turns bridge JSON text into a PageCommand and answers it. parse_bridge_message checks the
 * message's shape. CommandRouter::route then checks the run's invoke key and the local origin, and
 * only after both pass asks the shared PermissionAuthority how to route the command. A mutex
 * covers only that call. Every route in the shown switch ends in an error text for the page, so no
 * JSON reply is produced.
 */
#include "platform/command_router.hpp"

#include <utility>

#include "platform/invoke_key.hpp"
#include "platform/local_origin.hpp"

namespace tallowmere::platform {

Result<PageCommand> parse_bridge_message(std::string_view message) {
    // With exceptions off, text that is not JSON comes back as a discarded value instead of
    // throwing, so it gets the same error as a non-object.
    const auto json = nlohmann::json::parse(message.begin(), message.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) return Error{"malformed bridge message"};
    const auto cmd = json.find("cmd");
    const auto key = json.find("key");
    // Only "cmd" and "key" are required, and both must be strings. "args" may be any JSON type,
    // and when it is absent the command keeps its default empty object.
    if (cmd == json.end() || !cmd->is_string() || key == json.end() || !key->is_string())
        return Error{"malformed bridge message"};
    PageCommand command;
    command.command = cmd->get<std::string>();
    command.invoke_key = key->get<std::string>();
    if (const auto args = json.find("args"); args != json.end()) command.args = *args;
    return command;
}

CommandRouter::CommandRouter(std::string invoke_key, const PermissionAuthority& authority)
    : invoke_key_(std::move(invoke_key)), authority_(&authority) {}

Result<nlohmann::json> CommandRouter::route(const PageCommand& c) const {
    // The key is checked before the origin. The origin and labels are not read from the message,
    // so the caller must fill them in before routing.
    if (!invoke_keys_match(invoke_key_, c.invoke_key)) return Error{"invalid invoke key"};
    if (!is_local_origin(c.origin)) return Error{"commands are answered only for the local origin"};

    const CommandSource source{c.window_label, c.webview_label, OriginKind::local, c.origin};
    PageCommandDecision decision;
    {
        // The lock is held only while the authority decides, not while the reply is built.
        const std::lock_guard lock(authority_lock_);
        decision = route_page_command(*authority_, c.command, source);
    }
    switch (decision.route) {
        case PageCommandRoute::refused:
            return Error{std::move(decision.message)};
        case PageCommandRoute::channel_fetch:
            // No channel is ever opened, so there is no data under any id.
            return Error{"channel data not found"};
        case PageCommandRoute::plugin:
            // A granted command would reach its command set here; the sets implement none.
        case PageCommandRoute::app_command:
            break;
    }
    // Both plugin and app_command routes arrive here and name the command as not found.
    return Error{app_command_not_found(c.command)};
}

}  // namespace tallowmere::platform
