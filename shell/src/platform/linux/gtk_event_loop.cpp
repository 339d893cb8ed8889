// The GTK main loop: creates the configured windows once it runs, ends when they are closed.
#include <glib-unix.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/event_loop.hpp"
#include "platform/fatal.hpp"
#include "platform/linux/glib_timer.hpp"
#include "platform/linux/gtk_instance.hpp"
#include "platform/linux/gtk_window.hpp"
#include "platform/linux/webkit_parts.hpp"
#include "platform/local_origin.hpp"

namespace tallowmere::platform {
namespace {

using linux_backend::GtkShellWindow;

struct OpenWindow {
    std::unique_ptr<linux_backend::BridgeBinding> binding;
    std::unique_ptr<GtkShellWindow> window;
    bool open = true;
};

// How long a closing window waits for its page to write what it keeps waiting; a page that takes
// longer (hung, or busy past reason) loses it, as if it had crashed.
constexpr guint kLeavingLimitMs = 5000;

struct Loop {
    Loop(ShellApp a, RunEventHandler h, RunOptions o)
        : app(std::move(a)), handler(std::move(h)), options(std::move(o)) {}

    ShellApp app;
    RunEventHandler handler;
    RunOptions options;
    WebKitWebContext* web_context = nullptr;
    std::vector<OpenWindow> windows;
    bool leaving = false;
    std::size_t pages_left = 0;
    guint leaving_limit = 0;
    bool quitting = false;
    // A later start asked for the window before it was made.
    std::optional<std::string> show_when_created;
};

// A later start of the program asks for the window. False once the window has closed: that start
// is to wait for this program to end and then open its own.
bool show_window(Loop& loop, const std::string& activation_token) {
    if (loop.leaving || loop.quitting) return false;
    for (auto& w : loop.windows) {
        if (!w.open) continue;
        w.window->present(activation_token);
        return true;
    }
    loop.show_when_created = activation_token;
    return true;
}

void quit(Loop& loop) {
    if (loop.quitting) return;
    loop.quitting = true;
    if (loop.leaving_limit != 0) g_source_remove(loop.leaving_limit);
    loop.leaving_limit = 0;
    gtk_main_quit();
}

gboolean on_leaving_limit(gpointer data) {
    auto& loop = *static_cast<Loop*>(data);
    loop.leaving_limit = 0;
    std::fprintf(stderr, "shell: the page did not finish leaving in time; closing anyway\n");
    for (auto& w : loop.windows) linux_backend::finish_leaving(w.binding->view);
    quit(loop);
    return G_SOURCE_REMOVE;
}

// Every window is closed: each page gets its chance to write what waits, then the loop ends.
void let_pages_leave(Loop& loop) {
    if (loop.leaving) return;
    loop.leaving = true;
    loop.leaving_limit = g_timeout_add(kLeavingLimitMs, on_leaving_limit, &loop);
    for (auto& w : loop.windows) {
        linux_backend::let_page_leave(w.binding->view, [&loop] {
            if (++loop.pages_left == loop.windows.size()) quit(loop);
        });
    }
}

void on_window_event(Loop& loop, GtkShellWindow& window, WindowEvent event) {
    loop.app.notify_window_event(window, event);
    if (event != WindowEvent::CloseRequested) return;
    bool any_open = false;
    for (auto& w : loop.windows) {
        if (w.window.get() == &window) w.open = false;
        any_open = any_open || w.open;
    }
    if (!any_open) let_pages_leave(loop);
}

Status create_windows(Loop& loop) {
    auto context = linux_backend::create_web_context(loop.app.data_dir(), *loop.app.context().assets);
    if (!context) return context.error();
    loop.web_context = context.value();
    loop.windows.reserve(loop.app.context().configuration.windows.size());

    for (const auto& settings : loop.app.context().configuration.windows) {
        if (!settings.create) continue;
        OpenWindow open;
        open.binding = std::make_unique<linux_backend::BridgeBinding>();
        open.binding->router = &loop.app.router();
        open.binding->window_label = settings.label;
        open.binding->webview_label = settings.label;
        WebKitUserContentManager* content = linux_backend::create_content_manager(loop.app, open.binding.get());
        const auto& extension = loop.options.extension;
        const bool driven = extension && extension->drives_view();
        WebKitWebView* view =
            linux_backend::create_web_view(loop.web_context, content, settings, driven, *loop.app.context().assets);
        g_object_unref(content);
        open.binding->view = view;
        // Only the first window's view is given to the extension.
        if (extension && loop.windows.empty()) {
            NativeWebView native{loop.web_context, view};
            extension->attach(native);
        }

        open.window = std::make_unique<GtkShellWindow>(
            settings, GTK_WIDGET(view), [&loop](GtkShellWindow& w, WindowEvent e) { on_window_event(loop, w, e); });
        loop.app.notify_window_created(*open.window);
        open.window->show();
        gtk_widget_grab_focus(GTK_WIDGET(view));
        // A driven view's driver opens its first page.
        if (!driven) webkit_web_view_load_uri(view, local_page_address(settings.url).c_str());
        loop.windows.push_back(std::move(open));
    }
    if (loop.windows.empty()) return Error{"the configuration creates no window"};
    if (auto token = std::exchange(loop.show_when_created, std::nullopt)) show_window(loop, *token);
    return ok();
}

gboolean on_ready(gpointer data) {
    auto& loop = *static_cast<Loop*>(data);
    loop.handler(RunEvent::Ready);
    if (auto created = create_windows(loop); !created) fatal_exit("Failed to setup app: " + created.error().message);
    return G_SOURCE_REMOVE;
}

// A termination request closes the windows as the user would, so their state is saved.
gboolean on_terminate(gpointer data) {
    auto& loop = *static_cast<Loop*>(data);
    for (auto& w : loop.windows)
        if (w.open) w.window->close();
    if (loop.windows.empty()) quit(loop);
    return G_SOURCE_CONTINUE;
}

}  // namespace

void run_event_loop(ShellApp app, RunEventHandler handler, RunOptions options) {
    if (gtk_init_check(nullptr, nullptr) == FALSE)
        fatal_exit("Failed to setup app: cannot open the display (is DISPLAY or WAYLAND_DISPLAY set?)");
    linux_backend::set_default_icon(app.context().default_window_icon);

    app.schedule_with(&schedule_on_main_loop);
    auto loop = std::make_unique<Loop>(std::move(app), std::move(handler), std::move(options));
    if (loop->options.instance)
        linux_backend::answer_later_starts(
            *loop->options.instance, [&loop = *loop](const std::string& token) { return show_window(loop, token); });
    g_idle_add(on_ready, loop.get());
    g_unix_signal_add(SIGTERM, on_terminate, loop.get());
    g_unix_signal_add(SIGINT, on_terminate, loop.get());
    gtk_main();

    loop->handler(RunEvent::Exit);
    // Tear down views before the context so the web data is written out before the process ends.
    loop->windows.clear();
    if (loop->web_context != nullptr) g_object_unref(loop->web_context);
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
    // The web data is written: another start may take the profile now.
    loop->options.instance.reset();
    std::fflush(nullptr);
    std::exit(0);
}

}  // namespace tallowmere::platform
