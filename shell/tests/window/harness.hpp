#pragma once
// Helpers for tests that run the real program: child processes, a virtual display, waiting.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tallowmere::window_test {

using namespace std::chrono_literals;

// Polls `done` until it holds or the time is up.
bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds limit,
                std::chrono::milliseconds step = 100ms);

class Process {
public:
    // Output goes to `log` (stdout and stderr together).
    Process(std::vector<std::string> argv, const std::map<std::string, std::string>& env,
            const std::filesystem::path& log);
    ~Process();
    // Takes charge of a child started elsewhere.
    explicit Process(pid_t adopted) : pid_(adopted) {}
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    [[nodiscard]] pid_t pid() const { return pid_; }
    [[nodiscard]] bool running();
    // The exit code, or nothing if it did not end in time (or ended by a signal: -signal).
    std::optional<int> wait(std::chrono::milliseconds limit);
    void terminate();  // SIGTERM, then SIGKILL if it does not end

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// The processes below `root` (children, their children...) whose name, as the kernel keeps it
// (at most 15 characters), starts with `name`, in the order of their ids.
std::vector<pid_t> descendants_named(pid_t root, const std::string& name);

// Runs a command to its end and returns what it printed on standard output.
struct CommandResult {
    int status = -1;
    std::string output;
};
CommandResult run(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env);

// An Xvfb server of its own (and a window manager when asked), plus private XDG folders.
class Desktop {
public:
    explicit Desktop(bool with_window_manager = false);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 800;

    [[nodiscard]] const std::map<std::string, std::string>& env() const { return env_; }
    [[nodiscard]] const std::filesystem::path& home() const { return home_; }
    [[nodiscard]] std::filesystem::path window_state_file() const;

    CommandResult x(const std::vector<std::string>& argv) const { return run(argv, env_); }
    // The X window titled exactly `title`, once it is mapped.
    std::optional<std::string> find_window(const std::string& title, std::chrono::milliseconds limit = 60s) const;

    struct Geometry {
        int x = 0, y = 0, width = 0, height = 0;
    };
    [[nodiscard]] std::optional<Geometry> geometry(const std::string& window) const;
    // Number of different colours in a screenshot of the window.
    [[nodiscard]] int colours_in(const std::string& window) const;
    // A digest of the window's pixels now (empty if no screenshot could be taken): equal digests,
    // equal pictures.
    [[nodiscard]] std::string picture(const std::string& window) const;

    std::unique_ptr<Process> start(const std::filesystem::path& program, const std::string& log_name);

private:
    std::filesystem::path home_;
    std::map<std::string, std::string> env_;
    std::unique_ptr<Process> xvfb_;
    std::unique_ptr<Process> window_manager_;
};

}  // namespace tallowmere::window_test
