#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tallowmere {

struct PathScope {
    std::vector<std::string> allow;
    std::vector<std::string> deny;

    bool operator==(const PathScope&) const = default;
};

struct Permission {
    std::string identifier;
    std::vector<std::string> allowed_commands;
    std::vector<std::string> denied_commands;
    PathScope scope;

    bool operator==(const Permission&) const = default;
};

struct PermissionSet {
    std::string identifier;
    std::vector<std::string> permissions;

    bool operator==(const PermissionSet&) const = default;
};

struct PermissionManifest {
    std::vector<std::string> default_set;
    std::map<std::string, Permission, std::less<>> permissions;
    std::map<std::string, PermissionSet, std::less<>> permission_sets;
    std::string scope_description;

    bool operator==(const PermissionManifest&) const = default;
};

// Manifest name -> manifest; names in the order they were built, for readers who care.
struct PermissionCatalogue {
    std::map<std::string, PermissionManifest, std::less<>> manifests;
    std::vector<std::string> order;

    std::size_t permission_count() const noexcept;
    const PermissionManifest* find(std::string_view name) const noexcept;

    bool operator==(const PermissionCatalogue&) const = default;
};

PermissionCatalogue build_permission_catalogue();

// Manifest of the command set named in a page command: "window" -> "core:window", "fs" -> "fs".
std::string manifest_name_for_set(std::string_view set);

}  // namespace tallowmere
