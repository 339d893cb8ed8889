// The page's web process can end under it (a crash, the memory limit, a kill): WebKit leaves the
// last picture on screen and takes no more input. The window loads the page again instead;
// the page's stored data lives in the storage process and is untouched.
#include <cstdio>

#include "platform/linux/webkit_parts.hpp"

namespace tallowmere::platform::linux_backend {
namespace {

// Turns the termination reason into a phrase for the stderr lines below; any value not listed
// gives "ended".
const char* reason_text(WebKitWebProcessTerminationReason reason) {
    switch (reason) {
        case WEBKIT_WEB_PROCESS_CRASHED:
            return "crashed";
        case WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT:
            return "ran out of memory";
        case WEBKIT_WEB_PROCESS_TERMINATED_BY_API:
            return "was ended";
    }
    return "ended";
}

// The notice is cleared and destroyed before anything else, so that say_it_cannot can show a fresh
// one after a later crash. Try Again resets the count, so three more crashes reload before the
// window gives up again.
void on_notice_answer(GtkDialog* dialog, gint answer, gpointer data) {
    auto* view = WEBKIT_WEB_VIEW(data);
    auto& state = view_state(view);
    state.notice = nullptr;
    gtk_widget_destroy(GTK_WIDGET(dialog));
    if (answer == GTK_RESPONSE_ACCEPT) {
        state.recovery.start_over();
        state.process_gone = false;
        webkit_web_view_reload(view);
        return;
    }
    // Anything else closes the window as the user would.
    if (GtkWidget* window = gtk_widget_get_toplevel(GTK_WIDGET(view)); GTK_IS_WINDOW(window))
        gtk_window_close(GTK_WINDOW(window));
}

// Returns early while a notice is showing, so repeated crashes never stack dialogs. The dialog is
// parented to the top-level only when that is a window, and it goes with that window.
void say_it_cannot(WebKitWebView* view) {
    auto& state = view_state(view);
    if (state.notice != nullptr) return;
    GtkWidget* window = gtk_widget_get_toplevel(GTK_WIDGET(view));
    GtkWidget* notice =
        gtk_message_dialog_new(GTK_IS_WINDOW(window) ? GTK_WINDOW(window) : nullptr, GTK_DIALOG_DESTROY_WITH_PARENT,
                               GTK_MESSAGE_ERROR, GTK_BUTTONS_NONE, "The page stopped working");
    gtk_message_dialog_format_secondary_text(
        GTK_MESSAGE_DIALOG(notice),
        "Tallowmere loaded it again %d times, and each time it stopped. Your conversations and "
        "settings are kept.",
        PageRecovery::kReloadsInARow);
    gtk_dialog_add_buttons(GTK_DIALOG(notice), "_Quit", GTK_RESPONSE_CLOSE, "_Try Again", GTK_RESPONSE_ACCEPT, nullptr);
    // Enter means Try Again.
    gtk_dialog_set_default_response(GTK_DIALOG(notice), GTK_RESPONSE_ACCEPT);
    gtk_window_set_title(GTK_WINDOW(notice), "Tallowmere: the page stopped");
    g_signal_connect(notice, "response", G_CALLBACK(on_notice_answer), view);
    state.notice = notice;
    gtk_widget_show(notice);
}

// process_gone is set first and stays set on both paths that load nothing. A closing window does
// not reload: its page can no longer run hide handlers, so the leaving wait is ended at once.
void on_process_ended(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer) {
    auto& state = view_state(view);
    state.process_gone = true;
    if (state.leaving) {
        std::fprintf(stderr, "webview: the web process %s while the window closed\n", reason_text(reason));
        finish_leaving(view);
        return;
    }
    // With reloads_ at 3 and no steady run since the last load, the fourth end gives GiveUp and
    // the page stays dead behind the notice.
    if (state.recovery.process_ended(PageRecovery::Clock::now()) == PageRecovery::Step::GiveUp) {
        std::fprintf(stderr, "webview: the web process %s again; not loading the page again\n", reason_text(reason));
        say_it_cannot(view);
        return;
    }
    std::fprintf(stderr, "webview: the web process %s; loading the page again\n", reason_text(reason));
    state.process_gone = false;
    webkit_web_view_reload(view);
}

// Only finished loads are recorded. A crash 30 s or more after this time starts the count anew.
void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
    if (event == WEBKIT_LOAD_FINISHED) view_state(view).recovery.page_loaded(PageRecovery::Clock::now());
}

}  // namespace

// Both handlers take no user data and reach their state through view_state, so the ViewState must
// be attached before either signal fires; create_web_view attaches it before calling this.
void recover_from_crashes(WebKitWebView* view) {
    g_signal_connect(view, "web-process-terminated", G_CALLBACK(on_process_ended), nullptr);
    g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
}

}  // namespace tallowmere::platform::linux_backend
