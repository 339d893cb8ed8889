/*
 * Drives PageRecovery with made-up time points instead of a real clock. process_ended returns
 * whether to reload the page or give up, page_loaded records when a reload finished loading, and
 * start_over clears a given-up state. From these cases, kReloadsInARow process ends in a row get a
 * reload and the next one gives up, and only a page that ran for kSteadyAfter after loading starts
 * the count again.
 */
#include <gtest/gtest.h>

#include "platform/page_recovery.hpp"

namespace tallowmere::platform {
namespace {

using namespace std::chrono_literals;
using Step = PageRecovery::Step;

// A fixed base time; every event is an offset from it, so results do not depend on when the test
// runs.
const PageRecovery::Clock::time_point t0{};

TEST(PageRecovery, ReloadsAPageWhoseProcessEndsAFewTimesInARowThenGivesUp) {
    PageRecovery recovery;
    for (int i = 0; i < PageRecovery::kReloadsInARow; ++i) {
        // Process ends 5 s apart, each page loaded 2 s later: loaded, but never running long
        // enough to count as steady.
        EXPECT_EQ(recovery.process_ended(t0 + i * 5s), Step::Reload) << i;
        recovery.page_loaded(t0 + i * 5s + 2s);
    }
    EXPECT_EQ(recovery.process_ended(t0 + 20s), Step::GiveUp);
    // It stays given up until the user asks again.
    EXPECT_EQ(recovery.process_ended(t0 + 200s), Step::GiveUp);
    // start_over clears the given-up state, so the next process end reloads again.
    recovery.start_over();
    EXPECT_EQ(recovery.process_ended(t0 + 201s), Step::Reload);
}

TEST(PageRecovery, CountsAPageThatEndsBeforeItHasLoadedAsInARow) {
    PageRecovery recovery;
    for (int i = 0; i < PageRecovery::kReloadsInARow; ++i)
        EXPECT_EQ(recovery.process_ended(t0 + i * 60s), Step::Reload) << i;
    EXPECT_EQ(recovery.process_ended(t0 + 600s), Step::GiveUp);
}

TEST(PageRecovery, StartsCountingAgainAfterThePageRanSteadily) {
    PageRecovery recovery;
    auto now = t0;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < PageRecovery::kReloadsInARow; ++i) {
            // From the second round on, the first end gets Reload rather than GiveUp, so the
            // steady run before it reset the count.
            EXPECT_EQ(recovery.process_ended(now), Step::Reload) << round << " " << i;
            now += 1s;
            recovery.page_loaded(now);
            // The last reload of each round runs steadily before its process ends.
            now += i + 1 == PageRecovery::kReloadsInARow ? PageRecovery::kSteadyAfter : 1s;
        }
    }
    // The count after the last steady run is still full, so the steady time clears it only when
    // the next process ends.
    EXPECT_EQ(recovery.reloads_in_a_row(), PageRecovery::kReloadsInARow);
}

}  // namespace
}  // namespace tallowmere::platform
