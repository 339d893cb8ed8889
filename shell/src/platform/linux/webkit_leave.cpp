// Closing the window lets the page go first, as leaving it in a browser does. The page keeps
// some writes waiting (typing, a streaming reply) and writes them when it is hidden or left;
// tearing the view down at once would end it before they are stored.
//
// The page is sent to an empty document: its hide handlers run before that document commits.
// Their writes travel from the page's process to WebKit's network process, which keeps local
// storage; the view then asks that process for its local-storage records, an answer that comes
// after what it has taken in.
#include <utility>

#include "platform/linux/webkit_parts.hpp"

namespace tallowmere::platform::linux_backend {
namespace {

void on_storage_answered(GObject* manager, GAsyncResult* result, gpointer data) {
    GError* error = nullptr;
    GList* records = webkit_website_data_manager_fetch_finish(WEBKIT_WEBSITE_DATA_MANAGER(manager), result, &error);
    g_list_free_full(records, reinterpret_cast<GDestroyNotify>(webkit_website_data_unref));
    const bool cancelled = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
    if (error != nullptr) g_error_free(error);
    // Cancelled: the leaving ended without this answer, or the view is gone.
    if (!cancelled) finish_leaving(WEBKIT_WEB_VIEW(data));
}

void ask_storage(WebKitWebView* view) {
    auto& state = view_state(view);
    if (!state.left || state.pending != nullptr) return;
    state.pending = g_cancellable_new();
    webkit_website_data_manager_fetch(webkit_web_view_get_website_data_manager(view), WEBKIT_WEBSITE_DATA_LOCAL_STORAGE,
                                      state.pending, on_storage_answered, view);
}

void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
    if (!view_state(view).leaving) return;
    if ((event == WEBKIT_LOAD_COMMITTED || event == WEBKIT_LOAD_FINISHED) &&
        is_left_page(webkit_web_view_get_uri(view)))
        ask_storage(view);
}

gboolean on_load_failed(WebKitWebView* view, WebKitLoadEvent, gchar* uri, GError*, gpointer) {
    // A load the leaving cut short fails too; only the empty page's own failure ends the wait.
    if (view_state(view).leaving && is_left_page(uri)) ask_storage(view);
    return FALSE;
}

}  // namespace

void let_page_leave(WebKitWebView* view, std::function<void()> done) {
    auto& state = view_state(view);
    if (state.leaving) return;
    state.leaving = true;
    state.left = std::move(done);
    // A chooser still open is cancelled: the page is told, and nothing of it keeps the window.
    close_file_chooser(view);
    if (state.process_gone || webkit_web_view_get_uri(view) == nullptr) return finish_leaving(view);
    g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
    g_signal_connect(view, "load-failed", G_CALLBACK(on_load_failed), nullptr);
    webkit_web_view_load_uri(view, kLeftPage);
}

void finish_leaving(WebKitWebView* view) {
    auto& state = view_state(view);
    if (state.pending != nullptr) {
        g_cancellable_cancel(state.pending);
        g_clear_object(&state.pending);
    }
    if (auto done = std::exchange(state.left, nullptr); done) done();
}

}  // namespace tallowmere::platform::linux_backend
