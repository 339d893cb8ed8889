/*
 * Decides whether a page command may run by matching its source against resolved grants.
 * check_access looks in the denied map before the allowed map and tests each grant with
 * grant_matches, which needs equal origin kinds, a listed URL for remote pages, and matching
 * window and webview labels. is_allowed and route_page_command build or sort the command name and
 * then defer to check_access.
 */
#include "context/permissions.hpp"

#include <algorithm>

namespace tallowmere {
namespace {

// An empty pattern list matches no label; only the literal "*" acts as a wildcard, and there are
// no partial patterns.
bool label_matches(const std::vector<std::string>& patterns, std::string_view label) {
    return std::any_of(patterns.begin(), patterns.end(), [&](const std::string& p) { return p == "*" || p == label; });
}

bool grant_matches(const ResolvedGrant& grant, const CommandSource& source) {
    // A local grant never matches a remote page. For a remote grant, the page URL must equal one
    // listed entry exactly.
    if (grant.origin != source.origin) return false;
    if (grant.origin == OriginKind::remote &&
        std::find(grant.remote_urls.begin(), grant.remote_urls.end(), source.origin_url) == grant.remote_urls.end()) {
        return false;
    }
    return label_matches(grant.windows, source.window_label) && label_matches(grant.webviews, source.webview_label);
}

}  // namespace

GrantedPermissions empty_grant() { return GrantedPermissions{}; }

PermissionAuthority::PermissionAuthority(PermissionCatalogue catalogue, GrantedPermissions granted)
    : catalogue_(std::move(catalogue)), granted_(std::move(granted)) {}

std::optional<std::vector<ResolvedGrant>> PermissionAuthority::check_access(std::string_view command,
                                                                            const CommandSource& source) const {
    // A matching denial wins even when an allow grant also matches. A denial that belongs to
    // another source does not block.
    if (const auto denied = granted_.denied_commands.find(command); denied != granted_.denied_commands.end()) {
        if (std::any_of(denied->second.begin(), denied->second.end(),
                        [&](const ResolvedGrant& g) { return grant_matches(g, source); })) {
            return std::nullopt;
        }
    }
    const auto allowed = granted_.allowed_commands.find(command);
    if (allowed == granted_.allowed_commands.end()) return std::nullopt;
    std::vector<ResolvedGrant> matching;
    std::copy_if(allowed->second.begin(), allowed->second.end(), std::back_inserter(matching),
                 [&](const ResolvedGrant& g) { return grant_matches(g, source); });
    // An allowed entry whose grants all belong to other sources counts as not allowed.
    if (matching.empty()) return std::nullopt;
    return matching;
}

bool PermissionAuthority::is_allowed(std::string_view set, std::string_view name, const CommandSource& source) const {
    std::string command = "plugin:";
    // For set "fs" and name "read_file", this builds "plugin:fs|read_file".
    command.append(set).append("|").append(name);
    return check_access(command, source).has_value();
}

PageCommandDecision route_page_command(const PermissionAuthority& authority, std::string_view command,
                                       const CommandSource& source) {
    // Tested before the prefix check, because this name starts with "plugin:" and would otherwise
    // need a grant.
    if (command == kChannelFetchCommand) return {PageCommandRoute::channel_fetch, {}};
    if (!command.starts_with("plugin:")) return {PageCommandRoute::app_command, {}};
    if (authority.check_access(command, source)) return {PageCommandRoute::plugin, {}};
    std::string message = "Command ";
    message.append(command).append(" not allowed by ACL");
    return {PageCommandRoute::refused, std::move(message)};
}

std::string app_command_not_found(std::string_view command) {
    std::string message = "Command ";
    message.append(command).append(" not found");
    return message;
}

}  // namespace tallowmere
