#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "context/permission_catalogue.hpp"

namespace tallowmere {

enum class OriginKind { local, remote };

// Where a command comes from: the window, its webview and the page origin.
struct CommandSource {
    std::string_view window_label;
    std::string_view webview_label;
    OriginKind origin = OriginKind::local;
    std::string_view origin_url;
};

// One resolved grant of a command for some windows, webviews and origins.
struct ResolvedGrant {
    std::vector<std::string> windows;   // "*" matches any label
    std::vector<std::string> webviews;  // "*" matches any label
    OriginKind origin = OriginKind::local;
    std::vector<std::string> remote_urls;  // for OriginKind::remote

    bool operator==(const ResolvedGrant&) const = default;
};

struct GrantedPermissions {
    std::map<std::string, std::vector<ResolvedGrant>, std::less<>> allowed_commands;
    std::map<std::string, std::vector<ResolvedGrant>, std::less<>> denied_commands;
    std::map<std::string, std::vector<std::string>, std::less<>> command_scopes;
    std::map<std::string, std::vector<std::string>, std::less<>> global_scopes;
    bool app_commands_checked = false;

    bool operator==(const GrantedPermissions&) const = default;
};

GrantedPermissions empty_grant();

// The catalogue and the grant together; read-only after start-up.
class PermissionAuthority {
public:
    PermissionAuthority(PermissionCatalogue catalogue, GrantedPermissions granted);

    const PermissionCatalogue& catalogue() const noexcept { return catalogue_; }
    const GrantedPermissions& granted() const noexcept { return granted_; }

    // The grants that allow `command` ("plugin:<set>|<name>") from `source`, or nothing.
    // Denials are looked up first. The catalogue is not consulted.
    std::optional<std::vector<ResolvedGrant>> check_access(std::string_view command, const CommandSource& source) const;

    // "Is command `name` of command set `set` allowed for this source?"
    bool is_allowed(std::string_view set, std::string_view name, const CommandSource& source) const;

    bool operator==(const PermissionAuthority&) const = default;

private:
    PermissionCatalogue catalogue_;
    GrantedPermissions granted_;
};

// The command of the channel command set that fetches channel data; exempt from the check.
inline constexpr std::string_view kChannelFetchCommand = "plugin:__channel__|fetch";

enum class PageCommandRoute {
    channel_fetch,  // exempt: goes straight to its handler
    plugin,         // allowed command-set command: run it
    refused,        // command-set command without a grant
    app_command,    // not "plugin:": goes to the application's handler
};

struct PageCommandDecision {
    PageCommandRoute route;
    // For `refused`: "Command <command> not allowed by ACL".
    std::string message;
};

// Routing of one page command (after the invoke key was checked by the bridge).
PageCommandDecision route_page_command(const PermissionAuthority& authority, std::string_view command,
                                       const CommandSource& source);

// The application defines no commands: "Command <command> not found".
std::string app_command_not_found(std::string_view command);

}  // namespace tallowmere
