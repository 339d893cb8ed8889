/*
 * Implements the harness: forking children with a merged environment and their output sent to a
 * log or a pipe, polling, walking the process tree in /proc, and a private Xvfb desktop. spawn is
 * the single place children are forked; Process, run and Desktop all start theirs through it.
 * Desktop starts Xvfb first, reads back its display number, then builds env_, which the window
 * manager, every x command and every started program receive. Destruction runs in order: window
 * manager, then Xvfb, then the temporary home folder.
 */
#include "harness.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

// The test process's own environment, read by merged_environment.
extern char** environ;

namespace tallowmere::window_test {
namespace {

// The pointers point into the strings of `texts`, which must outlive the result and stay
// unchanged; the trailing null is what execvpe needs.
std::vector<char*> c_strings(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (auto& t : texts) out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

// Keys are sorted by the map, entries without '=' are dropped, and `extra` wins on clashes: caller
// DISPLAY=:0 with extra DISPLAY=:5 gives DISPLAY=:5.
std::vector<std::string> merged_environment(const std::map<std::string, std::string>& extra) {
    std::map<std::string, std::string> all;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        const auto eq = entry.find('=');
        if (eq != std::string::npos) all[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    // Nothing of the caller's display or folders may leak into the program under test.
    all.erase("WAYLAND_DISPLAY");
    for (const auto& [k, v] : extra) all[k] = v;
    std::vector<std::string> out;
    for (const auto& [k, v] : all) out.push_back(k + "=" + v);
    return out;
}

// In the child, its own process group lets terminate reach its descendants with kill(-pid); stdin
// is /dev/null, stdout and stderr both go to out_fd, and fds 3 to 1023 are closed except keep_fd.
// Exit code 127 means exec failed.
pid_t spawn(std::vector<std::string> argv, const std::map<std::string, std::string>& env, int out_fd,
            int keep_fd = -1) {
    auto environment = merged_environment(env);
    auto args = c_strings(argv);
    auto envp = c_strings(environment);
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        setpgid(0, 0);
        const int devnull = open("/dev/null", O_RDONLY);
        dup2(devnull, 0);
        dup2(out_fd, 1);
        dup2(out_fd, 2);
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != keep_fd) close(fd);
        execvpe(args[0], args.data(), envp.data());
        _exit(127);
    }
    return pid;
}

}  // namespace

// `done` is checked before the deadline, so a zero limit still tests once; a zero step polls
// without pause.
bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds limit, std::chrono::milliseconds step) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (true) {
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(step);
    }
}

Process::Process(std::vector<std::string> argv, const std::map<std::string, std::string>& env,
                 const std::filesystem::path& log) {
    // O_CLOEXEC keeps this log out of other children; dup2 in spawn gives this child copies
    // without the flag, and the parent's copy is closed right after.
    const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot open " + log.string());
    pid_ = spawn(std::move(argv), env, fd);
    close(fd);
}

// Ending the child here means a test that returns early on a failed assertion leaves nothing
// running.
Process::~Process() { terminate(); }

// The status is cached because a child can be reaped only once; death by a signal is stored
// negated, so SIGKILL gives -9.
bool Process::running() {
    if (status_) return false;
    int status = 0;
    const pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
        return false;
    }
    return true;
}

// Polls every 50ms; the result stays empty if the limit passes first.
std::optional<int> Process::wait(std::chrono::milliseconds limit) {
    wait_until([this] { return !running(); }, limit, 50ms);
    return status_;
}

// SIGTERM goes to the child alone; only after 10s without an end does SIGKILL go to its whole
// process group and the child, followed by up to 5s more of waiting.
void Process::terminate() {
    if (!running()) return;
    kill(pid_, SIGTERM);
    if (!wait(10s)) {
        kill(-pid_, SIGKILL);
        kill(pid_, SIGKILL);
        wait(5s);
    }
}

