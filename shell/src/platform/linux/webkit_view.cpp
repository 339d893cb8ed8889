// The window's webview: no new windows, no permissions, the local origin's root as its page.
#include <optional>
#include <string>

#include "platform/linux/webkit_parts.hpp"
#include "platform/navigation_policy.hpp"

namespace tallowmere::platform::linux_backend {
namespace {

GtkWidget* refuse_new_window(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

// The view asks to be closed (a WebDriver session ends): its window closes as the user closes it.
void close_window(WebKitWebView* view, gpointer) {
    if (GtkWidget* window = gtk_widget_get_toplevel(GTK_WIDGET(view)); GTK_IS_WINDOW(window))
        gtk_window_close(GTK_WINDOW(window));
}

gboolean deny_permission(WebKitWebView*, WebKitPermissionRequest* request, gpointer) {
    webkit_permission_request_deny(request);
    return TRUE;
}

constexpr const char* kStateKey = "tallowmere-view-state";

// Every way a page can be left (links, diagram links, script, form posts, drops, redirects) asks
// here first; the window stays on the application whatever the page or a drop asks for.
gboolean decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
    const auto& state = view_state(view);
    const auto& assets = *state.assets;
    // A closing window sends its page to the empty document, so that the page's hide handlers run.
    const auto leaving_to = [&](const char* u) { return state.leaving && is_left_page(u); };
    const char* uri = nullptr;
    bool allowed = false;
    switch (type) {
        case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION: {
            WebKitNavigationAction* action =
                webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
            uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
            allowed = uri != nullptr && (may_navigate_to(uri) || leaving_to(uri));
            break;
        }
        case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
            break;  // the window opens no other
        case WEBKIT_POLICY_DECISION_TYPE_RESPONSE: {
            auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
            uri = webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(response));
            allowed = webkit_response_policy_decision_is_main_frame_main_resource(response) == FALSE
                          ? uri != nullptr && may_navigate_to(uri)
                          : uri != nullptr && (may_show_as_page(uri, assets) || leaving_to(uri));
            break;
        }
        default:
            break;
    }
    if (allowed) return FALSE;  // WebKit's own handling goes on
    g_debug("webview: refused to leave the application for %s", uri != nullptr ? uri : "(no address)");
    webkit_policy_decision_ignore(decision);
    return TRUE;
}

// What a menu item does, and with the address of which part of what was clicked.
enum class MenuTarget { Link, Image, Media };
struct MenuUse {
    MenuAction action;
    MenuTarget target;
};

std::optional<MenuUse> menu_use(WebKitContextMenuAction action) {
    switch (action) {
        case WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK:
            return MenuUse{MenuAction::Open, MenuTarget::Link};
        case WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK_IN_NEW_WINDOW:
        case WEBKIT_CONTEXT_MENU_ACTION_OPEN_FRAME_IN_NEW_WINDOW:
            return MenuUse{MenuAction::OpenInNewWindow, MenuTarget::Link};
        case WEBKIT_CONTEXT_MENU_ACTION_OPEN_IMAGE_IN_NEW_WINDOW:
            return MenuUse{MenuAction::OpenInNewWindow, MenuTarget::Image};
        case WEBKIT_CONTEXT_MENU_ACTION_OPEN_VIDEO_IN_NEW_WINDOW:
        case WEBKIT_CONTEXT_MENU_ACTION_OPEN_AUDIO_IN_NEW_WINDOW:
            return MenuUse{MenuAction::OpenInNewWindow, MenuTarget::Media};
        case WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_LINK_TO_DISK:
            return MenuUse{MenuAction::Download, MenuTarget::Link};
        case WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_IMAGE_TO_DISK:
            return MenuUse{MenuAction::Download, MenuTarget::Image};
        case WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_VIDEO_TO_DISK:
        case WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_AUDIO_TO_DISK:
            return MenuUse{MenuAction::Download, MenuTarget::Media};
        default:
            return std::nullopt;
    }
}

const char* address_of(MenuTarget target, WebKitHitTestResult* hit) {
    const char* uri = nullptr;
    switch (target) {
        case MenuTarget::Link:
            uri = webkit_hit_test_result_context_is_link(hit) ? webkit_hit_test_result_get_link_uri(hit) : nullptr;
            break;
        case MenuTarget::Image:
            uri = webkit_hit_test_result_context_is_image(hit) ? webkit_hit_test_result_get_image_uri(hit) : nullptr;
            break;
        case MenuTarget::Media:
            uri = webkit_hit_test_result_context_is_media(hit) ? webkit_hit_test_result_get_media_uri(hit) : nullptr;
            break;
    }
    return uri != nullptr ? uri : "";
}

// The menu offers only what the window itself would do: "Open Link" to an address the window
// refuses would do nothing, and "Save Image As" or "Download Link" would fetch from anywhere.
gboolean trim_context_menu(WebKitWebView* view, WebKitContextMenu* menu, GdkEvent*, WebKitHitTestResult* hit,
                           gpointer) {
    const auto& assets = *view_state(view).assets;
    GList* items = g_list_copy(webkit_context_menu_get_items(menu));
    for (GList* i = items; i != nullptr; i = i->next) {
        auto* item = WEBKIT_CONTEXT_MENU_ITEM(i->data);
        const auto use = menu_use(webkit_context_menu_item_get_stock_action(item));
        if (use && !may_offer_menu_action(use->action, address_of(use->target, hit), assets))
            webkit_context_menu_remove(menu, item);
    }
    g_list_free(items);
    return FALSE;  // the menu shows, if anything is left in it
}

}  // namespace

