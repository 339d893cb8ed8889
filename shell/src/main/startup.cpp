#include "main/startup.hpp"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "main/webview_runtime.hpp"
#include "platform/app_dirs.hpp"
#include "platform/command_sets.hpp"
#include "platform/fatal.hpp"

namespace tallowmere {
namespace {

// The start's startup notification, which lets the running window come to the front.
std::string activation_token() {
    for (const char* name : {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"})
        if (const char* value = std::getenv(name); value != nullptr && value[0] != '\0') return value;
    return {};
}

std::shared_ptr<platform::RunningInstance> claim_profile(const std::string& identifier) {
    auto profile = platform::web_data_dir(identifier);
    if (!profile) platform::fatal_exit(profile.error().message);
    auto claim = platform::claim_instance(profile.value(), activation_token());
    if (!claim) platform::fatal_exit(claim.error().message);
    if (!claim.value()) {
        // The running program has shown its window.
        std::fflush(nullptr);
        std::exit(0);
    }
    return std::make_shared<platform::RunningInstance>(std::move(*claim.value()));
}

}  // namespace

platform::ShellBuilder make_shell_builder() {
    auto builder = platform::ShellBuilder::with_defaults();
    builder.add_plugin(platform::make_fs_plugin());
    builder.add_plugin(platform::make_dialog_plugin());
    builder.add_plugin(platform::make_clipboard_manager_plugin());
    builder.add_plugin(platform::make_notification_plugin());
    builder.add_plugin(platform::make_shell_plugin());
    builder.add_plugin(platform::make_window_state_plugin(platform::WindowStateSettings{
        .flags = platform::kStateAll, .denylist = {}, .skip_initial_state = {}, .filename = {}}));
    return builder;
}

void start_shell(const StartupSeams& seams) {
    auto builder = make_shell_builder();
    if (seams.extend_builder) seams.extend_builder(builder);

    ApplicationContext context = create_context_on_thread(seams.create_thread);

    // One program per profile: a later start shows the running one's window and ends here, before
    // it has opened or written anything.
    auto run_options = seams.run_options;
    run_options.instance = claim_profile(context.configuration.identity.identifier);

    // Before any webview exists.
    apply_webview_runtime_rule(context.configuration.bundle, executable_folder());

    auto app = std::move(builder).build(std::move(context));
    if (!app) platform::fatal_exit("error while running the Tallowmere application: " + app.error().message);

    platform::run_event_loop(
        std::move(app).value(), [](platform::RunEvent) {}, std::move(run_options));
}

}  // namespace tallowmere
