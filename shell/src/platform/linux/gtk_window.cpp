/*
 * Wraps a GTK toplevel around a given content widget and reports its changes through a single
 * EventSink. The constructor applies WindowSettings and connects three handlers. These turn
 * configure, window-state and delete events into Resized or Moved, StateChanged and
 * CloseRequested. Nothing is reported until show() records a baseline in last_, and later
 * configure events are compared with it. pending_maximize_ and pending_fullscreen_ supply maximize
 * and fullscreen state while no GdkWindow exists. close() only hides the window; the destructor
 * destroys it.
 */
#include "platform/linux/gtk_window.hpp"

#include <utility>

namespace tallowmere::platform::linux_backend {

GtkShellWindow::GtkShellWindow(const WindowSettings& s, GtkWidget* content, EventSink sink)
    : label_(s.label), window_(GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL))), sink_(std::move(sink)) {
    // Takes a reference of its own, so window_ stays valid until the destructor's unref even after
    // the widget is destroyed.
    g_object_ref_sink(window_);
    gtk_window_set_title(window_, s.title.c_str());
    // The default size matters only before the window is first shown; set_inner_size resizes a
    // window that is already shown.
    gtk_window_set_default_size(window_, s.width, s.height);
    // One call with both limits: each call replaces the hints the window had before.
    GdkGeometry hints{};
    int hint_mask = 0;
    if (s.min_width || s.min_height) {
        // A missing limit gets a neutral bound. For example, min_width 400 alone gives a minimum
        // of 400x1.
        hints.min_width = s.min_width.value_or(1);
        hints.min_height = s.min_height.value_or(1);
        hint_mask |= GDK_HINT_MIN_SIZE;
    }
    if (s.max_width || s.max_height) {
        // G_MAXINT16 (32767) serves as the open upper bound.
        hints.max_width = s.max_width.value_or(G_MAXINT16);
        hints.max_height = s.max_height.value_or(G_MAXINT16);
        hint_mask |= GDK_HINT_MAX_SIZE;
    }
    // No hints call is made when no limit is configured, so GTK's own constraints stay.
    if (hint_mask) gtk_window_set_geometry_hints(window_, nullptr, &hints, static_cast<GdkWindowHints>(hint_mask));
    gtk_window_set_resizable(window_, s.resizable ? TRUE : FALSE);
    gtk_window_set_decorated(window_, s.decorations ? TRUE : FALSE);
    gtk_window_set_deletable(window_, s.closable ? TRUE : FALSE);
    gtk_window_set_skip_taskbar_hint(window_, s.skip_taskbar ? TRUE : FALSE);
    gtk_window_set_keep_above(window_, s.always_on_top ? TRUE : FALSE);
    if (s.centred) gtk_window_set_position(window_, GTK_WIN_POS_CENTER);
    // Position is used only when both x and y are given; one alone is ignored.
    if (s.x && s.y) gtk_window_move(window_, *s.x, *s.y);
    if (s.maximized) gtk_window_maximize(window_);
    if (s.fullscreen) gtk_window_fullscreen(window_);
    gtk_container_add(GTK_CONTAINER(window_), content);

    // Each handler receives `this`. The object must therefore keep one address while the window
    // exists, and destroying the window is what stops the signals.
    g_signal_connect(window_, "configure-event", G_CALLBACK(on_configure), this);
    g_signal_connect(window_, "window-state-event", G_CALLBACK(on_state), this);
    g_signal_connect(window_, "delete-event", G_CALLBACK(on_delete), this);
}

GtkShellWindow::~GtkShellWindow() {
    // Destroy first, which removes the window and its content from GTK. Then unref drops the
    // reference taken in the constructor.
    gtk_widget_destroy(GTK_WIDGET(window_));
    g_object_unref(window_);
}

void GtkShellWindow::show() {
    gtk_widget_show_all(GTK_WIDGET(window_));
    // The baseline is recorded before shown_ is set, so the first configure event is compared with
    // the shown geometry.
    last_ = geometry();
    shown_ = true;
    // The window manager may report nothing after the show: the command sets hear it here.
    sink_(*this, WindowEvent::StateChanged);
}

void GtkShellWindow::close() {
    // The sink hears CloseRequested while the window is still visible. The window is then only
    // hidden; the event loop owns its destruction.
    sink_(*this, WindowEvent::CloseRequested);
    gtk_widget_hide(GTK_WIDGET(window_));
}

void GtkShellWindow::present(const std::string& activation_token) {
    // The token carries the time of the user's action, so the window manager lets the window in
    // front; it also ends the launcher's busy cursor.
    if (!activation_token.empty()) gtk_window_set_startup_id(window_, activation_token.c_str());
    gtk_window_present(window_);
}

