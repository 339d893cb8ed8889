/*
 * Counts reloads in a row: an end at least kSteadyAfter after the last finished load clears the
 * count. After kReloadsInARow reloads without that, each end gives up until start_over.
 */
#include "platform/page_recovery.hpp"

namespace tallowmere::platform {

PageRecovery::Step PageRecovery::process_ended(Clock::time_point now) {
    // Example: loads finishing 10 s before each of four crashes give Reload, Reload, Reload, then
    // GiveUp.
    if (loaded_at_ && now - *loaded_at_ >= kSteadyAfter) reloads_ = 0;
    loaded_at_.reset();
    if (reloads_ >= kReloadsInARow) return Step::GiveUp;
    ++reloads_;
    return Step::Reload;
}

void PageRecovery::page_loaded(Clock::time_point now) { loaded_at_ = now; }

void PageRecovery::start_over() {
    reloads_ = 0;
    loaded_at_.reset();
}

}  // namespace tallowmere::platform
