// Start-up to the settled page and the memory of the whole process tree: the shell against
// WebKitGTK's MiniBrowser opening the same web build, and against MiniBrowser opening a blank
// page, both on the shell's rendering path and the same 960 x 600 viewport, with the local
// backend running (started by scripts/bench-shell.sh). Prints figures, asserts nothing.
//   bench_startup <tallowmere executable> <web build folder> [runs]
// The web build must point at the backend; MiniBrowser loads it over HTTP from 127.0.0.1 on
// BENCH_PREVIEW_PORT (default 14480), an origin the backend must allow. With BENCH_STARTUP_FRAMES
// set to a folder, the frame each run settled on is written there (PPM), to look at.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "harness.hpp"
#include "platform/rendering_path.hpp"
#include "settle.hpp"

using namespace tallowmere::window_test;
namespace platform = tallowmere::platform;
namespace fs = std::filesystem;

namespace {

constexpr const char* kMiniBrowser = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";

// Serves a folder on loopback the way a static web server would, plus a few pages of its own;
// "/sw.js" is withheld, since the shell's origin cannot run service workers either and
// precaching would skew the figures.
class StaticServer {
public:
    StaticServer(fs::path root, int port, std::map<std::string, std::string> pages)
        : root_(std::move(root)), pages_(std::move(pages)) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<std::uint16_t>(port));
        bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t n = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
        port_ = ntohs(a.sin_port);
        listen(fd_, 64);
        thread_ = std::thread([this] { serve(); });
    }
    ~StaticServer() {
        stop_ = true;
        shutdown(fd_, SHUT_RDWR);
        close(fd_);
        thread_.join();
    }
    [[nodiscard]] int port() const { return port_; }

private:
    static std::string type_of(const fs::path& p) {
        const auto e = p.extension().string();
        if (e == ".html") return "text/html";
        if (e == ".js" || e == ".mjs") return "text/javascript";
        if (e == ".css") return "text/css";
        if (e == ".json" || e == ".webmanifest") return "application/json";
        if (e == ".svg") return "image/svg+xml";
        if (e == ".png") return "image/png";
        if (e == ".woff2") return "font/woff2";
        if (e == ".woff") return "font/woff";
        if (e == ".ttf") return "font/ttf";
        return "application/octet-stream";
    }
    void serve() {
        while (!stop_) {
            const int c = accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            // One thread per connection: browsers open spare connections that stay silent.
            std::thread([this, c] { answer(c); }).detach();
        }
    }
    void answer(int c) const {
        std::string request;
        char buffer[4096];
        ssize_t n;
        while (request.find("\r\n\r\n") == std::string::npos && (n = read(c, buffer, sizeof buffer)) > 0)
            request.append(buffer, static_cast<std::size_t>(n));
        std::istringstream line(request);
        std::string method, target;
        line >> method >> target;
        target = target.substr(0, target.find_first_of("?#"));
        fs::path file = root_ / fs::path(target).relative_path();
        if (target.find("..") != std::string::npos || !fs::is_regular_file(file)) file = root_ / "index.html";
        std::string head, body;
        if (target == "/sw.js") {
            head = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n";
        } else if (const auto page = pages_.find(target); page != pages_.end()) {
            body = page->second;
            head =
                "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
        } else {
            std::ifstream in(file, std::ios::binary);
            body.assign(std::istreambuf_iterator<char>(in), {});
            head = "HTTP/1.1 200 OK\r\nContent-Type: " + type_of(file) +
                   "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
        }
        const auto reply = head + "Connection: close\r\n\r\n" + body;
        for (std::size_t sent = 0; sent < reply.size();) {
            const auto w = write(c, reply.data() + sent, reply.size() - sent);
            if (w <= 0) break;
            sent += static_cast<std::size_t>(w);
        }
        close(c);
    }
    fs::path root_;
    std::map<std::string, std::string> pages_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

