#pragma once
// Hands the main thread to the window system until the window closes.
#include <functional>

#include "platform/shell_app.hpp"

namespace tallowmere::platform {

enum class RunEvent { Ready, Exit };
using RunEventHandler = std::function<void(RunEvent)>;

struct RunOptions {
    // Lets a WebDriver session take the window's webview; only test builds turn it on.
    bool allow_automation = false;
};

// Creates the configured windows when the loop is ready and runs it; never returns. A window
// that cannot be created ends the process with "Failed to setup app: " and the error.
[[noreturn]] void run_event_loop(ShellApp app, RunEventHandler handler, RunOptions options = {});

}  // namespace tallowmere::platform
