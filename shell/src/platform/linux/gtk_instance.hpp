#pragma once
// Answers later starts of the program on the GTK main loop.
#include <functional>
#include <string>

#include "platform/single_instance.hpp"

namespace tallowmere::platform::linux_backend {

// Shows the window for a later start with its activation token; false while the program closes.
using ShowWindow = std::function<bool(const std::string& activation_token)>;

// From now on, each later start that reaches `instance` is answered through `show`.
void answer_later_starts(const RunningInstance& instance, ShowWindow show);

}  // namespace tallowmere::platform::linux_backend
