/*
 * Tests CommandRouter::route against commands built by from_page, which fills in a matching invoke
 * key, the local origin and "main" labels so that each test changes one field and reads back the
 * refusal text. From the messages expected, the key is checked before anything else, the origin
 * before the command is looked up, and every "plugin:" command except the channel fetch meets the
 * ACL check before any lookup. The fixture's router uses the permissions of a freshly built
 * application context, which grants none of these commands. The last two tests cover
 * parse_bridge_message, which turns the page's JSON text into a PageCommand.
 */
#include <gtest/gtest.h>

#include "context/application_context.hpp"
#include "platform/command_router.hpp"

namespace tallowmere::platform {
namespace {

// Thirty-two hex characters, given both to the router and to every from_page command, so only a
// test that changes invoke_key sees a key mismatch.
constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

PageCommand from_page(std::string command) {
    PageCommand c;
    c.command = std::move(command);
    c.invoke_key = kKey;
    c.origin = "tallowmere://localhost/chat";
    c.window_label = "main";
    c.webview_label = "main";
    return c;
}

class CommandRouterTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so each test gets its own context and router.
    ApplicationContext context = build_application_context();
    // The router checks commands against the permissions of the context built just above.
    CommandRouter router{kKey, context.permissions};

    // Expects route to refuse the command and returns its error text; if it was answered, the
    // failure shows the answer and an empty string comes back, which cannot equal any expected
    // message. gtest evaluates the streamed message only on failure, so value() is read only when
    // an answer exists.
    std::string refusal(const PageCommand& c) {
        auto answer = router.route(c);
        EXPECT_FALSE(answer) << c.command << " was answered " << answer.value().dump();
        return answer ? std::string() : answer.error().message;
    }
};

TEST_F(CommandRouterTest, RefusesEveryCommandSetCommandWithTheAclText) {
    const char* commands[] = {
        "plugin:clipboard-manager|write_text",
        "plugin:fs|write_text_file",
        "plugin:dialog|message",
        "plugin:dialog|confirm",
        "plugin:notification|notify",
        "plugin:shell|open",
        "plugin:window-state|save_window_state",
        "plugin:window|start_dragging",
        "plugin:window|internal_toggle_maximize",
        "plugin:event|unlisten",
        "plugin:path|resolve_directory",
        "plugin:nonexistent|anything",
        "plugin:",
    };
    // Unknown sets and the bare "plugin:" get the same ACL text, so the ACL check comes before any
    // check that the command exists.
    for (const char* command : commands)
        EXPECT_EQ(refusal(from_page(command)), std::string("Command ") + command + " not allowed by ACL");
}

TEST_F(CommandRouterTest, RefusesEveryCommandOfEveryCatalogueEntry) {
    std::size_t checked = 0;
    // Builds a command from every command of every catalogue permission, with "core:" dropped from
    // the manifest name; for example "core:window" and name "x" give "plugin:window|x".
    for (const auto& [manifest, entry] : context.permissions.catalogue().manifests) {
        const std::string set = manifest.starts_with("core:") ? manifest.substr(5) : manifest;
        for (const auto& [id, permission] : entry.permissions) {
            for (const auto& name : permission.allowed_commands) {
                const auto command = "plugin:" + set + "|" + name;
                EXPECT_EQ(refusal(from_page(command)), "Command " + command + " not allowed by ACL");
                ++checked;
            }
        }
    }
    // The count keeps the test from passing on an empty or almost empty catalogue.
    EXPECT_GT(checked, 200u);
}

TEST_F(CommandRouterTest, AnswersApplicationCommandsAsNotFound) {
    // Anything without the exact, case-sensitive "plugin:" prefix skips the ACL and is looked up
    // as an application command, including the empty string and "Plugin:fs|read".
    for (const char* command : {"greet", "write_text", "", "plugin", "Plugin:fs|read"})
        EXPECT_EQ(refusal(from_page(command)), std::string("Command ") + command + " not found");
}

TEST_F(CommandRouterTest, SendsTheChannelFetchToItsHandlerWithoutTheAclCheck) {
    // The channel fetch reaches its own handler, which gives its own error instead of the ACL
    // text.
    EXPECT_EQ(refusal(from_page("plugin:__channel__|fetch")), "channel data not found");
}

TEST_F(CommandRouterTest, RejectsACommandWithoutTheRunsInvokeKey) {
    // An empty key, a key that differs in its last character, and a key that is only its first
    // half are all refused.
    for (const char* key : {"", "0123456789abcdef0123456789abcdee", "0123456789abcdef"}) {
        auto c = from_page("plugin:clipboard-manager|write_text");
        c.invoke_key = key;
        EXPECT_EQ(refusal(c), "invalid invoke key") << key;
    }
}

TEST_F(CommandRouterTest, AnswersOnlyPagesOfTheLocalOrigin) {
    // Other schemes, another host under the app scheme, an added port, about:blank and an empty
    // origin all get the origin refusal, even for a command that would otherwise be "not found".
    for (const char* origin : {"https://example.com/", "http://localhost/", "tallowmere://evil.example/",
                               "tallowmere://localhost:8080/", "about:blank", ""}) {
        auto c = from_page("greet");
        c.origin = origin;
        EXPECT_EQ(refusal(c), "commands are answered only for the local origin") << origin;
    }
}

TEST(CommandRouterGrant, LetsAGrantedCommandPassTheCheck) {
    // Starts from an empty grant and allows one command, with "main" in both label lists and the
    // local origin kind, as a from_page command has.
    GrantedPermissions grant = empty_grant();
    grant.allowed_commands["plugin:clipboard-manager|write_text"] = {
        ResolvedGrant{{"main"}, {"main"}, OriginKind::local, {}}};
    const PermissionAuthority authority(build_permission_catalogue(), grant);
    const CommandRouter router(kKey, authority);
    auto answer = router.route(from_page("plugin:clipboard-manager|write_text"));
    // A granted command is still refused, but now by the lookup that follows the ACL check.
    ASSERT_FALSE(answer);
    // Past the check; the command sets of this platform implement no commands.
    EXPECT_EQ(answer.error().message, "Command plugin:clipboard-manager|write_text not found");
}

TEST(BridgeMessage, ReadsCommandArgumentsAndKey) {
    // The "args" object is read into a map keyed by argument name, and "key" becomes invoke_key.
    auto c = parse_bridge_message(R"({"cmd":"plugin:shell|open","args":{"path":"https://x"},"key":"k"})");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->command, "plugin:shell|open");
    EXPECT_EQ(c->args.at("path"), "https://x");
    EXPECT_EQ(c->invoke_key, "k");
}

TEST(BridgeMessage, RejectsMalformedMessages) {
    // Empty text, JSON null, an array, a non-string "cmd", a missing "key", a missing "cmd" and a
    // truncated object must each give no command.
    for (const char* text : {"", "null", "[]", "{\"cmd\":1,\"key\":\"k\"}", "{\"cmd\":\"x\"}", "{\"key\":\"k\"}",
                             "{\"cmd\":\"x\",\"key\":"})
        EXPECT_FALSE(parse_bridge_message(text)) << text;
}

}  // namespace
}  // namespace tallowmere::platform
