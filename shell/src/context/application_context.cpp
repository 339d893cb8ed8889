#include "context/application_context.hpp"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace tallowmere {

namespace embedded {
// Generated from the web build (the asset library linked into the program).
extern const EmbeddedAssetData application_assets;
}  // namespace embedded

namespace {

std::atomic<bool> g_fail_build{false};

PackageDescription make_package_description() {
    const auto version = parse_semantic_version("1.0.1");
    if (!version) throw ContextBuildError("the compiled version is not a semantic version");
    return {"Tallowmere", *version, "Corvinate", "Tallowmere AI Chatbot", "tallowmere-webapp"};
}

}  // namespace

namespace testing {
void inject_context_build_failure(bool fail) noexcept { g_fail_build.store(fail); }
}  // namespace testing

ApplicationContext build_application_context() {
    if (g_fail_build.load()) throw ContextBuildError("injected failure");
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
    std::_Exit(101);
}

ApplicationContext context_thread_body() {
    try {
        return build_application_context();
    } catch (...) {
        exit_on_context_failure();
    }
}

}  // namespace tallowmere
