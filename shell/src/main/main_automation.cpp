// Test build only: the same program, with its webview open to WebDriver sessions. The driver
// passes "--automation"; like the shipped program, this one reads no arguments.
#include "main/startup.hpp"
#include "platform/automation.hpp"

int main() {
    tallowmere::StartupSeams seams;
    seams.run_options.extension = tallowmere::platform::webdriver_extension();
    tallowmere::start_shell(seams);
}