std::vector<pid_t> tree_of(pid_t root) {
    std::map<pid_t, std::vector<pid_t>> children;
    std::error_code ec;  // processes end while we walk /proc
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        const auto name = entry.path().filename().string();
        if (!std::all_of(name.begin(), name.end(), ::isdigit)) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string text((std::istreambuf_iterator<char>(stat)), {});
        const auto close_paren = text.rfind(')');
        if (close_paren == std::string::npos || close_paren + 2 >= text.size()) continue;
        std::istringstream rest(text.substr(close_paren + 2));
        char state;
        pid_t ppid;
        rest >> state >> ppid;
        children[ppid].push_back(std::stoi(name));
    }
    std::vector<pid_t> all{root};
    for (std::size_t i = 0; i < all.size(); ++i)
        for (pid_t c : children[all[i]]) all.push_back(c);
    return all;
}

// Resident and proportional set sizes of a process, in KiB.
std::pair<long, long> memory_of(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string key;
    long value = 0, rss = 0, pss = 0;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        fields >> key >> value;
        if (key == "Rss:") rss = value;
        if (key == "Pss:") pss = value;
    }
    return {rss, pss};
}

constexpr int kViewWidth = 960, kViewHeight = 600, kStep = 4;

std::optional<Frame> capture(Display* display, Window window, int top, double ms) {
    XImage* image = XGetImage(display, window, 0, top, kViewWidth, kViewHeight, AllPlanes, ZPixmap);
    if (image == nullptr) return std::nullopt;
    Frame f{ms, {}};
    f.pixels.reserve((kViewWidth / kStep) * (kViewHeight / kStep));
    for (int y = 0; y < kViewHeight; y += kStep)
        for (int x = 0; x < kViewWidth; x += kStep)
            f.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xffffff));
    XDestroyImage(image);
    return f;
}

// The first mapped top-level window at least `min_width` wide (the program's own window).
Window window_of(Display* display, int min_width) {
    Window root_return, parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root_return, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable && a.width >= min_width &&
            a.height >= 300)
            found = children[i];
    }
    if (children) XFree(children);
    return found;
}

struct Sample {
    double settled_ms = -1;  // exec until the first frame equal to the settled page
    bool stalled_without_page = false;
    long rss_kib = 0;
    long pss_kib = 0;
    std::size_t processes = 0;
    std::optional<Frame> last;
};

struct Program {
    std::string name;
    std::vector<std::string> argv;
    std::map<std::string, std::string> env;  // over the desktop's
    PageSignature page;
    int toolbar = 0;      // rows above the viewport
    bool resize = false;  // size the window to the viewport plus its toolbar
};

// Starts the program and captures its viewport about every 30 ms until the picture shows the
// page and has not changed for 2 s (or 40 s have passed).
Sample measure(const Desktop& desktop, const Program& program, const fs::path& log) {
    Display* display = XOpenDisplay(desktop.env().at("DISPLAY").c_str());
    Sample s;
    auto env = desktop.env();
    for (const auto& [key, value] : program.env) env[key] = value;
    const auto start = std::chrono::steady_clock::now();
    const auto now_ms = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    Process child(program.argv, env, log);
    Window window = 0;
    wait_until([&] { return (window = window_of(display, 400)) != 0; }, 40s, 5ms);
    if (window != 0 && program.resize) {
        XResizeWindow(display, window, kViewWidth, static_cast<unsigned>(kViewHeight + program.toolbar));
        XSync(display, False);
    }
    SettleWatch watch(program.page, 2000);
    while (window != 0 && now_ms() < 40000) {
        auto frame = capture(display, window, program.toolbar, now_ms());
        if (frame && watch.add(std::move(*frame))) break;
        std::this_thread::sleep_for(30ms);
    }
    if (const auto ms = watch.settled_ms()) s.settled_ms = *ms;
    s.stalled_without_page = watch.stalled_without_page();
    if (watch.last() != nullptr) s.last = *watch.last();
    // Memory once the page has settled, not at a fixed time.
    const auto tree = tree_of(child.pid());
    s.processes = tree.size();
    for (pid_t p : tree) {
        const auto [rss, pss] = memory_of(p);
        s.rss_kib += rss;
        s.pss_kib += pss;
    }
    child.terminate();
    XCloseDisplay(display);
    return s;
}

