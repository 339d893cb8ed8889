#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "context/embedded_assets.hpp"
#include "context/package_description.hpp"
#include "context/permissions.hpp"
#include "context/shell_configuration.hpp"
#include "context/window_icon.hpp"

namespace tallowmere {

// Everything compiled into the executable for the shell; built once, then only read.
struct ApplicationContext {
    ShellConfiguration configuration;
    PackageDescription package;
    WindowIcon default_window_icon;
    PermissionAuthority permissions;
    std::unique_ptr<const EmbeddedAssetSet> assets;
    std::optional<std::vector<std::string>> global_api_scripts;
};

// One straight pass over compiled constants. Throws ContextBuildError if a compiled constant
// is unusable (a broken build), like any other fatal error on the context thread.
ApplicationContext build_application_context();

// Runs `build`. If it fails, writes one line to standard error and exits the process with code
// 101; it never returns without a context.
ApplicationContext build_or_exit(ApplicationContext (*build)());

// Body of the context-creation thread: build_or_exit of build_application_context.
ApplicationContext context_thread_body();

// The one line written when the context build fails.
inline constexpr const char* kContextFailureLine = "fatal: the generated application context failed during creation";

// Writes kContextFailureLine to standard error and exits the process with code 101.
[[noreturn]] void exit_on_context_failure() noexcept;

struct ContextBuildError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace tallowmere
