// Test build only: the same program, with its webview open to WebDriver sessions. The driver
// passes "--automation"; like the shipped program, this one reads no arguments.
#include "main/startup.hpp"

int main() {
    tallowmere::StartupSeams seams;
    seams.run_options.allow_automation = true;
    tallowmere::start_shell(seams);
}
