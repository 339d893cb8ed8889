#pragma once
// The one way the shell ends the process on a start-up failure.
#include <string_view>

namespace tallowmere::platform {

inline constexpr int kFatalExitCode = 101;

// Where a fatal error was raised (std::source_location is not usable with every compiler here).
struct SourcePlace {
    const char* file;
    int line;
    static constexpr SourcePlace here(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        return {file, line};
    }
};

// Writes "fatal error at <file>:<line>: <message>" to standard error and exits with 101.
[[noreturn]] void fatal_exit(std::string_view message, SourcePlace where = SourcePlace::here());

}  // namespace tallowmere::platform
