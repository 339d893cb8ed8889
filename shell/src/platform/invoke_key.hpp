#pragma once
// The key the page's bridge script must present with every command; new for every run.
#include <string>
#include <string_view>

#include "platform/result.hpp"

namespace tallowmere::platform {

// Sixteen bytes from the system's random source, as hexadecimal; an error when the system
// gives none (the shell cannot start without one).
Result<std::string> generate_invoke_key();
// Compares in time independent of where the texts differ.
bool invoke_keys_match(std::string_view expected, std::string_view presented);

}  // namespace tallowmere::platform
