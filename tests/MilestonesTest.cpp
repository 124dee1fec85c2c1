/*
 * Checks the sentence that sums up the waits between recorded purchases, and the
 * hours:minutes:seconds text for very large times.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/Milestones.h"

namespace {

TEST(Milestones, TheWaitLineSaysWhenNothingOrOnlyOneThingWasBought) {
    // Waits of 60 and 5 seconds give 0:01:00; the half second in 7200.5 is dropped.
    struct Case {
        std::vector<double> purchases;
        const char* line;
    } cases[] = {
        {{}, "nothing was bought"},
        {{12}, "one purchase, so no wait between purchases"},
        {{5, 65, 70}, "longest wait between purchases: 0:01:00"},
        {{0, 7200.5}, "longest wait between purchases: 2:00:00"},
    };
    for (const Case& c : cases) {
        Milestones m;
        for (double t : c.purchases) m.Purchase(t, "PowerPlantUpgradeBtn");
        EXPECT_EQ(m.WaitSummary(), c.line) << c.purchases.size();
    }
    // 277777 hours take 999,997,200 seconds, leaving 2800, which is 46:40.
    EXPECT_EQ(Milestones::Clock(1e9), "277777:46:40");
    EXPECT_EQ(Milestones::Clock(1e300).substr(0, 4), "2777");  // no whole number type in between
}

}  // namespace
