#pragma once
// Just enough of the WebDriver protocol to drive the program's own webview.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "harness.hpp"

namespace tallowmere::window_test {

class WebDriverSession {
public:
    // Starts WebKitWebDriver on a free loopback port and opens a session on `program`.
    WebDriverSession(const Desktop& desktop, const std::filesystem::path& program);
    ~WebDriverSession();
    WebDriverSession(const WebDriverSession&) = delete;
    WebDriverSession& operator=(const WebDriverSession&) = delete;

    // The "value" of the answer; throws with the driver's message on an error answer.
    nlohmann::json command(const std::string& method, const std::string& path, const nlohmann::json& body = nullptr);
    // Navigates and returns once the new document has finished loading: the driver can answer
    // while the document is still being parsed, before it has a body.
    void open(const std::string& url);
    nlohmann::json script(const std::string& source, nlohmann::json args = nlohmann::json::array());
    // `source` calls `done(value)` (the last argument) when it has its answer.
    nlohmann::json async_script(const std::string& source);
    std::string find(const std::string& css);  // element id
    // What the driver and the program it started have written so far.
    [[nodiscard]] std::string log() const;
    // The program the driver started, while it runs.
    [[nodiscard]] std::optional<pid_t> program() const;
    // Ends the session; the driver closes the program's window.
    void end();

private:
    std::unique_ptr<Process> driver_;
    std::filesystem::path log_;
    int port_ = 0;
    std::string session_;
};

}  // namespace tallowmere::window_test
