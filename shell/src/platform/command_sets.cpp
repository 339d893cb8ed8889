/*
 * Builds every command set here as a ScriptedCommandSet. Each one carries only a name and an
 * optional function that yields the page script injected for it. make_core_command_sets returns
 * the core sets in a fixed order, with the channel set last.
 */
#include "platform/command_sets.hpp"

#include <functional>
#include <utility>

#include "platform/page_scripts.hpp"

namespace tallowmere::platform {
namespace {

// A command set whose only effect on this platform is its page script.
class ScriptedCommandSet final : public Plugin {
public:
    ScriptedCommandSet(std::string name, std::function<std::string()> script)
        : name_(std::move(name)), script_(std::move(script)) {}
    [[nodiscard]] std::string_view name() const override { return name_; }
    // The script function runs on each call rather than once. A set made without one has an empty
    // std::function, which yields an empty script instead of throwing bad_function_call.
    [[nodiscard]] std::string page_script() const override { return script_ ? script_() : ""; }

private:
    std::string name_;
    std::function<std::string()> script_;
};

// Leaving out `script` gives a set whose page script is empty.
PluginPtr scripted(std::string name, std::function<std::string()> script = {}) {
    return std::make_unique<ScriptedCommandSet>(std::move(name), std::move(script));
}

}  // namespace

PluginPtr make_fs_plugin() { return scripted("fs"); }
PluginPtr make_dialog_plugin() { return scripted("dialog", page_scripts::dialog_replacements); }
PluginPtr make_clipboard_manager_plugin() { return scripted("clipboard-manager"); }
PluginPtr make_notification_plugin() { return scripted("notification", page_scripts::notification_replacement); }
PluginPtr make_shell_plugin() { return scripted("shell", page_scripts::link_handler); }

// Only path, event and window carry scripts. The remaining sets, including the channel set, are
// names with empty scripts.
std::vector<PluginPtr> make_core_command_sets() {
    std::vector<PluginPtr> sets;
    sets.push_back(scripted("core:path", page_scripts::path_internals));
    sets.push_back(scripted("core:event", page_scripts::event_internals));
    sets.push_back(scripted("core:window", page_scripts::drag_region_handler));
    sets.push_back(scripted("core:webview"));
    sets.push_back(scripted("core:app"));
    sets.push_back(scripted("core:resources"));
    sets.push_back(scripted("core:image"));
    sets.push_back(scripted("core:menu"));
    sets.push_back(scripted("__channel__"));
    return sets;
}

}  // namespace tallowmere::platform
