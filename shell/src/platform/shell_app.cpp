/*
 * Holds the built shell behind a pointer to a private State, which is also the ShellHost handed to
 * each command set. Command sets are called in vector order for initialisation and for window
 * notifications. Their page scripts follow the shell's own command bridge. Deferred work goes
 * through the scheduler once the event loop has set one.
 */
#include "platform/shell_app.hpp"

#include <utility>

#include "platform/page_scripts.hpp"

namespace tallowmere::platform {

struct ShellApp::State final : ShellHost {
    State(ApplicationContext c, std::vector<PluginPtr> p, std::string key, std::filesystem::path data,
          std::filesystem::path config)
        : context(std::move(c)),
          plugins(std::move(p)),
          invoke_key(std::move(key)),
          router(invoke_key, context.permissions),
          data_dir(std::move(data)),
          config_dir_path(std::move(config)) {}

    [[nodiscard]] std::filesystem::path config_dir() const override { return config_dir_path; }
    void defer(std::string_view id, std::chrono::milliseconds delay, std::function<void()> task) override {
        // Before schedule_with is called the task runs here at once, on the caller's stack, and id
        // and delay are ignored.
        if (scheduler)
            scheduler(id, delay, std::move(task));
        else
            task();
    }

    ApplicationContext context;
    std::vector<PluginPtr> plugins;
    std::string invoke_key;
    // router is built from invoke_key and context.permissions, so both must stay declared above
    // it, since members initialise in declaration order.
    CommandRouter router;
    std::filesystem::path data_dir;
    std::filesystem::path config_dir_path;
    Scheduler scheduler;
};

ShellApp::ShellApp(ApplicationContext context, std::vector<PluginPtr> plugins, std::string invoke_key,
                   std::filesystem::path data_dir, std::filesystem::path config_dir)
    : state_(std::make_unique<State>(std::move(context), std::move(plugins), std::move(invoke_key), std::move(data_dir),
                                     std::move(config_dir))) {}
// The move operations and destructor are defined here, where State is complete, because unique_ptr
// needs State's full type to destroy it.
ShellApp::ShellApp(ShellApp&&) noexcept = default;
ShellApp& ShellApp::operator=(ShellApp&&) noexcept = default;
ShellApp::~ShellApp() = default;

const ApplicationContext& ShellApp::context() const { return state_->context; }
const std::vector<PluginPtr>& ShellApp::plugins() const { return state_->plugins; }
const CommandRouter& ShellApp::router() const { return state_->router; }
const std::filesystem::path& ShellApp::data_dir() const { return state_->data_dir; }
const std::filesystem::path& ShellApp::config_dir() const { return state_->config_dir_path; }

std::string ShellApp::bridge_script() const { return page_scripts::bridge_channel(state_->invoke_key); }

std::vector<std::string> ShellApp::page_scripts() const {
    std::vector<std::string> scripts{page_scripts::command_bridge()};
    for (const auto& p : state_->plugins)
        if (auto script = p->page_script(); !script.empty()) scripts.push_back(std::move(script));
    return scripts;
}

void ShellApp::schedule_with(Scheduler scheduler) { state_->scheduler = std::move(scheduler); }

Status ShellApp::initialise_plugins() {
    for (const auto& p : state_->plugins) {
        // Each command set gets the State itself as its host. A failure reads, for example,
        // command set "x" failed to initialise: followed by its own message, and the sets after it
        // are not initialised.
        if (auto done = p->initialise(*state_); !done)
            return Error{"command set \"" + std::string(p->name()) +
                         "\" failed to initialise: " + done.error().message};
    }
    return ok();
}

void ShellApp::notify_window_created(Window& window) {
    for (const auto& p : state_->plugins) p->window_created(window);
}

void ShellApp::notify_window_event(Window& window, WindowEvent event) {
    for (const auto& p : state_->plugins) p->window_event(window, event);
}

}  // namespace tallowmere::platform