// Takes one snapshot of /proc as pid to (parent, name), then walks breadth-first from `root`:
// `below` grows while it is scanned, so grandchildren are reached. Names match by prefix, and
// `root` itself is never in the result.
std::vector<pid_t> descendants_named(pid_t root, const std::string& name) {
    std::map<pid_t, std::pair<pid_t, std::string>> all;  // pid -> parent, name
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        const auto file = entry.path().filename().string();
        if (file.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream in(entry.path() / "stat");
        std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // "<pid> (<name>) <state> <parent> ...": the name may hold spaces and parentheses.
        const auto open = stat.find('('), close = stat.rfind(')');
        // Skips stat files that are empty (the process ended meanwhile) or too short to hold a
        // state and parent after the name. rfind finds the last ')', so "12 (a) b) S 7" yields the
        // name "a) b" and parent 7.
        if (open == std::string::npos || close == std::string::npos || close + 4 >= stat.size()) continue;
        std::istringstream rest(stat.substr(close + 2));
        std::string state;
        pid_t parent = 0;
        rest >> state >> parent;
        all[std::stoi(file)] = {parent, stat.substr(open + 1, close - open - 1)};
    }
    std::vector<pid_t> found;
    std::vector<pid_t> below{root};
    for (std::size_t i = 0; i < below.size(); ++i) {
        for (const auto& [pid, info] : all) {
            if (info.first != below[i]) continue;
            below.push_back(pid);
            if (info.second.rfind(name, 0) == 0) found.push_back(pid);
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

// stderr goes into the same pipe, so `output` holds both streams. The read ends at EOF, which
// needs every write end closed, hence the parent closes its own before reading. A child ended by a
// signal gives status -1.
CommandResult run(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env) {
    int pipe_fds[2];
    if (pipe2(pipe_fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    const pid_t pid = spawn(argv, env, pipe_fds[1]);
    close(pipe_fds[1]);
    CommandResult result;
    std::array<char, 4096> buffer{};
    ssize_t n;
    while ((n = read(pipe_fds[0], buffer.data(), buffer.size())) > 0) result.output.append(buffer.data(), n);
    close(pipe_fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// The home folder is a fresh mkdtemp directory under the system temp path.
Desktop::Desktop(bool with_window_manager) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tallowmere-window-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    home_ = pattern;

    // Xvfb picks a free display itself and tells us its number.
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) throw std::runtime_error("pipe failed");
    const int log = open((home_ / "xvfb.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string screen = std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24";
    // keep_fd stops spawn from closing the write end that -displayfd names in the child.
    const pid_t xvfb = spawn(
        {"Xvfb", "-displayfd", std::to_string(pipe_fds[1]), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"}, {},
        log, pipe_fds[1]);
    close(log);
    // Closing the parent's write end lets the read see EOF if Xvfb dies without writing; reading
    // stops at the newline, so "5\n" gives DISPLAY ":5", and nothing read throws.
    close(pipe_fds[1]);
    std::string number;
    char c;
    while (read(pipe_fds[0], &c, 1) == 1 && c != '\n') number.push_back(c);
    close(pipe_fds[0]);
    if (number.empty()) {
        kill(xvfb, SIGKILL);
        throw std::runtime_error("Xvfb did not start (see " + (home_ / "xvfb.log").string() + ")");
    }
    // Adopting the pid makes xvfb_ terminate Xvfb when it is reset.
    xvfb_ = std::make_unique<Process>(xvfb);
    env_ = {{"DISPLAY", ":" + number},
            {"XDG_DATA_HOME", (home_ / "data").string()},
            {"XDG_CONFIG_HOME", (home_ / "config").string()},
            {"XDG_CACHE_HOME", (home_ / "cache").string()},
            {"XDG_RUNTIME_DIR", (home_ / "runtime").string()},
            {"HOME", home_.string()},
            {"NO_AT_BRIDGE", "1"},
            // What the shell decides (a refused address, say) shows in its log for tests to wait on.
            {"G_MESSAGES_DEBUG", "tallowmere"},
            {"GDK_BACKEND", "x11"},
            {"ASAN_OPTIONS", "detect_leaks=0"}};
    // Only the runtime folder is created here, with owner-only permissions.
    std::filesystem::create_directories(home_ / "runtime");
    std::filesystem::permissions(home_ / "runtime", std::filesystem::perms::owner_all);
    if (with_window_manager) {
        window_manager_ = std::make_unique<Process>(std::vector<std::string>{"openbox"}, env_, home_ / "openbox.log");
        // wmctrl -m succeeds once a window manager runs; a timeout here is not reported.
        wait_until([&] { return x({"wmctrl", "-m"}).status == 0; }, 10s);
    }
}

Desktop::~Desktop() {
    window_manager_.reset();
    xvfb_.reset();
    // KEEP_WINDOW_TEST_FILES keeps the logs and screenshots; the error_code keeps removal failures
    // from throwing in a destructor.
    if (std::getenv("KEEP_WINDOW_TEST_FILES") == nullptr) {
        std::error_code ec;
        std::filesystem::remove_all(home_, ec);
    }
}

std::filesystem::path Desktop::window_state_file() const {
    return home_ / "config" / "com.tallowmere.app" / ".window-state.json";
}

std::optional<std::string> Desktop::find_window(const std::string& title, std::chrono::milliseconds limit) const {
    std::optional<std::string> found;
    wait_until(
        [&] {
            // xdotool takes the title as a regular expression, anchored here at both ends; when
            // several windows match, the first listed is used.
            const auto r = x({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"});
            if (r.status != 0 || r.output.empty()) return false;
            found = r.output.substr(0, r.output.find('\n'));
            return true;
        },
        limit, 200ms);
    return found;
}

std::optional<Desktop::Geometry> Desktop::geometry(const std::string& window) const {
    const auto r = x({"xdotool", "getwindowgeometry", "--shell", window});
    if (r.status != 0) return std::nullopt;
    Geometry g;
    // Keys absent from the output stay 0 in the result.
    const std::regex line(R"((X|Y|WIDTH|HEIGHT)=(-?[0-9]+))");
    for (std::sregex_iterator it(r.output.begin(), r.output.end(), line), end; it != end; ++it) {
        const auto key = (*it)[1].str();
        const int value = std::stoi((*it)[2].str());
        if (key == "X")
            g.x = value;
        else if (key == "Y")
            g.y = value;
        else if (key == "WIDTH")
            g.width = value;
        else
            g.height = value;
    }
    return g;
}

int Desktop::colours_in(const std::string& window) const {
    const auto shot = home_ / ("shot-" + window + ".png");
    // %k makes ImageMagick print the number of unique colours; any failure gives 0. The shot is
    // named by the window id and overwritten each call.
    if (x({"import", "-window", window, shot.string()}).status != 0) return 0;
    const auto r = x({"convert", shot.string(), "-format", "%k", "info:"});
    return r.status == 0 ? std::atoi(r.output.c_str()) : 0;
}

std::string Desktop::picture(const std::string& window) const {
    const auto shot = home_ / ("picture-" + window + ".png");
    // import waits for ever on a window that has gone.
    if (x({"timeout", "30", "import", "-window", window, shot.string()}).status != 0) return {};
    const auto r = x({"convert", shot.string(), "-format", "%#", "info:"});
    return r.status == 0 ? r.output : std::string{};
}

std::unique_ptr<Process> Desktop::start(const std::filesystem::path& program, const std::string& log_name) {
    return std::make_unique<Process>(std::vector<std::string>{program.string()}, env_, home_ / log_name);
}

}  // namespace tallowmere::window_test
