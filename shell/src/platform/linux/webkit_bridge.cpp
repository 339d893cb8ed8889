// The page side of the command bridge: page scripts and the message channel with replies.
#include <string>

#include "platform/linux/webkit_parts.hpp"
#include "platform/local_origin.hpp"
#include "platform/page_scripts.hpp"

namespace tallowmere::platform::linux_backend {
namespace {

gboolean on_message(WebKitUserContentManager* /*manager*/, JSCValue* value, WebKitScriptMessageReply* reply,
                    gpointer data) {
    const auto& binding = *static_cast<BridgeBinding*>(data);
    auto fail = [reply](const std::string& text) {
        webkit_script_message_reply_return_error_message(reply, text.c_str());
        return TRUE;
    };
    if (!jsc_value_is_string(value)) return fail("malformed bridge message");
    GBytes* bytes = jsc_value_to_string_as_bytes(value);
    gsize size = 0;
    const auto* text = static_cast<const char*>(g_bytes_get_data(bytes, &size));
    // Refused unread: the page's end already keeps long messages back.
    if (size > page_scripts::kMaxBridgeMessageBytes) {
        g_bytes_unref(bytes);
        return fail(std::string(page_scripts::kOversizedMessage));
    }
    auto command = parse_bridge_message(std::string_view(text != nullptr ? text : "", size));
    g_bytes_unref(bytes);
    if (!command) return fail(command.error().message);

    // Only the shell's script in the top-level page of the local origin can reach the channel
    // (its own script world); the origin is the webview's page, never what the message claims.
    const char* page = webkit_web_view_get_uri(binding.view);
    command->origin = page != nullptr ? page : "";
    command->window_label = binding.window_label;
    command->webview_label = binding.webview_label;

    auto answer = binding.router->route(*command);
    if (!answer) return fail(answer.error().message);
    JSCValue* result = jsc_value_new_string(jsc_value_get_context(value), answer.value().dump().c_str());
    webkit_script_message_reply_return_value(reply, result);
    g_object_unref(result);
    return TRUE;
}

}  // namespace

WebKitUserContentManager* create_content_manager(const ShellApp& app, BridgeBinding* binding) {
    WebKitUserContentManager* content = webkit_user_content_manager_new();
    // Scripts go only into top-level pages of the local origin.
    const std::string pattern = std::string(kLocalOrigin) + "/*";
    const gchar* allow[] = {pattern.c_str(), nullptr};
    const std::string world(page_scripts::kBridgeWorld);
    const std::string channel(page_scripts::kBridgeChannel);
    webkit_user_content_manager_register_script_message_handler_with_reply(content, channel.c_str(), world.c_str());
    // First, so its listener exists before any page script sends a command.
    WebKitUserScript* channel_end =
        webkit_user_script_new_for_world(app.bridge_script().c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                         WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, world.c_str(), allow, nullptr);
    webkit_user_content_manager_add_script(content, channel_end);
    webkit_user_script_unref(channel_end);
    for (const auto& source : app.page_scripts()) {
        WebKitUserScript* script = webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                          WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr);
        webkit_user_content_manager_add_script(content, script);
        webkit_user_script_unref(script);
    }
    const std::string signal = "script-message-with-reply-received::" + channel;
    g_signal_connect(content, signal.c_str(), G_CALLBACK(on_message), binding);
    return content;
}

}  // namespace tallowmere::platform::linux_backend
