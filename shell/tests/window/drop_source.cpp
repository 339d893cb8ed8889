// Test tool: a small window at the screen's top-left corner that can be dragged from, offering
// the address named on its command line as a file manager or a browser offers a file or a link.
// It says on standard output when a drag from it has begun and when it has ended.
#include <gtk/gtk.h>

#include <cstdio>

namespace {

void give_address(GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint kind, guint, gpointer address) {
    auto* text = static_cast<gchar*>(address);
    if (kind == 0) {
        gchar* uris[] = {text, nullptr};
        gtk_selection_data_set_uris(data, uris);
    } else {
        gtk_selection_data_set_text(data, text, -1);
    }
}

void say(const char* what) {
    std::printf("%s\n", what);
    std::fflush(stdout);
}

void drag_began(GtkWidget*, GdkDragContext*, gpointer) { say("drag began"); }
void drag_ended(GtkWidget*, GdkDragContext*, gpointer) { say("drag ended"); }

}  // namespace

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    if (argc != 2) return 2;
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "drop source");
    gtk_window_set_default_size(GTK_WINDOW(window), 120, 80);
    gtk_window_move(GTK_WINDOW(window), 0, 0);
    GtkWidget* area = gtk_event_box_new();
    gtk_container_add(GTK_CONTAINER(window), area);
    GtkTargetEntry offers[] = {{const_cast<gchar*>("text/uri-list"), 0, 0}, {const_cast<gchar*>("text/plain"), 0, 1}};
    gtk_drag_source_set(area, GDK_BUTTON1_MASK, offers, 2,
                        static_cast<GdkDragAction>(GDK_ACTION_COPY | GDK_ACTION_LINK | GDK_ACTION_MOVE));
    g_signal_connect(area, "drag-data-get", G_CALLBACK(give_address), argv[1]);
    g_signal_connect(area, "drag-begin", G_CALLBACK(drag_began), nullptr);
    g_signal_connect(area, "drag-end", G_CALLBACK(drag_ended), nullptr);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
