#pragma once
// Assembles the shell: command sets first, then the application context.
#include <string_view>
#include <vector>

#include "context/application_context.hpp"
#include "platform/plugin.hpp"
#include "platform/shell_app.hpp"

namespace tallowmere::platform {

class ShellBuilder {
public:
    // Carries nothing but the shell's own bridge and core command sets, added at build.
    static ShellBuilder with_defaults();

    // Appends the command set; one of the same name added earlier is dropped first.
    ShellBuilder& add_plugin(PluginPtr plugin);
    [[nodiscard]] std::vector<std::string_view> plugin_names() const;

    // Registers the core command sets, then initialises every command set in order.
    Result<ShellApp> build(ApplicationContext context) &&;

private:
    ShellBuilder() = default;
    std::vector<PluginPtr> plugins_;
};

}  // namespace tallowmere::platform
