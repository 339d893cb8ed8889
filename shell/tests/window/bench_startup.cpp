// Start-up to first paint and resident memory of the whole process tree: the shell against
// WebKitGTK's MiniBrowser opening the same web build from disk. Prints figures, asserts nothing.
//   bench_startup <tallowmere executable> <web build folder> [runs]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <set>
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
    explicit StaticServer(fs::path root) : root_(std::move(root)) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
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

// True once the biggest top-level window, below its top 15 % (where MiniBrowser has its toolbar),
// shows more than one colour, or one colour that is neither the black of a fresh X window nor
// the white of an empty webview: the page has painted.
bool page_painted(Display* display) {
    Window root_return, parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root_return, &parent, &children, &count)) return false;
    Window best = 0;
    int best_area = 0, w = 0, h = 0;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(display, children[i], &a) || a.map_state != IsViewable) continue;
        if (a.width * a.height > best_area && a.width >= 400 && a.height >= 300) {
            best = children[i];
            best_area = a.width * a.height;
            w = a.width;
            h = a.height;
        }
    }
    if (children) XFree(children);
    if (best == 0) return false;
    const int top = h * 15 / 100, height = h * 80 / 100;
    XImage* image = XGetImage(display, best, 0, top, static_cast<unsigned>(w), static_cast<unsigned>(height),
                              AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    std::set<unsigned long> colours;
    for (int y = 0; y < height && colours.size() < 2; y += 3)
        for (int x = 0; x < w && colours.size() < 2; x += 3) colours.insert(XGetPixel(image, x, y));
    XDestroyImage(image);
    if (colours.size() >= 2) return true;
    const unsigned long only = colours.empty() ? 0 : *colours.begin() & 0xffffff;
    return only != 0 && only != 0xffffff;
}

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

struct Sample {
    double paint_ms = -1;
    long rss_kib = 0;
    long pss_kib = 0;
    std::size_t processes = 0;
};

Sample measure(const Desktop& desktop, const std::vector<std::string>& argv, const fs::path& log) {
    Display* display = XOpenDisplay(desktop.env().at("DISPLAY").c_str());
    Sample s;
    const auto start = std::chrono::steady_clock::now();
    Process program(argv, desktop.env(), log);
    if (wait_until([&] { return page_painted(display); }, 30s, 2ms))
        s.paint_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::this_thread::sleep_for(3s);  // let the page settle before counting memory
    const auto tree = tree_of(program.pid());
    s.processes = tree.size();
    for (pid_t p : tree) {
        const auto [rss, pss] = memory_of(p);
        s.rss_kib += rss;
        s.pss_kib += pss;
    }
    program.terminate();
    XCloseDisplay(display);
    return s;
}

// Windows come and go while we look at them; a vanished one is not an error here.
int ignore_x_errors(Display*, XErrorEvent*) { return 0; }

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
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
    StaticServer server(dist);
    const auto url = "http://127.0.0.1:" + std::to_string(server.port()) + "/";

    std::vector<double> paint[2], rss[2], pss[2];
    std::size_t processes[2] = {0, 0};
    const char* names[2] = {"tallowmere", "MiniBrowser"};
    // Run 0 warms up what any desktop keeps between starts (GStreamer's plugin registry, fonts)
    // and is not counted.
    for (int run = 0; run <= runs; ++run) {
        for (int which = 0; which < 2; ++which) {
            // Fresh web profiles every run: nothing of the page cached from the run before.
            std::error_code ec;
            fs::remove_all(desktop.home() / "data", ec);
            for (const auto& entry : fs::directory_iterator(desktop.home() / "cache", ec))
                if (entry.path().filename() != "gstreamer-1.0" && entry.path().filename() != "fontconfig")
                    fs::remove_all(entry.path(), ec);
            const std::vector<std::string> command =
                which == 0 ? std::vector<std::string>{shell.string()}
                           : std::vector<std::string>{kMiniBrowser, "--enable-sandbox", url};
            const auto s = measure(desktop, command, desktop.home() / (std::string(names[which]) + ".log"));
            if (run == 0) continue;
            if (s.paint_ms < 0) {
                std::printf("%s: no first paint within 30 s (run %d)\n", names[which], run + 1);
                continue;
            }
            paint[which].push_back(s.paint_ms);
            rss[which].push_back(static_cast<double>(s.rss_kib) / 1024.0);
            pss[which].push_back(static_cast<double>(s.pss_kib) / 1024.0);
            processes[which] = s.processes;
        }
    }
    std::printf("start-up and memory, median of %d runs (web build %s; MiniBrowser loads it from %s)\n",
                runs, dist.c_str(), url.c_str());
    for (int which = 0; which < 2; ++which)
        std::printf("  %-12s first paint %7.0f ms   process tree %zu processes, RSS %6.1f MiB, PSS %6.1f MiB\n",
                    names[which], median(paint[which]), processes[which], median(rss[which]), median(pss[which]));
    if (!paint[0].empty() && !paint[1].empty()) {
        std::printf("  ratio shell / MiniBrowser: first paint %.2f, RSS %.2f, PSS %.2f (aim <= 1.2)\n",
                    median(paint[0]) / median(paint[1]), median(rss[0]) / median(rss[1]),
                    median(pss[0]) / median(pss[1]));
    }
    return paint[0].empty() || paint[1].empty() ? 1 : 0;
}
