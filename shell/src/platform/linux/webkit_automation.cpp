// Lets WebKitWebDriver drive the shell's own webview; linked into the test build alone.
#include "platform/automation.hpp"
#include "platform/linux/webkit_parts.hpp"

namespace tallowmere::platform {
namespace {

WebKitWebView* hand_over_view(WebKitAutomationSession*, gpointer view) { return WEBKIT_WEB_VIEW(view); }

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer view) {
    WebKitApplicationInfo* info = webkit_application_info_new();
    webkit_application_info_set_name(info, "Tallowmere");
    webkit_automation_session_set_application_info(session, info);
    webkit_application_info_unref(info);
    g_signal_connect(session, "create-web-view", G_CALLBACK(hand_over_view), view);
}

class WebDriverExtension final : public WebViewExtension {
public:
    [[nodiscard]] bool drives_view() const override { return true; }
    void attach(NativeWebView& native) override {
        webkit_web_context_set_automation_allowed(native.context, TRUE);
        // The page's console goes to standard output, so that tests can wait for what WebKit
        // itself refuses (a local file, a restricted port) as they wait for the shell's refusals.
        webkit_settings_set_enable_write_console_messages_to_stdout(webkit_web_view_get_settings(native.view), TRUE);
        g_signal_connect(native.context, "automation-started", G_CALLBACK(on_automation_started), native.view);
    }
};

}  // namespace

std::shared_ptr<WebViewExtension> webdriver_extension() { return std::make_shared<WebDriverExtension>(); }

}  // namespace tallowmere::platform