// Writes a sampled frame as a PPM picture, to look at what a run settled on.
void write_frame(const Frame& f, const fs::path& file) {
    std::ofstream out(file, std::ios::binary);
    out << "P6\n" << kViewWidth / kStep << " " << kViewHeight / kStep << "\n255\n";
    for (auto p : f.pixels)
        out.put(static_cast<char>(p >> 16)).put(static_cast<char>(p >> 8)).put(static_cast<char>(p));
}

// MiniBrowser's toolbar height: the first row of a page of one known colour.
int toolbar_height(const Desktop& desktop) {
    Display* display = XOpenDisplay(desktop.env().at("DISPLAY").c_str());
    Process child({kMiniBrowser, "data:text/html,<body style='margin:0;background:%23123456'>"}, desktop.env(),
                  desktop.home() / "calibration.log");
    int rows = -1;
    wait_until(
        [&] {
            const Window w = window_of(display, 400);
            if (w == 0) return false;
            XImage* image = XGetImage(display, w, 10, 0, 1, 300, AllPlanes, ZPixmap);
            if (image == nullptr) return false;
            for (int y = 0; y < 300 && rows < 0; ++y)
                if ((XGetPixel(image, 0, y) & 0xffffff) == 0x123456) rows = y;
            XDestroyImage(image);
            return rows >= 0;
        },
        40s, 50ms);
    child.terminate();
    XCloseDisplay(display);
    return rows;
}

// Windows come and go while we look at them; a vanished one is not an error here.
int ignore_x_errors(Display*, XErrorEvent*) { return 0; }

struct Figures {
    double min = 0, median = 0, max = 0;
};
Figures figures(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2], v.back()};
}

// The signed-out home page: its background, the header band and the suggestion cards. A blank
// webview, "Loading..." and the loading overlay have none of them.
const PageSignature kHomePage = {{0xfaecc2, 0.30}, {0xd3e7d0, 0.03}, {0x8dc1cc, 0.03}};

// The anchor: the least a page can be, one line of text on a coloured background (a white page
// could not be told from an empty webview).
constexpr const char* kBlankPath = "/bench-blank-page.html";
constexpr const char* kBlankPage =
    "<!doctype html><html><head><meta charset=\"utf-8\"><title>blank</title></head>"
    "<body style=\"margin:0;background:#c2d4fa\"><p>blank</p></body></html>";
const PageSignature kBlank = {{0xc2d4fa, 0.90}};