WindowGeometry GtkShellWindow::geometry() const {
    WindowGeometry g;
    gint w = 0, h = 0, x = 0, y = 0;
    gtk_window_get_size(window_, &w, &h);
    gtk_window_get_position(window_, &x, &y);
    g.width = static_cast<std::uint32_t>(w);
    g.height = static_cast<std::uint32_t>(h);
    g.x = x;
    g.y = y;
    // Before the window is realized there is no GdkWindow. The last requested or reported maximize
    // and fullscreen flags answer instead.
    if (GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window_)); gdk != nullptr) {
        const auto state = gdk_window_get_state(gdk);
        g.maximized = (state & GDK_WINDOW_STATE_MAXIMIZED) != 0;
        g.fullscreen = (state & GDK_WINDOW_STATE_FULLSCREEN) != 0;
    } else {
        g.maximized = pending_maximize_;
        g.fullscreen = pending_fullscreen_;
    }
    g.visible = gtk_widget_get_visible(GTK_WIDGET(window_)) != FALSE;
    g.decorated = gtk_window_get_decorated(window_) != FALSE;
    return g;
}

// Any overlap with any monitor counts, so a rectangle that is mostly off screen still returns
// true. With no monitors the answer is false.
bool GtkShellWindow::is_on_screen(std::int32_t x, std::int32_t y, std::uint32_t width, std::uint32_t height) const {
    GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window_));
    const GdkRectangle wanted{x, y, static_cast<int>(width), static_cast<int>(height)};
    for (int i = 0, n = gdk_display_get_n_monitors(display); i < n; ++i) {
        GdkRectangle area;
        gdk_monitor_get_geometry(gdk_display_get_monitor(display, i), &area);
        if (gdk_rectangle_intersect(&wanted, &area, nullptr)) return true;
    }
    return false;
}

void GtkShellWindow::set_inner_size(std::uint32_t width, std::uint32_t height) {
    const auto w = static_cast<gint>(width), h = static_cast<gint>(height);
    gtk_window_set_default_size(window_, w, h);
    gtk_window_resize(window_, w, h);
}

void GtkShellWindow::set_position(std::int32_t x, std::int32_t y) {
    // Drops any centring request so the window keeps the moved position.
    gtk_window_set_position(window_, GTK_WIN_POS_NONE);
    gtk_window_move(window_, x, y);
}

void GtkShellWindow::set_maximized(bool maximized) {
    // The wish is recorded so geometry() can report it before the window exists. on_state later
    // overwrites it with the state the window system reports.
    pending_maximize_ = maximized;
    maximized ? gtk_window_maximize(window_) : gtk_window_unmaximize(window_);
}

void GtkShellWindow::set_decorated(bool decorated) { gtk_window_set_decorated(window_, decorated ? TRUE : FALSE); }

void GtkShellWindow::set_fullscreen(bool fullscreen) {
    pending_fullscreen_ = fullscreen;
    fullscreen ? gtk_window_fullscreen(window_) : gtk_window_unfullscreen(window_);
}

void GtkShellWindow::set_visible(bool visible) {
    visible ? gtk_widget_show(GTK_WIDGET(window_)) : gtk_widget_hide(GTK_WIDGET(window_));
}

gboolean GtkShellWindow::on_configure(GtkWidget*, GdkEventConfigure*, gpointer data) {
    auto& self = *static_cast<GtkShellWindow*>(data);
    if (!self.shown_) return FALSE;
    const auto now = self.geometry();
    // Resizing takes precedence: a configure event that both moves and resizes the window reports
    // only Resized.
    const bool moved = now.x != self.last_.x || now.y != self.last_.y;
    const bool resized = now.width != self.last_.width || now.height != self.last_.height;
    // last_ is refreshed even when nothing changed, so the next comparison starts from the current
    // geometry.
    self.last_ = now;
    if (resized)
        self.sink_(self, WindowEvent::Resized);
    else if (moved)
        self.sink_(self, WindowEvent::Moved);
    // Returning FALSE lets GTK's default handling of the event continue.
    return FALSE;
}

gboolean GtkShellWindow::on_state(GtkWidget*, GdkEventWindowState* event, gpointer data) {
    auto& self = *static_cast<GtkShellWindow*>(data);
    constexpr auto kTracked = GDK_WINDOW_STATE_MAXIMIZED | GDK_WINDOW_STATE_FULLSCREEN;
    // Changes to other state bits, such as focus or iconified, are ignored.
    if ((event->changed_mask & kTracked) == 0) return FALSE;
    // The flags are updated before show too, so geometry() on an unshown window reflects what the
    // window system reported.
    self.pending_maximize_ = (event->new_window_state & GDK_WINDOW_STATE_MAXIMIZED) != 0;
    self.pending_fullscreen_ = (event->new_window_state & GDK_WINDOW_STATE_FULLSCREEN) != 0;
    if (!self.shown_) return FALSE;
    self.last_ = self.geometry();
    self.sink_(self, WindowEvent::StateChanged);
    return FALSE;
}

gboolean GtkShellWindow::on_delete(GtkWidget*, GdkEvent*, gpointer data) {
    auto& self = *static_cast<GtkShellWindow*>(data);
    // A click on the close button takes the same close() path as a termination request from the
    // event loop.
    self.close();
    return TRUE;  // the event loop decides when the window is destroyed
}

}  // namespace tallowmere::platform::linux_backend
