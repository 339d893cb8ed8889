/*
 * Checks how startup fails and where the context is built. In death tests running without a
 * display, start_shell and create_context_on_thread must end the process with exit code 101 and a
 * single fatal line naming a source file and the reason. The failures covered are a context thread
 * that cannot start, a context build that throws, no random bytes for the invoke key, a command
 * set that fails, and no window that can be opened. StartupSeams lets a test swap in its own
 * thread creation or extend the builder. Further tests check the context thread's name, stack size
 * and separateness, source paths relative to the tree, and the WebView2 runtime folder rule.
 */
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <iterator>

#include "context/application_context.hpp"
#include "main/startup.hpp"
#include "main/webview_runtime.hpp"
#include "platform/command_sets.hpp"
#include "platform/fatal.hpp"
#include "temp_dir.hpp"

namespace tallowmere {
namespace {

// Has pthread_create's signature but starts nothing and returns EAGAIN; strerror(EAGAIN) gives the
// "Resource temporarily unavailable" text the expected message ends with.
int refuse_thread(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*) { return EAGAIN; }

// A command set whose initialise always fails with the same error text.
class Broken final : public platform::Plugin {
public:
    [[nodiscard]] std::string_view name() const override { return "broken"; }
    platform::Status initialise(platform::ShellHost&) override { return platform::Error{"no such device"}; }
};

// Each death test runs in a fresh process without a display, so nothing can open a window.
class StartupDeathTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With the threadsafe style, gtest re-runs the test binary for the child instead of only
        // forking the current process.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        ::setenv("XDG_DATA_HOME", (home.path() / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home.path() / "config").c_str(), 1);
    }
    TempDir home;
};

TEST_F(StartupDeathTest, EndsWithExitCode101WhenTheContextThreadCannotStart) {
    StartupSeams seams;
    // Thread creation goes through the seam, so start_shell meets a context thread that cannot be
    // created.
    seams.create_thread = &refuse_thread;
    EXPECT_EXIT(start_shell(seams), ::testing::ExitedWithCode(101),
                "^fatal error at src/main/context_thread.cpp:[0-9]+: unable to create thread with 8MiB "
                "stack: Resource temporarily unavailable\n$");
}

// build_or_exit is given a builder that throws ContextBuildError, and it is expected to end the
// process with exactly kContextFailureLine.
ApplicationContext broken_context() {
    return build_or_exit([]() -> ApplicationContext { throw ContextBuildError("broken constant"); });
}

TEST_F(StartupDeathTest, WritesExactlyOneLineAndExits101WhenTheContextBuildFails) {
    // The anchors make kContextFailureLine and its line break the whole of stderr.
    EXPECT_EXIT((void)create_context_on_thread(&pthread_create, &broken_context), ::testing::ExitedWithCode(101),
                std::string("^") + kContextFailureLine + "\n$");
}

// The system's random source refuses: getrandom fails with EIO in this process from now on.
void refuse_random_bytes() {
    // Loads the syscall number; if it is getrandom, the next statement returns EIO as the errno,
    // and otherwise the jump skips one statement to allow the call.
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_getrandom, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EIO),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog filter{static_cast<unsigned short>(std::size(program)), program};
    // PR_SET_NO_NEW_PRIVS must be set before an unprivileged process may install a filter; if
    // either step fails, exit code 3 makes the death test fail on its code rather than pass.
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0)
        std::_Exit(3);
}

TEST_F(StartupDeathTest, EndsWithExitCode101WhenThereIsNoRandomSourceForTheInvokeKey) {
    // EXPECT_EXIT runs this block only in the child, so the filter never reaches the test runner;
    // "Input/output error" is strerror(EIO).
    EXPECT_EXIT(
        {
            refuse_random_bytes();
            start_shell();
        },
        ::testing::ExitedWithCode(101),
        "^fatal error at src/main/startup.cpp:[0-9]+: error while running the Tallowmere application: no random "
        "bytes for the invoke key: Input/output error\n$");
}

TEST_F(StartupDeathTest, EndsWithExitCode101WhenTheShellCannotBeBuilt) {
    StartupSeams seams;
    // The Broken set is added after the defaults, so build fails with its quoted name and its own
    // message.
    seams.extend_builder = [](platform::ShellBuilder& b) { b.add_plugin(std::make_unique<Broken>()); };
    EXPECT_EXIT(start_shell(seams), ::testing::ExitedWithCode(101),
                "^fatal error at [^\n]*: error while running the Tallowmere application: command "
                "set \"broken\" failed to initialise: no such device\n$");
}

