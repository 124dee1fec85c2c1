#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/ZentoriaCommand.h"

#ifdef ZENTORIA_EXE
namespace {

struct HazardLine {
    int fires = -1, repairs = -1, revives = -1, robberies = -1;
    double robbedPercent = -1;
    std::string stuck;
};

// The hazards line under the milestone table of `zentoria simulate`.
HazardLine Read(const std::string& out) {
    HazardLine h;
    const auto at = out.find("fires ");
    if (at == std::string::npos) return h;
    int read = 0;
    if (std::sscanf(out.c_str() + at,
                    "fires %d, repairs %d, revives %d, robberies %d (thieves took %lf %% of the income); %n",
                    &h.fires, &h.repairs, &h.revives, &h.robberies, &h.robbedPercent, &read) != 5 || read == 0)
        return HazardLine{};
    const std::string rest = out.substr(at + static_cast<std::size_t>(read));
    h.stuck = rest.substr(0, rest.find('\n'));
    return h;
}

}  // namespace

// An hour of play of each kind of player: the careful tapper never burns a region, the reckless one
// burns and always gets out again (repair or revive, never stuck), and players who tap thieves away lose
// well under 2 % of their income to them.
TEST(HazardRuns, CarefulPlayersNeverBurnRecklessOnesAlwaysRecover) {
    struct Case {
        const char* strategy;
        bool burns;
    };
    for (const Case& c : {Case{"tapper", false}, Case{"reckless", true}, Case{"greedy", false}}) {
        SCOPED_TRACE(c.strategy);
        const ZentoriaOutcome run = RunZentoria(std::string("simulate --seconds 3600 --strategy ") + c.strategy);
        ASSERT_EQ(run.status, 0) << run.err;
        const HazardLine h = Read(run.out);
        ASSERT_GE(h.fires, 0) << run.out;
        EXPECT_EQ(h.fires > 0, c.burns);
        EXPECT_GE(h.repairs, h.fires - 1);  // at most the last fire still waits for its repair
        EXPECT_EQ(h.stuck, "never stuck without income");
        EXPECT_GT(h.robberies, 10);
        EXPECT_LT(h.robbedPercent, 2);
    }
}
#endif
