#pragma once
// A command set: a name, an optional page script, and hooks into the shell's life.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/result.hpp"
#include "platform/window.hpp"

namespace tallowmere::platform {

// What the shell offers a command set while it runs.
class ShellHost {
public:
    virtual ~ShellHost() = default;
    // The application's folder in the user's configuration (roaming) area.
    [[nodiscard]] virtual std::filesystem::path config_dir() const = 0;
    // Runs `task` once on the main thread after `delay`; a later call with the same id replaces it.
    virtual void defer(std::string_view id, std::chrono::milliseconds delay, std::function<void()> task) = 0;
};

class Plugin {
public:
    virtual ~Plugin() = default;
    [[nodiscard]] virtual std::string_view name() const = 0;
    // Script run at document start in every page of the local origin; empty for none.
    [[nodiscard]] virtual std::string page_script() const { return {}; }
    virtual Status initialise(ShellHost& /*host*/) { return ok(); }
    virtual void window_created(Window& /*window*/) {}
    virtual void window_event(Window& /*window*/, WindowEvent /*event*/) {}
};

using PluginPtr = std::unique_ptr<Plugin>;

}  // namespace tallowmere::platform