TEST_F(StartupDeathTest, EndsWithFailedToSetupAppWhenNoWindowCanBeCreated) {
    // Unlike the other patterns, this one has no anchors, so it only has to match somewhere in
    // stderr.
    EXPECT_EXIT(start_shell(), ::testing::ExitedWithCode(101),
                "fatal error at [^\n]*: Failed to setup app: cannot open the display");
}

TEST(FatalExit, RecordsFileNamesRelativeToTheSourceTree) {
    // The recorded path starts at the source tree root, not at an absolute or build-relative path.
    EXPECT_STREQ(platform::SourcePlace::here().file, "tests/unit/startup_test.cpp");
}

// observing_body is a plain function with no parameters, so it reports what it observes through
// these globals, which the test reads afterwards.
struct ThreadFacts {
    char name[32] = {};
    std::size_t stack = 0;
    bool separate = false;
};
ThreadFacts facts;
pthread_t main_thread;

ApplicationContext observing_body() {
    pthread_getname_np(pthread_self(), facts.name, sizeof facts.name);
    pthread_attr_t attributes;
    pthread_getattr_np(pthread_self(), &attributes);
    pthread_attr_getstacksize(&attributes, &facts.stack);
    pthread_attr_destroy(&attributes);
    // True when the body runs on a thread other than the one the test started on.
    facts.separate = !pthread_equal(pthread_self(), main_thread);
    return build_application_context();
}

TEST(ContextThread, BuildsTheContextOnANamedThreadWithAn8MiBStack) {
    main_thread = pthread_self();
    // main_thread is set before the call, and the returned context is the body's own result, so
    // the body has finished before facts is read.
    const auto context = create_context_on_thread(&pthread_create, &observing_body);
    EXPECT_TRUE(facts.separate);
    EXPECT_STREQ(facts.name, "context-builder");
    // 8 MiB is 8388608 bytes.
    EXPECT_EQ(facts.stack, 8u * 1024 * 1024);
    EXPECT_EQ(context.configuration.identity.identifier, "com.tallowmere.app");
}

TEST(WebViewRuntimeRule, NamesAFolderOnlyForTheFixedRuntimeModeWithAKnownExecutableFolder) {
    BundleSettings bundle;
    bundle.fixed_runtime_path = "runtime/webview2";
    const std::filesystem::path exe = "/opt/tallowmere";
    // Only fixed_runtime with a known executable folder names a folder, that folder joined with
    // fixed_runtime_path, e.g. /opt/tallowmere/runtime/webview2; every other case gives nullopt.
    const struct {
        RuntimeInstallMode mode;
        std::optional<std::filesystem::path> folder;
        std::optional<std::filesystem::path> expected;
    } cases[] = {
        {RuntimeInstallMode::fixed_runtime, exe, exe / "runtime/webview2"},
        {RuntimeInstallMode::fixed_runtime, std::nullopt, std::nullopt},
        {RuntimeInstallMode::download_bootstrapper, exe, std::nullopt},
        {RuntimeInstallMode::embed_bootstrapper, exe, std::nullopt},
        {RuntimeInstallMode::offline_installer, exe, std::nullopt},
        {RuntimeInstallMode::skip, exe, std::nullopt},
    };
    for (const auto& c : cases) {
        bundle.runtime_install_mode = c.mode;
        EXPECT_EQ(fixed_runtime_folder(bundle, c.folder), c.expected);
    }
}

TEST(WebViewRuntimeRule, LeavesTheParentsValueAloneUnlessTheModeIsFixed) {
    ::setenv(kWebView2FolderVariable, "from-parent", 1);
    BundleSettings bundle = build_application_context().configuration.bundle;
    // The context's default bundle is not in fixed mode, so the parent's value stays.
    apply_webview_runtime_rule(bundle, std::filesystem::path("/opt/tallowmere"));
    EXPECT_STREQ(std::getenv(kWebView2FolderVariable), "from-parent");

    bundle.runtime_install_mode = RuntimeInstallMode::fixed_runtime;
    bundle.fixed_runtime_path = "wv2";
    // Fixed mode without a known executable folder also leaves the parent's value in place.
    apply_webview_runtime_rule(bundle, std::nullopt);
    EXPECT_STREQ(std::getenv(kWebView2FolderVariable), "from-parent");
    apply_webview_runtime_rule(bundle, std::filesystem::path("/opt/tallowmere"));
    // Fixed mode with a folder overwrites the variable with "/opt/tallowmere" joined with "wv2".
    EXPECT_STREQ(std::getenv(kWebView2FolderVariable), "/opt/tallowmere/wv2");
    ::unsetenv(kWebView2FolderVariable);
}

}  // namespace
}  // namespace tallowmere
