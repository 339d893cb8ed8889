// What another program drops on the webview reaches the page as text only. WebKit opens a dropped
// address itself: a "javascript:" one runs inside the application's page without any navigation
// decision being asked, and one of the local origin replaces the page. Emptying a drop's address
// kinds before WebKit reads them leaves it nothing to open or run, while the page still sees the
// drag and text still goes into the field it is dropped on.
#include "platform/linux/webkit_parts.hpp"

namespace tallowmere::platform::linux_backend {
namespace {

bool is_address_kind(GdkAtom target) {
    return target == gdk_atom_intern_static_string("text/uri-list") ||
           target == gdk_atom_intern_static_string("_NETSCAPE_URL") ||
           target == gdk_atom_intern_static_string("text/x-moz-url");
}

// The data belongs to GTK's selection machinery and must not be changed, so the signal is sent
// again with an emptied copy and the original's emission ends here.
void empty_addresses(GtkWidget* widget, GdkDragContext* context, gint x, gint y, GtkSelectionData* data, guint info,
                     guint time, gpointer) {
    if (data == nullptr || !is_address_kind(gtk_selection_data_get_target(data))) return;
    if (gtk_selection_data_get_length(data) <= 0) return;  // the emptied copy
    g_signal_stop_emission_by_name(widget, "drag-data-received");
    GtkSelectionData* emptied = gtk_selection_data_copy(data);
    gtk_selection_data_set(emptied, gtk_selection_data_get_data_type(data), 8, nullptr, 0);
    g_signal_emit_by_name(widget, "drag-data-received", context, x, y, emptied, info, time);
    gtk_selection_data_free(emptied);
}

}  // namespace

void take_drops_as_text(WebKitWebView* view) {
    g_signal_connect(view, "drag-data-received", G_CALLBACK(empty_addresses), nullptr);
}

}  // namespace tallowmere::platform::linux_backend
