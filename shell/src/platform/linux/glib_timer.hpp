#pragma once
// One-shot timers on the GTK main loop.
#include <chrono>
#include <functional>
#include <string_view>

namespace tallowmere::platform {

// Runs `task` once after `delay`; scheduling again under the same id replaces the pending one.
void schedule_on_main_loop(std::string_view id, std::chrono::milliseconds delay, std::function<void()> task);

}  // namespace tallowmere::platform