void print_ratio(const char* what, double ratio, double aim) {
    std::printf("  %-44s %.2f  (aim <= %.2f: %s)\n", what, ratio, aim, ratio <= aim ? "met" : "missed");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <tallowmere executable> <web build folder> [runs]\n", argv[0]);
        return 2;
    }
    const fs::path shell = fs::absolute(argv[1]);
    const fs::path dist = fs::absolute(argv[2]);
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    if (!fs::exists(kMiniBrowser)) {
        std::fprintf(stderr, "MiniBrowser not found at %s (package libwebkit2gtk-4.1-0)\n", kMiniBrowser);
        return 1;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    XSetErrorHandler(ignore_x_errors);
    Desktop desktop;
    const char* port_text = std::getenv("BENCH_PREVIEW_PORT");
    StaticServer server(dist, port_text != nullptr ? std::atoi(port_text) : 14480, {{kBlankPath, kBlankPage}});
    const auto url = "http://127.0.0.1:" + std::to_string(server.port()) + "/";
    const int toolbar = toolbar_height(desktop);
    if (toolbar < 0) {
        std::printf("MiniBrowser showed no page: no figures\n");
        return 1;
    }
    // MiniBrowser draws the way the shell would here: the shell sets this for its web processes
    // when it chooses CPU rendering, and leaves a value the user set alone.
    std::map<std::string, std::string> same_path;
    const bool cpu = platform::rendering_path_here() == platform::RenderingPath::cpu;
    if (cpu) same_path["WEBKIT_SKIA_ENABLE_CPU_RENDERING"] = "1";
    const char* frames_dir = std::getenv("BENCH_STARTUP_FRAMES");

    const std::vector<Program> programs = {
        {"tallowmere", {shell.string()}, {}, kHomePage, 0, false},
        {"MiniBrowser", {kMiniBrowser, "--enable-sandbox", url}, same_path, kHomePage, toolbar, true},
        {"blank page", {kMiniBrowser, "--enable-sandbox", url + (kBlankPath + 1)}, same_path, kBlank, toolbar, true},
    };
    const std::size_t n = programs.size();
    std::vector<std::vector<double>> settled(n), rss(n), pss(n);
    std::vector<std::size_t> processes(n, 0);
    std::vector<int> stalls(n, 0), missed(n, 0);
    // Run 0 warms up what any desktop keeps between starts (GStreamer's plugin registry, fonts)
    // and is not counted. The programs take turns, so a busy spell of the machine hits them alike.
    for (int run = 0; run <= runs; ++run) {
        for (std::size_t which = 0; which < n; ++which) {
            const auto& program = programs[which];
            // Fresh web profiles every run: nothing of the page cached or stored from the run before.
            std::error_code ec;
            fs::remove_all(desktop.home() / "data", ec);
            for (const auto& entry : fs::directory_iterator(desktop.home() / "cache", ec))
                if (entry.path().filename() != "gstreamer-1.0" && entry.path().filename() != "fontconfig")
                    fs::remove_all(entry.path(), ec);
            const auto s = measure(desktop, program, desktop.home() / (program.name + ".log"));
            if (frames_dir != nullptr && s.last)
                write_frame(*s.last, fs::path(frames_dir) / (program.name + "-" + std::to_string(run) + ".ppm"));
            if (run == 0) continue;
            if (s.stalled_without_page) ++stalls[which];
            if (s.settled_ms < 0) {
                ++missed[which];
                std::printf("%s: run %d did not settle on the page within 40 s; not counted\n", program.name.c_str(),
                            run);
                continue;
            }
            settled[which].push_back(s.settled_ms);
            rss[which].push_back(static_cast<double>(s.rss_kib) / 1024.0);
            pss[which].push_back(static_cast<double>(s.pss_kib) / 1024.0);
            processes[which] = s.processes;
        }
    }
    std::printf(
        "start-up to the settled page: exec until the first frame of the picture that shows the page and\n"
        "then holds for 2 s; %d runs each, taking turns, 960 x 600 viewport, local backend running.\n"
        "Rendering path: %s; MiniBrowser loads the same web build %s from %s\n",
        runs, cpu ? "CPU (WEBKIT_SKIA_ENABLE_CPU_RENDERING=1 for MiniBrowser too)" : "GPU", dist.c_str(), url.c_str());
    for (std::size_t which = 0; which < n; ++which) {
        const auto t = figures(settled[which]), r = figures(rss[which]), p = figures(pss[which]);
        std::printf(
            "  %-12s min %6.0f  median %6.0f  max %6.0f ms  (%zu of %d runs counted; a still picture"
            " without the page in %d)   %zu processes, RSS %6.1f MiB, PSS %6.1f MiB (medians)\n",
            programs[which].name.c_str(), t.min, t.median, t.max, settled[which].size(), runs, stalls[which],
            processes[which], r.median, p.median);
    }
    if (settled[0].empty() || settled[1].empty() || settled[2].empty()) return 1;
    const double shell_ms = figures(settled[0]).median;
    print_ratio("shell / MiniBrowser on the same path", shell_ms / figures(settled[1]).median, 0.8);
    print_ratio("shell / a blank page on the same path", shell_ms / figures(settled[2]).median, 1.2);
    std::printf("  memory, shell / MiniBrowser (medians): RSS %.2f, PSS %.2f\n",
                figures(rss[0]).median / figures(rss[1]).median, figures(pss[0]).median / figures(pss[1]).median);
    std::printf("  memory, shell / a blank page (medians): RSS %.2f, PSS %.2f\n",
                figures(rss[0]).median / figures(rss[2]).median, figures(pss[0]).median / figures(pss[2]).median);
    print_ratio("PSS, shell / a blank page on the same path", figures(pss[0]).median / figures(pss[2]).median, 1.15);
    return 0;
}
