/*
 * Drives WebKitWebDriver over plain HTTP on loopback. The constructor picks a port, starts the
 * driver with its output in a log under the desktop's home, and polls /status until it answers. It
 * then opens a session whose id prefixes every later command. open, script, async_script and find
 * all go through command, which unwraps the answer's value and turns an error value into an
 * exception. end deletes the session and drops the driver; the destructor calls it too.
 */
#include "webdriver.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tallowmere::window_test {
namespace {

// Binding to port 0 on loopback lets the kernel choose an unused port; the socket is closed before
// the number is passed to the driver.
int free_port() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

// Each chunk is a hex size line, that many bytes, then CRLF; a zero size or a missing line ends
// the body. For "5\r\nhello\r\n0\r\n\r\n" the first pass appends hello and moves at to 10, where
// the 0 chunk stops.
std::string dechunk(const std::string& body) {
    std::string out;
    std::size_t at = 0;
    while (at < body.size()) {
        const auto eol = body.find("\r\n", at);
        if (eol == std::string::npos) break;
        const auto size = std::stoul(body.substr(at, eol - at), nullptr, 16);
        if (size == 0) break;
        out.append(body, eol + 2, size);
        at = eol + 2 + size + 2;
    }
    return out;
}

// One HTTP/1.1 exchange on loopback; nothing here needs keep-alive.
std::optional<std::string> http(int port, const std::string& method, const std::string& path, const std::string& body) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return std::nullopt;
    }
    // Connection: close makes the driver end the stream after its answer, so reading until end of
    // file collects the whole response.
    std::string request = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                          "Content-Type: application/json\r\nConnection: close\r\n" +
                          "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    for (std::size_t sent = 0; sent < request.size();) {
        const auto n = write(fd, request.data() + sent, request.size() - sent);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    std::string answer;
    char buffer[8192];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) answer.append(buffer, static_cast<std::size_t>(n));
    close(fd);
    const auto split = answer.find("\r\n\r\n");
    // A reply without a header/body separator, including an empty read, counts as no answer, just
    // like a refused connection.
    if (split == std::string::npos) return std::nullopt;
    auto head = answer.substr(0, split);
    auto content = answer.substr(split + 4);
    // Only the head is lowered, so the chunked check matches any header case while the content
    // stays as sent.
    for (auto& ch : head) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (head.find("transfer-encoding: chunked") != std::string::npos) content = dechunk(content);
    return content;
}

}  // namespace

WebDriverSession::WebDriverSession(const Desktop& desktop, const std::filesystem::path& program)
    : log_(desktop.home() / "webdriver.log"), port_(free_port()) {
    driver_ = std::make_unique<Process>(std::vector<std::string>{"WebKitWebDriver", "--port=" + std::to_string(port_)},
                                        desktop.env(), log_);
    // Any HTTP answer at all means the driver is listening; the status content is not inspected.
    if (!wait_until([&] { return http(port_, "GET", "/status", "").has_value(); }, 15s))
        throw std::runtime_error("WebKitWebDriver did not start");
    // Asks the driver to launch program, with no extra arguments, through the WebKitGTK browser
    // options.
    const nlohmann::json capabilities = {
        {"capabilities",
         {{"alwaysMatch",
           {{"webkitgtk:browserOptions", {{"binary", program.string()}, {"args", nlohmann::json::array()}}}}}}}};
    const auto answer = http(port_, "POST", "/session", capabilities.dump());
    if (!answer) throw std::runtime_error("no answer to the new session request");
    const auto json = nlohmann::json::parse(*answer);
    if (!json["value"].contains("sessionId")) throw std::runtime_error("the driver refused a session: " + json.dump());
    session_ = json["value"]["sessionId"].get<std::string>();
}

WebDriverSession::~WebDriverSession() {
    try {
        end();
    } catch (...) {}
}

nlohmann::json WebDriverSession::command(const std::string& method, const std::string& path,
                                         const nlohmann::json& body) {
    // A null body goes out as {}, so every command carries a JSON object.
    const auto answer = http(port_, method, "/session/" + session_ + path, body.is_null() ? "{}" : body.dump());
    if (!answer) throw std::runtime_error("no answer from the driver to " + path);
    // Parsed without throwing, so an unreadable answer is reported with its raw text.
    const auto json = nlohmann::json::parse(*answer, nullptr, false);
    if (json.is_discarded()) throw std::runtime_error("unreadable answer to " + path + ": " + *answer);
    const auto& value = json["value"];
    // Only an object value holding an error member is treated as an error; other values, null from
    // a script included, are returned.
    if (value.is_object() && value.contains("error"))
        throw std::runtime_error(path + ": " + value["error"].get<std::string>() + " " + value.value("message", ""));
    return value;
}

void WebDriverSession::open(const std::string& url) {
    command("POST", "/url", {{"url", url}});
    const bool loaded = wait_until(
        [&] {
            try {
                // Each poll runs a fresh script; if that command fails while the old document is
                // being replaced, the poll counts as not yet loaded.
                return script("return document.readyState === 'complete' && document.body !== null") == true;
            } catch (const std::exception&) {
                return false;  // between documents
            }
        },
        30s);
    if (!loaded) throw std::runtime_error("the page at " + url + " did not finish loading");
}

nlohmann::json WebDriverSession::script(const std::string& source, nlohmann::json args) {
    return command("POST", "/execute/sync", {{"script", source}, {"args", std::move(args)}});
}

nlohmann::json WebDriverSession::async_script(const std::string& source) {
    // Binds the driver's completion callback, always passed as the last argument, to done before
    // the caller's source runs.
    return command(
        "POST", "/execute/async",
        {{"script", "const done = arguments[arguments.length - 1];\n" + source}, {"args", nlohmann::json::array()}});
}

std::string WebDriverSession::find(const std::string& css) {
    const auto found = command("POST", "/element", {{"using", "css selector"}, {"value", css}});
    // The element arrives as an object with one member; its value is taken whatever that member is
    // called.
    return found.begin().value().get<std::string>();
}

std::string WebDriverSession::log() const {
    std::ifstream in(log_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::optional<pid_t> WebDriverSession::program() const {
    if (!driver_) return std::nullopt;
    // Searches the driver's descendant processes by name and takes the first match.
    const auto found = descendants_named(driver_->pid(), "tallowmere");
    if (found.empty()) return std::nullopt;
    return found.front();
}

void WebDriverSession::end() {
    if (session_.empty()) return;
    // The id is moved out and session_ cleared before the request, so any later end, the
    // destructor's included, returns at once.
    const auto id = std::move(session_);
    session_.clear();
    http(port_, "DELETE", "/session/" + id, "");
    // The driver is dropped only after the delete, which needs it still running to answer.
    driver_.reset();
}

}  // namespace tallowmere::window_test
