#pragma once
// What the window does when the web process that runs its page ends: it reloads the page, as
// browsers do, unless the page has ended again and again right after its reloads.
#include <chrono>
#include <optional>

namespace tallowmere::platform {

class PageRecovery {
public:
    using Clock = std::chrono::steady_clock;
    // Reloads in a row before the window gives up and says so.
    static constexpr int kReloadsInARow = 3;
    // A page that ran this long after loading ended for a reason of its own, not in a row.
    static constexpr std::chrono::seconds kSteadyAfter{30};

    enum class Step { Reload, GiveUp };

    // The page's process ended at `now`.
    Step process_ended(Clock::time_point now);
    // The page finished loading at `now`.
    void page_loaded(Clock::time_point now);
    // The user asks for another try after the window gave up.
    void start_over();

    [[nodiscard]] int reloads_in_a_row() const { return reloads_; }

private:
    int reloads_ = 0;
    std::optional<Clock::time_point> loaded_at_;
};

}  // namespace tallowmere::platform
