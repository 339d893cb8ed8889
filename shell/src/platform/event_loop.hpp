#pragma once
// Hands the main thread to the window system until the window closes.
#include <functional>
#include <memory>

#include "platform/shell_app.hpp"
#include "platform/single_instance.hpp"

namespace tallowmere::platform {

enum class RunEvent { Ready, Exit };
using RunEventHandler = std::function<void(RunEvent)>;

// The backend's web context and webview; only the backend knows what it holds.
struct NativeWebView;

// Something a build adds to the first window's webview, given it before the view loads a page.
class WebViewExtension {
public:
    virtual ~WebViewExtension() = default;
    // True when something outside the shell drives the view: it is created as such, and its
    // driver opens the first page.
    [[nodiscard]] virtual bool drives_view() const = 0;
    virtual void attach(NativeWebView& view) = 0;
};

struct RunOptions {
    // None in the shipped program; the test build hands its webview to WebDriver.
    std::shared_ptr<WebViewExtension> extension;
    // The program's hold on its profile: later starts ask through it for the window. Released
    // once the web data is written out, as the process ends.
    std::shared_ptr<RunningInstance> instance;
};

// Creates the configured windows when the loop is ready and runs it; never returns. A window
// that cannot be created ends the process with "Failed to setup app: " and the error.
[[noreturn]] void run_event_loop(ShellApp app, RunEventHandler handler, RunOptions options = {});

}  // namespace tallowmere::platform
