/*
 * Checks the application context built from the compiled configuration: window, bundle and
 * security settings, package data, the default icon, the permission authority with its empty
 * grant, and the embedded assets. It also requires that two builds compare equal and share one
 * asset table, that a context built on another thread can be moved back, that semantic versions
 * parse or are rejected as expected, and that a failed build prints one fatal line and exits with
 * code 101.
 */
#include <gtest/gtest.h>

#include <thread>

#include "context/application_context.hpp"
#include "context/asset_response.hpp"

namespace tallowmere {
namespace {

TEST(ApplicationContext, CarriesTheCompiledConfiguration) {
    const ApplicationContext ctx = build_application_context();
    const ShellConfiguration& c = ctx.configuration;
    EXPECT_EQ(c.identity.product_name, "Tallowmere");
    EXPECT_EQ(c.identity.version, "1.0.1");
    EXPECT_EQ(c.identity.identifier, "com.tallowmere.app");
    EXPECT_EQ(c.build.web_build_folder, "../dist");
    // Only the port and trailing slash of the development server address are fixed, so a substring
    // is matched instead of the whole URL.
    EXPECT_TRUE(c.build.dev_server_url.find(":30000/") != std::string::npos);
    ASSERT_EQ(c.windows.size(), 1u);
    const WindowSettings& w = c.windows[0];
    EXPECT_EQ(w.label, "main");
    EXPECT_TRUE(w.create);
    EXPECT_EQ(w.url, "index.html");
    EXPECT_EQ(w.title, "Tallowmere");
    EXPECT_EQ(w.width, 960);
    EXPECT_EQ(w.height, 600);
    EXPECT_EQ(w.min_width, 600);
    EXPECT_EQ(w.min_height, 400);
    // Each of these must convert to false, meaning no maximum size and no fixed position.
    EXPECT_FALSE(w.max_width || w.max_height || w.x || w.y);
    EXPECT_TRUE(w.centred);
    EXPECT_TRUE(w.resizable && w.maximizable && w.decorations && w.visible);
    EXPECT_FALSE(w.incognito || w.use_https_scheme || w.fullscreen || w.maximized);
    EXPECT_EQ(c.bundle.icons, (std::vector<std::string>{
                                  "icons/16x16.png", "icons/24x24.png", "icons/32x32.png", "icons/48x48.png",
                                  "icons/64x64.png", "icons/96x96.png", "icons/128x128.png", "icons/128x128@2x.png",
                                  "icons/256x256.png", "icons/512x512.png", "icons/icon.png", "icons/icon.ico"}));
    // Only fixed_runtime is ruled out; any other install mode passes.
    EXPECT_NE(c.bundle.runtime_install_mode, RuntimeInstallMode::fixed_runtime);
    EXPECT_FALSE(c.security.content_security_policy || c.security.dev_content_security_policy);
    EXPECT_FALSE(c.security.freeze_prototype);
    EXPECT_TRUE(c.security.capabilities.empty());
    EXPECT_FALSE(c.global_api_enabled);
    EXPECT_TRUE(c.plugin_settings.empty());
    EXPECT_FALSE(ctx.global_api_scripts.has_value());
}

TEST(ApplicationContext, CarriesPackageIconPermissionsAndAssets) {
    const ApplicationContext ctx = build_application_context();
    EXPECT_EQ(ctx.package.name, "Tallowmere");
    EXPECT_EQ(ctx.package.version, (SemanticVersion{1, 0, 1, "", ""}));
    EXPECT_EQ(ctx.package.authors, "Corvinate");
    EXPECT_EQ(ctx.package.description, "Tallowmere AI Chatbot");
    EXPECT_EQ(ctx.package.package_name, "tallowmere-webapp");
    EXPECT_EQ(ctx.default_window_icon.width, 16);
    // 514 is the total permission count over every manifest, the same figure the catalogue test
    // sums from its rows.
    EXPECT_EQ(ctx.permissions.catalogue().permission_count(), 514u);
    EXPECT_EQ(ctx.permissions.granted(), empty_grant());
    ASSERT_TRUE(ctx.assets);
    // A bare / is answered with the /index.html entry.
    EXPECT_EQ(respond_to_asset_request(*ctx.assets, "/").served_key, "/index.html");
}

TEST(ApplicationContext, TwoBuildsAreEqual) {
    const ApplicationContext a = build_application_context();
    const ApplicationContext b = build_application_context();
    EXPECT_EQ(a.configuration, b.configuration);
    EXPECT_EQ(a.package, b.package);
    EXPECT_EQ(a.default_window_icon, b.default_window_icon);
    EXPECT_EQ(a.permissions, b.permissions);
    EXPECT_EQ(&a.assets->table(), &b.assets->table());  // both over the one constant table
}

TEST(ApplicationContext, BuildsOnAnotherThreadAndMovesBack) {
    // The context is built into an optional inside a std::thread; join orders that write before
    // the move out of slot, so the value can be read safely here.
    ApplicationContext result = [] {
        std::optional<ApplicationContext> slot;
        std::thread t([&] { slot.emplace(context_thread_body()); });
        t.join();
        return std::move(*slot);
    }();
    EXPECT_EQ(result.configuration.windows.at(0).label, "main");
}

TEST(SemanticVersion, ParsesAndRejects) {
    EXPECT_EQ(parse_semantic_version("1.0.1"), (SemanticVersion{1, 0, 1, "", ""}));
    EXPECT_EQ(parse_semantic_version("2.10.3-rc.1+build.5"), (SemanticVersion{2, 10, 3, "rc.1", "build.5"}));
    // Rejects missing parts, an empty part, a leading zero, an empty suffix after - or +, letters,
    // a fourth part and a leading sign.
    for (const char* bad :
         {"", "1", "1.0", "1.0.", "01.0.1", "1.0.1-", "1.0.1+", "a.b.c", "1.0.1.2", "1..1", "-1.0.0"}) {
        EXPECT_FALSE(parse_semantic_version(bad).has_value()) << bad;
    }
}

using ContextDeathTest = ::testing::Test;

// A builder that always throws ContextBuildError, driving build_or_exit into its failure path.
ApplicationContext broken_build() { throw ContextBuildError("the compiled version is not a semantic version"); }

TEST_F(ContextDeathTest, AFailedBuildWritesOneLineAndExits101) {
    // The threadsafe style re-runs the test binary for the child instead of forking, which matters
    // because the child in the next test starts a thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The anchored pattern requires stderr to be exactly this one line, so the thrown message is
    // not printed.
    EXPECT_EXIT((void)build_or_exit(&broken_build), ::testing::ExitedWithCode(101),
                "^fatal: the generated application context failed during creation\n$");
}

TEST_F(ContextDeathTest, AFailedBuildOnTheContextThreadEndsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // If the failure only ended the worker thread, std::exit(0) would run and the expected code
    // 101 would not be seen.
    EXPECT_EXIT(
        {
            std::thread t([] { (void)build_or_exit(&broken_build); });
            t.join();
            std::exit(0);  // not reached
        },
        ::testing::ExitedWithCode(101), "failed during creation");
}

TEST(ApplicationContext, TheThreadBodyHandsBackTheSameContextAsTheBuild) {
    // Running through context_thread_body must give the same configuration as a direct build.
    EXPECT_EQ(context_thread_body().configuration, build_application_context().configuration);
}

}  // namespace
}  // namespace tallowmere
