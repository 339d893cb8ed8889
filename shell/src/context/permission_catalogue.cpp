/*
 * Builds the permission catalogue from the constant command tables. Each command set becomes a
 * manifest with one allow and one deny permission per command, a default set and a scope
 * description. The "fs" manifest also gets path-scope permissions and named sets for each base
 * folder, and a "core" manifest of default sets is inserted by name order. manifests is keyed by
 * name, while order keeps insertion order.
 */
#include "context/permission_catalogue.hpp"

#include "context/permission_data.hpp"

namespace tallowmere {
namespace {

// "read_text_file" becomes "read-text-file".
std::string kebab(std::string_view command) {
    std::string out(command);
    for (char& c : out) {
        if (c == '_') c = '-';
    }
    return out;
}

void add_permission(PermissionManifest& m, Permission p) {
    std::string id = p.identifier;
    // map::emplace does not overwrite, so a later permission with an existing identifier is
    // dropped and the first one stays.
    m.permissions.emplace(std::move(id), std::move(p));
}

void add_command_permissions(PermissionManifest& m, const permission_data::CommandSetData& set) {
    for (std::string_view command : set.commands) {
        // For "read_file" this adds "allow-read-file", allowing that command, and
        // "deny-read-file", denying it, both with an empty path scope.
        add_permission(m, {"allow-" + kebab(command), {std::string(command)}, {}, {}});
        add_permission(m, {"deny-" + kebab(command), {}, {std::string(command)}, {}});
    }
    for (std::string_view command : set.default_allowed) m.default_set.push_back("allow-" + kebab(command));
    m.scope_description = std::string(set.scope_description);
}

// "appdata" becomes "$APPDATA"; only ASCII lowercase letters are raised.
std::string placeholder(std::string_view folder) {
    std::string out = "$";
    for (char c : folder) out.push_back(static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c));
    return out;
}

void add_fs_scopes(PermissionManifest& m) {
    for (std::string_view folder : permission_data::fs_base_folders()) {
        const std::string base = placeholder(folder);
        const std::string f(folder);
        add_permission(m, {"scope-" + f + "-index", {}, {}, {{base}, {}}});
        add_permission(m, {"scope-" + f, {}, {}, {{base, base + "/*"}, {}}});
        add_permission(m, {"scope-" + f + "-recursive", {}, {}, {{base, base + "/*", base + "/**"}, {}}});

        const auto add_set = [&](std::string suffix, std::vector<std::string> permissions) {
            std::string id = "allow-" + f + "-" + suffix;
            m.permission_sets.emplace(id, PermissionSet{id, std::move(permissions)});
        };
        add_set("read", {"read-all", "scope-" + f});
        add_set("read-recursive", {"read-all", "scope-" + f + "-recursive"});
        add_set("write", {"write-all", "scope-" + f});
        add_set("write-recursive", {"write-all", "scope-" + f + "-recursive"});
        // The meta sets pair the metadata commands with the index or recursive scope, never with
        // the direct-children scope.
        add_set("meta", {"allow-exists", "allow-stat", "allow-lstat", "allow-fstat", "scope-" + f + "-index"});
        add_set("meta-recursive",
                {"allow-exists", "allow-stat", "allow-lstat", "allow-fstat", "scope-" + f + "-recursive"});
    }
    for (const auto& set : permission_data::fs_extra_sets()) {
        PermissionSet s{std::string(set.identifier), {}};
        for (std::string_view p : set.permissions) s.permissions.emplace_back(p);
        m.permission_sets.emplace(s.identifier, std::move(s));
    }
    for (std::string_view entry : permission_data::fs_default_set()) m.default_set.emplace_back(entry);
}

}  // namespace

std::size_t PermissionCatalogue::permission_count() const noexcept {
    std::size_t n = 0;
    for (const auto& [name, manifest] : manifests) n += manifest.permissions.size();
    return n;
}

const PermissionManifest* PermissionCatalogue::find(std::string_view name) const noexcept {
    const auto it = manifests.find(name);
    return it == manifests.end() ? nullptr : &it->second;
}

PermissionCatalogue build_permission_catalogue() {
    PermissionCatalogue catalogue;
    const auto add = [&](std::string name, PermissionManifest manifest) {
        catalogue.order.push_back(name);
        catalogue.manifests.emplace(std::move(name), std::move(manifest));
    };

    const auto sets = permission_data::command_sets();
    // "core" sorts after "clipboard-manager" and before "core:app".
    bool core_added = false;
    for (const auto& set : sets) {
        const std::string name(set.manifest);
        // This relies on the command sets arriving in ascending name order: the first name
        // comparing greater than "core" marks where it goes.
        if (!core_added && name > "core") {
            PermissionManifest core;
            for (std::string_view s : permission_data::core_default_sets()) core.default_set.emplace_back(s);
            core.scope_description = "no scope";
            add("core", std::move(core));
            core_added = true;
        }
        PermissionManifest manifest;
        add_command_permissions(manifest, set);
        // Only "fs" gets scopes and named sets; permissions of every other manifest carry empty
        // path scopes.
        if (name == "fs") add_fs_scopes(manifest);
        add(name, std::move(manifest));
    }
    return catalogue;
}

std::string manifest_name_for_set(std::string_view set) {
    static constexpr std::string_view kCoreSets[] = {"app",       "event", "image",   "menu",  "path",
                                                     "resources", "tray",  "webview", "window"};
    for (std::string_view core : kCoreSets) {
        // Only these nine bare names gain the "core:" prefix. Anything else, including an already
        // prefixed name, is returned unchanged.
        if (set == core) return "core:" + std::string(set);
    }
    return std::string(set);
}

}  // namespace tallowmere
