// Start-up to the settled page and the memory of the whole process tree: the shell against
// WebKitGTK's MiniBrowser opening the same web build on the same 960 x 600 viewport, with the
// local backend running (started by scripts/bench-shell.sh). Prints figures, asserts nothing.
//   bench_startup <tallowmere executable> <web build folder> [runs]
// The web build must point at the backend; MiniBrowser loads it over HTTP from 127.0.0.1 on
// BENCH_PREVIEW_PORT (default 14480), an origin the backend must allow.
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

using namespace tallowmere::window_test;
namespace fs = std::filesystem;

namespace {

constexpr const char* kMiniBrowser = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";

// Serves a folder on loopback the way a static web server would; "/sw.js" is withheld, since the
// shell's origin cannot run service workers either and precaching would skew the figures.
class StaticServer {
public:
    StaticServer(fs::path root, int port) : root_(std::move(root)) {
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
        } else {
            std::ifstream in(file, std::ios::binary);
            body.assign(std::istreambuf_iterator<char>(in), {});
            head = "HTTP/1.1 200 OK\r\nContent-Type: " + type_of(file) + "\r\nContent-Length: " +
                   std::to_string(body.size()) + "\r\n";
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

// A window's picture, every fourth pixel of every fourth row, as 0xRRGGBB.
struct Frame {
    double ms = 0;
    std::vector<std::uint32_t> pixels;
};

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

// Equal to within a small tolerance: at most 0.5 % of the sampled pixels differ by more than 24
// in a channel (a blinking caret or antialiasing never hides a layout change).
bool same_picture(const Frame& a, const Frame& b) {
    if (a.pixels.size() != b.pixels.size()) return false;
    std::size_t differ = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const auto p = a.pixels[i], q = b.pixels[i];
        for (int shift : {0, 8, 16}) {
            const int d = static_cast<int>((p >> shift) & 0xff) - static_cast<int>((q >> shift) & 0xff);
            if (d > 24 || d < -24) {
                ++differ;
                break;
            }
        }
    }
    return differ * 200 <= a.pixels.size();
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
    double settled_ms = -1;  // exec until the first frame equal to the settled one
    long rss_kib = 0;
    long pss_kib = 0;
    std::size_t processes = 0;
};

struct Program {
    std::vector<std::string> argv;
    int toolbar = 0;             // rows above the viewport
    bool resize = false;         // size the window to the viewport plus its toolbar
};

// Starts the program, captures its viewport about every 30 ms until the picture has not
// changed for 2 s (or 40 s have passed), and finds the first frame equal to the last one.
Sample measure(const Desktop& desktop, const Program& program, const fs::path& log) {
    Display* display = XOpenDisplay(desktop.env().at("DISPLAY").c_str());
    Sample s;
    const auto start = std::chrono::steady_clock::now();
    const auto now_ms = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    Process child(program.argv, desktop.env(), log);
    Window window = 0;
    wait_until([&] { return (window = window_of(display, 400)) != 0; }, 40s, 5ms);
    if (window != 0 && program.resize) {
        XResizeWindow(display, window, kViewWidth, static_cast<unsigned>(kViewHeight + program.toolbar));
        XSync(display, False);
    }
    std::vector<Frame> frames;
    double still_since = -1;
    while (window != 0 && now_ms() < 40000) {
        auto frame = capture(display, window, program.toolbar, now_ms());
        if (frame) {
            if (frames.empty() || !same_picture(frames.back(), *frame)) still_since = frame->ms;
            frames.push_back(std::move(*frame));
            if (frames.back().ms - still_since >= 2000) break;
        }
        std::this_thread::sleep_for(30ms);
    }
    if (!frames.empty() && frames.back().ms - still_since >= 2000) {
        const Frame& settled = frames.back();
        for (const auto& f : frames)
            if (same_picture(f, settled)) {
                s.settled_ms = f.ms;
                break;
            }
    }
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
    StaticServer server(dist, port_text != nullptr ? std::atoi(port_text) : 14480);
    const auto url = "http://127.0.0.1:" + std::to_string(server.port()) + "/";
    const int toolbar = toolbar_height(desktop);
    if (toolbar < 0) {
        std::printf("MiniBrowser showed no page: no figures\n");
        return 1;
    }

    const char* names[2] = {"tallowmere", "MiniBrowser"};
    const Program programs[2] = {{{shell.string()}, 0, false},
                                 {{kMiniBrowser, "--enable-sandbox", url}, toolbar, true}};
    std::vector<double> settled[2], rss[2], pss[2];
    std::size_t processes[2] = {0, 0};
    // Run 0 warms up what any desktop keeps between starts (GStreamer's plugin registry, fonts)
    // and is not counted.
    for (int run = 0; run <= runs; ++run) {
        for (int which = 0; which < 2; ++which) {
            // Fresh web profiles every run: nothing of the page cached or stored from the run before.
            std::error_code ec;
            fs::remove_all(desktop.home() / "data", ec);
            for (const auto& entry : fs::directory_iterator(desktop.home() / "cache", ec))
                if (entry.path().filename() != "gstreamer-1.0" && entry.path().filename() != "fontconfig")
                    fs::remove_all(entry.path(), ec);
            const auto s = measure(desktop, programs[which], desktop.home() / (std::string(names[which]) + ".log"));
            if (run == 0) continue;
            if (s.settled_ms < 0) {
                std::printf("%s: the page did not settle within 40 s (run %d)\n", names[which], run);
                continue;
            }
            settled[which].push_back(s.settled_ms);
            rss[which].push_back(static_cast<double>(s.rss_kib) / 1024.0);
            pss[which].push_back(static_cast<double>(s.pss_kib) / 1024.0);
            processes[which] = s.processes;
        }
    }
    std::printf("start-up to the settled page (exec until the first frame equal to the settled one), %d runs,\n"
                "960 x 600 viewport, web build %s (MiniBrowser loads it from %s), local backend running\n",
                runs, dist.c_str(), url.c_str());
    for (int which = 0; which < 2; ++which) {
        const auto t = figures(settled[which]), r = figures(rss[which]), p = figures(pss[which]);
        std::printf("  %-12s settled page min %6.0f  median %6.0f  max %6.0f ms   %zu processes,"
                    " summed RSS %6.1f MiB, PSS %6.1f MiB (medians)\n",
                    names[which], t.min, t.median, t.max, processes[which], r.median, p.median);
    }
    if (!settled[0].empty() && !settled[1].empty()) {
        std::printf("  ratio shell / MiniBrowser (medians): settled page %.2f (aim <= 0.5 without a GPU), RSS %.2f,"
                    " PSS %.2f\n",
                    figures(settled[0]).median / figures(settled[1]).median,
                    figures(rss[0]).median / figures(rss[1]).median, figures(pss[0]).median / figures(pss[1]).median);
    }
    return settled[0].empty() || settled[1].empty() ? 1 : 0;
}
