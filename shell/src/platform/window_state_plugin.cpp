// Keeps a record of each window's geometry, restores it when the window is created and
// writes it to the window-state file shortly after every change and when the window closes.
#include <algorithm>
#include <chrono>
#include <iostream>
#include <set>
#include <string>

#include "platform/command_sets.hpp"
#include "platform/window_state_file.hpp"

namespace tallowmere::platform {
namespace {

constexpr auto kSaveDelay = std::chrono::milliseconds(400);

bool listed(const std::vector<std::string>& labels, std::string_view label) {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

class WindowStatePlugin final : public Plugin {
public:
    explicit WindowStatePlugin(WindowStateSettings settings) : settings_(std::move(settings)) {
        if (settings_.filename.empty()) settings_.filename = std::string(kDefaultWindowStateFile);
    }

    [[nodiscard]] std::string_view name() const override { return "window-state"; }

    Status initialise(ShellHost& host) override {
        host_ = &host;
        file_ = host.config_dir() / settings_.filename;
        auto loaded = read_window_state_file(file_);
        if (loaded) {
            states_ = std::move(loaded).value();
        } else {
            std::cerr << "window-state: ignoring the saved window state (" << loaded.error().message
                      << "); starting with defaults\n";
        }
        return ok();
    }

    void window_created(Window& window) override {
        const auto label = std::string(window.label());
        closed_.erase(label);
        if (listed(settings_.denylist, label)) return;
        const auto found = states_.find(label);
        if (found == states_.end() || listed(settings_.skip_initial_state, label)) {
            record(window);
            return;
        }
        restore(window, found->second);
    }

    void window_event(Window& window, WindowEvent event) override {
        if (listed(settings_.denylist, window.label())) return;
        const auto label = std::string(window.label());
        // Once closed, a window stays on screen no more: what it reports while its page leaves
        // (hidden, at the place it was created) is not where the user left it.
        if (closed_.contains(label)) return;
        record(window);
        if (event == WindowEvent::CloseRequested) {
            closed_.insert(label);
            save();
        } else if (host_ != nullptr) {
            host_->defer("window-state", kSaveDelay, [this] { save(); });
        }
    }

private:
    [[nodiscard]] bool has(std::uint32_t flag) const { return (settings_.flags & flag) != 0; }

    void restore(Window& window, const WindowState& s) {
        if (has(kStateDecorations)) window.set_decorated(s.decorated);
        if (has(kStateSize) && s.width > 0 && s.height > 0) window.set_inner_size(s.width, s.height);
        if (has(kStatePosition)) {
            const auto geometry = window.geometry();
            const auto w = has(kStateSize) && s.width > 0 ? s.width : geometry.width;
            const auto h = has(kStateSize) && s.height > 0 ? s.height : geometry.height;
            // A position on a monitor that is gone would put the window out of reach.
            if (window.is_on_screen(s.x, s.y, w, h)) window.set_position(s.x, s.y);
        }
        if (has(kStateMaximized) && s.maximized) window.set_maximized(true);
        if (has(kStateFullscreen) && s.fullscreen) window.set_fullscreen(true);
        // The window is configured visible; a saved "hidden" must not make it unreachable.
        if (has(kStateVisible) && s.visible) window.set_visible(true);
        const auto label = std::string(window.label());
        states_[label] = s;
        settled_[label] = s;
    }

    void record(Window& window) {
        const auto g = window.geometry();
        const auto label = std::string(window.label());
        auto [it, fresh] = states_.try_emplace(label);
        WindowState& s = it->second;
        if (fresh) {
            s.width = g.width;
            s.height = g.height;
            s.x = s.prev_x = g.x;
            s.y = s.prev_y = g.y;
            settled_[label] = s;
        }
        const bool normal = !g.maximized && !g.fullscreen;
        const bool was_normal = !s.maximized && !s.fullscreen;
        if (normal) {
            if (has(kStateSize)) {
                s.width = g.width;
                s.height = g.height;
            }
            if (has(kStatePosition) && (g.x != s.x || g.y != s.y)) {
                s.prev_x = s.x;
                s.prev_y = s.y;
                s.x = g.x;
                s.y = g.y;
            }
        } else if (was_normal) {
            // Maximizing may move and resize the window before it reports the new state:
            // the geometry to come back to is the one from before that burst of changes.
            const auto& before = settled_[label];
            if (has(kStateSize)) {
                s.width = before.width;
                s.height = before.height;
            }
            if (has(kStatePosition)) {
                s.x = before.x;
                s.y = before.y;
            }
        }
        if (has(kStateMaximized)) s.maximized = g.maximized;
        if (has(kStateFullscreen)) s.fullscreen = g.fullscreen;
        if (has(kStateDecorations)) s.decorated = g.decorated;
        // A closing window is told before it goes from the screen, so this is what was on it.
        if (has(kStateVisible)) s.visible = g.visible;
    }

    void save() {
        settled_ = states_;
        auto written = write_window_state_file(file_, states_);
        if (!written) std::cerr << "window-state: " << written.error().message << '\n';
    }

    WindowStateSettings settings_;
    ShellHost* host_ = nullptr;
    std::filesystem::path file_;
    WindowStateMap states_;
    WindowStateMap settled_;  // as last written: the geometry before the latest burst of changes
    std::set<std::string, std::less<>> closed_;
};

}  // namespace

PluginPtr make_window_state_plugin(WindowStateSettings settings) {
    return std::make_unique<WindowStatePlugin>(std::move(settings));
}

}  // namespace tallowmere::platform