ViewState::~ViewState() {
    if (pending != nullptr) {
        g_cancellable_cancel(pending);
        g_object_unref(pending);
    }
    // An unanswered request cancels itself when it goes.
    if (chooser_request != nullptr) g_object_unref(chooser_request);
    if (chooser != nullptr) {
        gtk_native_dialog_destroy(GTK_NATIVE_DIALOG(chooser));
        g_object_unref(chooser);
    }
}

ViewState& view_state(WebKitWebView* view) {
    return *static_cast<ViewState*>(g_object_get_data(G_OBJECT(view), kStateKey));
}

WebKitWebView* create_web_view(WebKitWebContext* context, WebKitUserContentManager* content,
                               const WindowSettings& window, bool controlled_by_automation,
                               const EmbeddedAssetSet& assets) {
    auto* view =
        WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager", content,
                                     "is-controlled-by-automation", controlled_by_automation ? TRUE : FALSE, nullptr));
    WebKitSettings* settings = webkit_web_view_get_settings(view);
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
    webkit_settings_set_enable_developer_extras(settings, FALSE);

    // With drops on, a dropped file or link reaches the page as a drag carrying its text, and
    // nothing dropped is opened. With drops off the view takes none.
    if (window.drag_drop_enabled)
        take_drops_as_text(view);
    else
        gtk_drag_dest_unset(GTK_WIDGET(view));

    auto* state = new ViewState;
    state->assets = &assets;
    g_object_set_data_full(G_OBJECT(view), kStateKey, state, [](gpointer p) { delete static_cast<ViewState*>(p); });

    g_signal_connect(view, "create", G_CALLBACK(refuse_new_window), nullptr);
    g_signal_connect(view, "close", G_CALLBACK(close_window), nullptr);
    g_signal_connect(view, "decide-policy", G_CALLBACK(decide_policy), nullptr);
    g_signal_connect(view, "context-menu", G_CALLBACK(trim_context_menu), nullptr);
    g_signal_connect(view, "permission-request", G_CALLBACK(deny_permission), nullptr);
    choose_files_beside_the_window(view);
    recover_from_crashes(view);
    return view;
}

}  // namespace tallowmere::platform::linux_backend
