#pragma once
// One top-level GTK window holding a webview, seen by command sets through `Window`.
#include <gtk/gtk.h>

#include <functional>
#include <string>

#include "context/shell_configuration.hpp"
#include "platform/window.hpp"

namespace tallowmere::platform::linux_backend {

class GtkShellWindow final : public Window {
public:
    using EventSink = std::function<void(GtkShellWindow&, WindowEvent)>;

    GtkShellWindow(const WindowSettings& settings, GtkWidget* content, EventSink sink);
    ~GtkShellWindow() override;
    GtkShellWindow(const GtkShellWindow&) = delete;
    GtkShellWindow& operator=(const GtkShellWindow&) = delete;

    void show();
    // As if the user closed it: command sets hear CloseRequested, then the window goes.
    void close();
    // Brings the window to the front (shown again if it was minimized); `activation_token` is the
    // startup notification of the start that asks, when it had one.
    void present(const std::string& activation_token);

    [[nodiscard]] std::string_view label() const override { return label_; }
    [[nodiscard]] WindowGeometry geometry() const override;
    [[nodiscard]] bool is_on_screen(std::int32_t x, std::int32_t y, std::uint32_t width,
                                    std::uint32_t height) const override;
    void set_inner_size(std::uint32_t width, std::uint32_t height) override;
    void set_position(std::int32_t x, std::int32_t y) override;
    void set_maximized(bool maximized) override;
    void set_decorated(bool decorated) override;
    void set_fullscreen(bool fullscreen) override;
    void set_visible(bool visible) override;

private:
    static gboolean on_configure(GtkWidget*, GdkEventConfigure*, gpointer self);
    static gboolean on_state(GtkWidget*, GdkEventWindowState*, gpointer self);
    static gboolean on_delete(GtkWidget*, GdkEvent*, gpointer self);

    std::string label_;
    GtkWindow* window_;
    EventSink sink_;
    WindowGeometry last_{};
    bool shown_ = false;  // events before the first show are the set-up, not the user's
    bool pending_maximize_ = false;
    bool pending_fullscreen_ = false;
};

}  // namespace tallowmere::platform::linux_backend
