#include "main/startup.hpp"

#include "main/webview_runtime.hpp"
#include "platform/command_sets.hpp"
#include "platform/fatal.hpp"

namespace tallowmere {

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

    // Before any webview exists.
    apply_webview_runtime_rule(context.configuration.bundle, executable_folder());

    auto app = std::move(builder).build(std::move(context));
    if (!app) platform::fatal_exit("error while running the Tallowmere application: " + app.error().message);

    platform::run_event_loop(
        std::move(app).value(), [](platform::RunEvent) {}, seams.run_options);
}

}  // namespace tallowmere
