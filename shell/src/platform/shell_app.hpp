#pragma once
// The built shell: owns the application context and the initialised command sets.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "context/application_context.hpp"
#include "platform/command_router.hpp"
#include "platform/plugin.hpp"

namespace tallowmere::platform {

class ShellApp {
public:
    // Runs a task once on the main thread after a delay; a later call with the same id replaces it.
    using Scheduler =
        std::function<void(std::string_view id, std::chrono::milliseconds delay, std::function<void()> task)>;

    ShellApp(ApplicationContext context, std::vector<PluginPtr> plugins, std::string invoke_key,
             std::filesystem::path data_dir, std::filesystem::path config_dir);
    ShellApp(ShellApp&&) noexcept;
    ShellApp& operator=(ShellApp&&) noexcept;
    ~ShellApp();

    [[nodiscard]] const ApplicationContext& context() const;
    // Core command sets first, then the program's, each once, in initialisation order.
    [[nodiscard]] const std::vector<PluginPtr>& plugins() const;
    [[nodiscard]] const CommandRouter& router() const;
    // The bridge's channel end with this run's invoke key, for the bridge's own script world.
    [[nodiscard]] std::string bridge_script() const;
    // The page's end of the bridge, then every command set's page script, in plugin order.
    [[nodiscard]] std::vector<std::string> page_scripts() const;
    [[nodiscard]] const std::filesystem::path& data_dir() const;    // web data (local storage)
    [[nodiscard]] const std::filesystem::path& config_dir() const;  // window state

    // The event loop's timers, for the command sets' deferred work. Until the loop gives them,
    // deferred work runs at once.
    void schedule_with(Scheduler scheduler);

    // Runs every command set's initialisation in order; stops at the first failure.
    Status initialise_plugins();
    void notify_window_created(Window& window);
    void notify_window_event(Window& window, WindowEvent event);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tallowmere::platform
