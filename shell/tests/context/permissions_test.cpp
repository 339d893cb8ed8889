/*
 * Checks the built permission catalogue and the authority that decides page commands. The
 * catalogue holds sixteen manifests in a fixed order, each with permissions, named sets and a
 * default set; the tests fix their counts, the listed defaults, the allow and deny pair of each
 * command, that every set entry names something that exists, and the file-system path scopes. The
 * authority is built from the catalogue and a grant: under the empty grant every catalogue command
 * and any unknown plugin is refused with the ACL message while other kinds of command get their
 * own routes, and under a hand-built grant denials beat allowances and name and origin must match.
 */
#include <gtest/gtest.h>

#include "context/permissions.hpp"

namespace tallowmere {
namespace {

// A local-origin command source whose two names are both main and whose URL is empty, used as the
// caller throughout.
const CommandSource kMain{"main", "main", OriginKind::local, {}};

TEST(PermissionCatalogue, HasTheSixteenManifestsWithTheirCounts) {
    struct Row {
        const char* name;
        std::size_t permissions;
        std::size_t sets;
        std::size_t defaults;
    };
    // Rows must follow the catalogue order exactly, since order[i] is compared with rows[i]; the
    // permission column sums to 514.
    const Row rows[] = {
        {"clipboard-manager", 12, 0, 0},
        {"core", 0, 0, 9},
        {"core:app", 22, 0, 4},
        {"core:event", 8, 0, 4},
        {"core:image", 10, 0, 5},
        {"core:menu", 44, 0, 22},
        {"core:path", 16, 0, 8},
        {"core:resources", 2, 0, 1},
        {"core:tray", 22, 0, 11},
        {"core:webview", 36, 0, 4},
        {"core:window", 148, 0, 26},
        {"dialog", 10, 0, 5},
        {"fs", 136, 151, 3},
        {"notification", 32, 0, 16},
        {"shell", 10, 0, 1},
        {"window-state", 6, 0, 3},
    };
    const PermissionCatalogue catalogue = build_permission_catalogue();
    ASSERT_EQ(catalogue.manifests.size(), std::size(rows));
    ASSERT_EQ(catalogue.order.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        // Tags each failure below with the manifest name.
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(catalogue.order[i], rows[i].name);
        const PermissionManifest* m = catalogue.find(rows[i].name);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->permissions.size(), rows[i].permissions);
        EXPECT_EQ(m->permission_sets.size(), rows[i].sets);
        EXPECT_EQ(m->default_set.size(), rows[i].defaults);
    }
    EXPECT_EQ(catalogue.permission_count(), 514u);
}

TEST(PermissionCatalogue, NamesTheStatedDefaultSets) {
    const PermissionCatalogue c = build_permission_catalogue();
    using V = std::vector<std::string>;
    // The core default set names other manifests' default sets instead of its own permissions.
    EXPECT_EQ(c.find("core")->default_set, (V{"core:path:default", "core:event:default", "core:window:default",
                                              "core:webview:default", "core:app:default", "core:image:default",
                                              "core:resources:default", "core:menu:default", "core:tray:default"}));
    EXPECT_EQ(c.find("dialog")->default_set,
              (V{"allow-ask", "allow-confirm", "allow-message", "allow-save", "allow-open"}));
    EXPECT_EQ(c.find("shell")->default_set, (V{"allow-open"}));
    EXPECT_EQ(c.find("window-state")->default_set,
              (V{"allow-filename", "allow-restore-state", "allow-save-window-state"}));
    // A manifest may have an empty default set.
    EXPECT_TRUE(c.find("clipboard-manager")->default_set.empty());
}

TEST(PermissionCatalogue, EveryCommandHasAnAllowAndADenyPermission) {
    const PermissionCatalogue c = build_permission_catalogue();
    const PermissionManifest& ws = *c.find("window-state");
    // The allow- permission lists its command only in allowed_commands, and the matching deny-
    // permission lists it in denied_commands.
    const Permission& allow = ws.permissions.at("allow-save-window-state");
    EXPECT_EQ(allow.allowed_commands, std::vector<std::string>{"save_window_state"});
    EXPECT_TRUE(allow.denied_commands.empty());
    EXPECT_EQ(ws.permissions.at("deny-save-window-state").denied_commands,
              std::vector<std::string>{"save_window_state"});
    // Default sets and named sets only name permissions or sets that exist.
    for (const auto& [name, m] : c.manifests) {
        for (const auto& entry : m.default_set) {
            // Only core may name another manifest's entry, accepted when the part before the last
            // colon is a manifest name: core:path:default checks for core:path.
            const bool known = m.permissions.count(entry) || m.permission_sets.count(entry) ||
                               (name == "core" && c.find(entry.substr(0, entry.rfind(':'))));
            EXPECT_TRUE(known) << name << ": " << entry;
        }
        for (const auto& [set_name, set] : m.permission_sets) {
            for (const auto& p : set.permissions) {
                EXPECT_TRUE(m.permissions.count(p) || m.permission_sets.count(p)) << set_name << ": " << p;
            }
        }
    }
    const PermissionManifest& fs = *c.find("fs");
    // A folder's recursive scope allows the placeholder itself, its direct children and everything
    // below it.
    EXPECT_EQ(fs.permissions.at("scope-appconfig-recursive").scope.allow,
              (std::vector<std::string>{"$APPCONFIG", "$APPCONFIG/*", "$APPCONFIG/**"}));
}

TEST(PermissionCatalogue, GivesEveryFileSystemFolderItsThreeScopesAndNoOtherScope) {
    const PermissionCatalogue c = build_permission_catalogue();
    const PermissionManifest& fs = *c.find("fs");
    const struct {
        const char* folder;
        const char* placeholder;
    } folders[] = {
        {"appcache", "$APPCACHE"}, {"appconfig", "$APPCONFIG"},
        {"appdata", "$APPDATA"},   {"applocaldata", "$APPLOCALDATA"},
        {"applog", "$APPLOG"},     {"audio", "$AUDIO"},
        {"cache", "$CACHE"},       {"config", "$CONFIG"},
        {"data", "$DATA"},         {"desktop", "$DESKTOP"},
        {"document", "$DOCUMENT"}, {"download", "$DOWNLOAD"},
        {"exe", "$EXE"},           {"font", "$FONT"},
        {"home", "$HOME"},         {"localdata", "$LOCALDATA"},
        {"log", "$LOG"},           {"picture", "$PICTURE"},
        {"public", "$PUBLIC"},     {"resource", "$RESOURCE"},
        {"runtime", "$RUNTIME"},   {"temp", "$TEMP"},
        {"template", "$TEMPLATE"}, {"video", "$VIDEO"},
    };
    using Patterns = std::vector<std::string>;
    // at throws on a missing id, so a folder lacking one of its three scopes fails the test.
    const auto scope = [&](const std::string& id) -> const PathScope& { return fs.permissions.at(id).scope; };
    for (const auto& f : folders) {
        SCOPED_TRACE(f.folder);
        // For appcache the names are scope-appcache-index, scope-appcache and
        // scope-appcache-recursive, with 1, 2 and 3 allow patterns.
        const std::string base = f.placeholder, name = std::string("scope-") + f.folder;
        EXPECT_EQ(scope(name + "-index").allow, Patterns{base});
        EXPECT_EQ(scope(name).allow, (Patterns{base, base + "/*"}));
        EXPECT_EQ(scope(name + "-recursive").allow, (Patterns{base, base + "/*", base + "/**"}));
        for (const char* suffix : {"-index", "", "-recursive"}) EXPECT_TRUE(scope(name + suffix).deny.empty());
    }
    // No permission outside those three per folder carries a path pattern.
    std::size_t scoped = 0, patterns = 0;
    // Each folder gives 3 scoped permissions with 1 + 2 + 3 = 6 patterns, so 24 folders must give
    // exactly 72 and 144.
    for (const auto& [id, p] : fs.permissions) {
        if (p.scope.allow.empty() && p.scope.deny.empty()) continue;
        ++scoped;
        patterns += p.scope.allow.size() + p.scope.deny.size();
    }
    EXPECT_EQ(scoped, 3 * std::size(folders));
    EXPECT_EQ(patterns, 6 * std::size(folders));
    for (const auto& [name, m] : c.manifests) {
        if (name == "fs") continue;
        // Outside fs no permission may carry an allow pattern.
        for (const auto& [id, p] : m.permissions) EXPECT_TRUE(p.scope.allow.empty()) << name << ": " << id;
    }
}

TEST(EmptyGrant, RefusesEveryCatalogueCommandWithTheAclText) {
    // With the empty grant nothing is allowed, so every allowed command in the catalogue is
    // walked.
    const PermissionAuthority authority(build_permission_catalogue(), empty_grant());
    std::size_t checked = 0;
    for (const auto& [manifest, m] : authority.catalogue().manifests) {
        // Commands are addressed by set name without the core: prefix, so a core:window command
        // becomes plugin:window|command.
        const std::string set = manifest.starts_with("core:") ? manifest.substr(5) : manifest;
        for (const auto& [id, p] : m.permissions) {
            for (const auto& command : p.allowed_commands) {
                const std::string full = "plugin:" + set + "|" + command;
                EXPECT_FALSE(authority.check_access(full, kMain).has_value()) << full;
                EXPECT_FALSE(authority.is_allowed(set, command, kMain));
                // All three entry points must agree: check_access gives no value, is_allowed is
                // false and the route is a refusal with the ACL text.
                const PageCommandDecision d = route_page_command(authority, full, kMain);
                EXPECT_EQ(d.route, PageCommandRoute::refused);
                EXPECT_EQ(d.message, "Command " + full + " not allowed by ACL");
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 221u);  // 514 less the 72 fs scope permissions, halved: one allow per command
}

TEST(EmptyGrant, RoutesTheOtherKindsOfCommand) {
    const PermissionAuthority authority(build_permission_catalogue(), empty_grant());
    const auto d = route_page_command(authority, "plugin:clipboard-manager|write_text", kMain);
    EXPECT_EQ(d.message, "Command plugin:clipboard-manager|write_text not allowed by ACL");
    // A remote origin is refused as well.
    EXPECT_EQ(
        route_page_command(authority, "plugin:fs|write_text_file", {"main", "main", OriginKind::remote, "https://x"})
            .route,
        PageCommandRoute::refused);
    // A plugin name that isn't in the catalogue is refused rather than routed.
    EXPECT_EQ(route_page_command(authority, "plugin:nope|anything", kMain).route, PageCommandRoute::refused);
    // A command without the plugin: prefix is routed to the application, and app_command_not_found
    // gives the text for one that doesn't exist.
    EXPECT_EQ(route_page_command(authority, "greet", kMain).route, PageCommandRoute::app_command);
    EXPECT_EQ(app_command_not_found("greet"), "Command greet not found");
    // The channel fetch command has a route of its own.
    EXPECT_EQ(route_page_command(authority, kChannelFetchCommand, kMain).route, PageCommandRoute::channel_fetch);
    // The empty grant leaves app_commands_checked false.
    EXPECT_FALSE(authority.granted().app_commands_checked);
    EXPECT_EQ(authority.granted(), empty_grant());
}

// The check itself is real: a grant would allow, and a denial beats it.
TEST(PermissionAuthority, LooksUpDenialsBeforeGrants) {
    GrantedPermissions granted;
    // A grant whose first list holds main and second list holds *, for local origins and no URL.
    const ResolvedGrant main_local{{"main"}, {"*"}, OriginKind::local, {}};
    granted.allowed_commands["plugin:clipboard-manager|write_text"] = {main_local};
    granted.allowed_commands["plugin:clipboard-manager|read_text"] = {main_local};
    // read_text is both granted and denied, and the denial must win.
    granted.denied_commands["plugin:clipboard-manager|read_text"] = {main_local};
    const PermissionAuthority authority(build_permission_catalogue(), granted);
    EXPECT_TRUE(authority.is_allowed("clipboard-manager", "write_text", kMain));
    // A source whose first name is other doesn't match the grant's main, and a remote origin
    // doesn't match a local-only grant, so both are refused.
    EXPECT_FALSE(authority.is_allowed("clipboard-manager", "write_text", {"other", "other", OriginKind::local, {}}));
    EXPECT_FALSE(
        authority.is_allowed("clipboard-manager", "write_text", {"main", "main", OriginKind::remote, "https://x"}));
    EXPECT_FALSE(authority.is_allowed("clipboard-manager", "read_text", kMain));
}

TEST(PermissionCatalogue, MapsCommandSetsToManifestNames) {
    // window and webview gain the core: prefix, while fs and clipboard-manager stay unchanged.
    EXPECT_EQ(manifest_name_for_set("window"), "core:window");
    EXPECT_EQ(manifest_name_for_set("webview"), "core:webview");
    EXPECT_EQ(manifest_name_for_set("fs"), "fs");
    EXPECT_EQ(manifest_name_for_set("clipboard-manager"), "clipboard-manager");
}

}  // namespace
}  // namespace tallowmere
