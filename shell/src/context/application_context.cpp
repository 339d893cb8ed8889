/*
 * Builds the shell's ApplicationContext from compiled constants, and turns any failure during that
 * build into one line on standard error and an immediate exit. build_application_context gathers
 * the configuration, embedded assets, package description, permission authority and default icon
 * in one straight pass. build_or_exit runs any such builder and catches every exception, and
 * context_thread_body joins the two.
 */
#include "context/application_context.hpp"

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace tallowmere {

namespace embedded {
// Generated from the web build (the asset library linked into the program).
extern const EmbeddedAssetData application_assets;
}  // namespace embedded

namespace {

PackageDescription make_package_description() {
    const auto version = parse_semantic_version("1.0.1");
    // A literal that does not parse becomes a ContextBuildError, which build_or_exit turns into
    // the fatal exit.
    if (!version) throw ContextBuildError("the compiled version is not a semantic version");
    return {"Tallowmere", *version, "Corvinate", "Tallowmere AI Chatbot", "tallowmere-webapp"};
}

}  // namespace

ApplicationContext build_application_context() {
    ShellConfiguration configuration = make_shell_configuration();
    auto assets = std::make_unique<const EmbeddedAssetSet>(embedded::application_assets);
    PackageDescription package = make_package_description();
    PermissionAuthority permissions(build_permission_catalogue(), empty_grant());
    return ApplicationContext{std::move(configuration), std::move(package), default_window_icon(),
                              std::move(permissions),   std::move(assets),  std::nullopt};
}

void exit_on_context_failure() noexcept {
    std::fputs(kContextFailureLine, stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    // std::_Exit runs no exit handlers and need not flush streams, so the explicit fflush above is
    // what gets the line out.
    std::_Exit(101);
}

ApplicationContext build_or_exit(ApplicationContext (*build)()) {
    try {
        return build();
    } catch (...) {
        exit_on_context_failure();
    }
}

ApplicationContext context_thread_body() { return build_or_exit(&build_application_context); }

}  // namespace tallowmere
