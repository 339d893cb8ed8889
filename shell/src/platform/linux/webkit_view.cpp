// The window's webview: no new windows, no permissions, the local origin's root as its page.
#include <cstdio>
#include <string>

#include "platform/linux/webkit_parts.hpp"
#include "platform/local_origin.hpp"

namespace tallowmere::platform::linux_backend {
namespace {

GtkWidget* refuse_new_window(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

gboolean deny_permission(WebKitWebView*, WebKitPermissionRequest* request, gpointer) {
    webkit_permission_request_deny(request);
    return TRUE;
}

void report_crash(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer) {
    std::fprintf(stderr, "webview: the web process ended (%s)\n",
                 reason == WEBKIT_WEB_PROCESS_CRASHED ? "crashed" : "ran out of memory");
}

}  // namespace

WebKitWebView* create_web_view(WebKitWebContext* context, WebKitUserContentManager* content,
                               bool controlled_by_automation) {
    auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context,
                                              "user-content-manager", content,
                                              "is-controlled-by-automation",
                                              controlled_by_automation ? TRUE : FALSE, nullptr));
    WebKitSettings* settings = webkit_web_view_get_settings(view);
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
    webkit_settings_set_enable_developer_extras(settings, FALSE);

    g_signal_connect(view, "create", G_CALLBACK(refuse_new_window), nullptr);
    g_signal_connect(view, "permission-request", G_CALLBACK(deny_permission), nullptr);
    g_signal_connect(view, "web-process-terminated", G_CALLBACK(report_crash), nullptr);
    return view;
}

}  // namespace tallowmere::platform::linux_backend
