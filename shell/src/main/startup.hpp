#pragma once
// The native start-up: command sets, the context on its thread, the shell, the event loop.
#include <functional>

#include "main/context_thread.hpp"
#include "platform/event_loop.hpp"
#include "platform/shell_builder.hpp"

namespace tallowmere {

// Ways for tests to reach the fatal paths; the program passes none and reads no options.
struct StartupSeams {
    ThreadCreate create_thread = &pthread_create;
    std::function<void(platform::ShellBuilder&)> extend_builder;
    platform::RunOptions run_options;
};

// The builder with its defaults and the six platform command sets, in registration order.
platform::ShellBuilder make_shell_builder();

[[noreturn]] void start_shell(const StartupSeams& seams = {});

}  // namespace tallowmere
