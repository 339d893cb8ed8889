// The file chooser a page opens (Import). WebKit's own is modal, and a modal dialog holds GTK's
// grab, which drops the window manager's close of the window for as long as it is open. This one
// is not modal: the window hears its close, closes the chooser and then itself. The page takes no
// input while the chooser is open, as under a modal one.
#include <utility>
#include <vector>

#include "platform/linux/webkit_parts.hpp"

namespace tallowmere::platform::linux_backend {
namespace {

// Gives the page its input back; the request has been answered.
void release_chooser(WebKitWebView* view) {
    auto& state = view_state(view);
    if (state.chooser == nullptr) return;
    GtkFileChooserNative* chooser = std::exchange(state.chooser, nullptr);
    g_signal_handlers_disconnect_by_data(chooser, view);
    gtk_native_dialog_destroy(GTK_NATIVE_DIALOG(chooser));
    g_object_unref(chooser);
    gtk_widget_set_sensitive(GTK_WIDGET(view), TRUE);
    gtk_widget_grab_focus(GTK_WIDGET(view));
}

void on_response(GtkNativeDialog* dialog, gint response, gpointer data) {
    auto* view = WEBKIT_WEB_VIEW(data);
    WebKitFileChooserRequest* request = std::exchange(view_state(view).chooser_request, nullptr);
    if (request != nullptr) {
        GSList* names =
            response == GTK_RESPONSE_ACCEPT ? gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(dialog)) : nullptr;
        if (names != nullptr) {
            std::vector<const gchar*> files;
            for (GSList* n = names; n != nullptr; n = n->next) files.push_back(static_cast<const gchar*>(n->data));
            files.push_back(nullptr);
            webkit_file_chooser_request_select_files(request, files.data());
            g_slist_free_full(names, g_free);
        } else {
            webkit_file_chooser_request_cancel(request);
        }
        g_object_unref(request);
    }
    release_chooser(view);
}

gboolean run_file_chooser(WebKitWebView* view, WebKitFileChooserRequest* request, gpointer) {
    auto& state = view_state(view);
    // One at a time, and none for a page that is being let go.
    if (state.chooser != nullptr || state.leaving) {
        webkit_file_chooser_request_cancel(request);
        return TRUE;
    }
    GtkWidget* toplevel = gtk_widget_get_toplevel(GTK_WIDGET(view));
    const bool multiple = webkit_file_chooser_request_get_select_multiple(request) != FALSE;
    GtkFileChooserNative* chooser = gtk_file_chooser_native_new(
        multiple ? "Select Files" : "Select File", GTK_IS_WINDOW(toplevel) ? GTK_WINDOW(toplevel) : nullptr,
        GTK_FILE_CHOOSER_ACTION_OPEN, nullptr, nullptr);
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser), FALSE);
    gtk_file_chooser_set_select_multiple(GTK_FILE_CHOOSER(chooser), multiple ? TRUE : FALSE);
    if (GtkFileFilter* filter = webkit_file_chooser_request_get_mime_types_filter(request); filter != nullptr) {
        gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(chooser), filter);
        gtk_file_chooser_set_filter(GTK_FILE_CHOOSER(chooser), filter);
    }
    if (const gchar* const* chosen = webkit_file_chooser_request_get_selected_files(request);
        chosen != nullptr && chosen[0] != nullptr)
        gtk_file_chooser_select_filename(GTK_FILE_CHOOSER(chooser), chosen[0]);

    state.chooser = chooser;
    state.chooser_request = WEBKIT_FILE_CHOOSER_REQUEST(g_object_ref(request));
    gtk_widget_set_sensitive(GTK_WIDGET(view), FALSE);
    g_signal_connect(chooser, "response", G_CALLBACK(on_response), view);
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
    return TRUE;
}

}  // namespace

void choose_files_beside_the_window(WebKitWebView* view) {
    g_signal_connect(view, "run-file-chooser", G_CALLBACK(run_file_chooser), nullptr);
}

void close_file_chooser(WebKitWebView* view) {
    if (WebKitFileChooserRequest* request = std::exchange(view_state(view).chooser_request, nullptr)) {
        webkit_file_chooser_request_cancel(request);
        g_object_unref(request);
    }
    release_chooser(view);
}

}  // namespace tallowmere::platform::linux_backend
