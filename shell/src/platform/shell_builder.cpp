/*
 * Collects the program's command sets by name. build then resolves the web data and config folders
 * and makes a fresh invoke key. It puts the core command sets ahead of the added ones and returns
 * a ShellApp only if every set initialised.
 */
#include "platform/shell_builder.hpp"

#include <algorithm>
#include <utility>

#include "platform/app_dirs.hpp"
#include "platform/command_sets.hpp"
#include "platform/invoke_key.hpp"

namespace tallowmere::platform {

ShellBuilder ShellBuilder::with_defaults() { return ShellBuilder{}; }

ShellBuilder& ShellBuilder::add_plugin(PluginPtr plugin) {
    const auto name = plugin->name();
    // name is read before the move, and the plugin being added is not in plugins_ yet, so only
    // earlier ones of that name go.
    std::erase_if(plugins_, [&](const PluginPtr& p) { return p->name() == name; });
    plugins_.push_back(std::move(plugin));
    return *this;
}

std::vector<std::string_view> ShellBuilder::plugin_names() const {
    std::vector<std::string_view> names;
    for (const auto& p : plugins_) names.push_back(p->name());
    return names;
}

Result<ShellApp> ShellBuilder::build(ApplicationContext context) && {
    auto data_dir = web_data_dir(context.configuration.identity.identifier);
    if (!data_dir) return data_dir.error();
    const auto config_home = user_config_home();
    if (!config_home) return Error{"no folder for settings: " + config_home.error().message};
    const std::string identifier = context.configuration.identity.identifier;
    auto invoke_key = generate_invoke_key();
    if (!invoke_key) return invoke_key.error();

    auto all = make_core_command_sets();
    for (auto& p : plugins_) all.push_back(std::move(p));
    // The moved-from slots hold null pointers, so clearing them leaves the builder holding no null
    // entries.
    plugins_.clear();

    auto config_dir = config_home.value() / identifier;
    ShellApp app(std::move(context), std::move(all), std::move(invoke_key).value(), std::move(data_dir).value(),
                 std::move(config_dir));
    // On failure the app, and every command set in it, is destroyed before the error returns.
    if (auto initialised = app.initialise_plugins(); !initialised) return initialised.error();
    return app;
}

}  // namespace tallowmere::platform
