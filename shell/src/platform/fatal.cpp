#include "platform/fatal.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace tallowmere::platform {

void fatal_exit(std::string_view message, SourcePlace where) {
    std::string line = "fatal error at ";
    line.append(where.file).append(":").append(std::to_string(where.line)).append(": ");
    line.append(message).append("\n");
    std::fflush(stdout);
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    // At once: no exit handlers, nothing of a half-started shell runs again.
    std::_Exit(kFatalExitCode);
}

}  // namespace tallowmere::platform
