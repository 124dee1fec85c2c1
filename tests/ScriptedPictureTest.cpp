#ifdef ZENTORIA_WITH_FRONTEND
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "frontend/SceneDrawer.h"
#include "hazards/Voltammeter.h"
#include "sim/Harness.h"
#include "sim/ScriptRunner.h"
#include "sim/StateDump.h"
#include "tests/RecordingRenderer.h"
#include "ui/UIRegionLine.h"

namespace {

// A first game that buys region 2 as its very last action, on the panel page that shows it.
constexpr const char* BuysRegion2 = R"(wait 2
press FirstStartButton
skip-tutorials
wait 3
money 1e9
press UpgradeBtn
wait 0.1
repeat 9 press PowerPlantUpgradeBtn
press DistributionTabButton
press Region02UnlockBTN
)";

// The picture drawn right after a script shows what its last action did, as the state dump says: the
// bought region offers its cables, no longer itself, and its line says what is left there.
TEST(ScriptedPicture, ShowsTheEffectOfTheLastActionAsTheDumpDoes) {
    Harness::Options options;
    options.screenWidth = 540;
    options.screenHeight = 960;
    Harness game(options);
    std::istringstream script(BuysRegion2);
    std::ostringstream notes;
    ScriptRunner::Run(game, ScriptRunner::Parse(script), notes);
    ASSERT_EQ(notes.str(), "");

    RecordingRenderer picture{540, 960};
    frontend::SceneDrawer().Draw(picture);
    auto drawn = [&](const std::string& text) {
        return std::count_if(picture.labels.begin(), picture.labels.end(), [&](auto& l) { return l.text == text; });
    };
    EXPECT_EQ(drawn("BUY REGION"), 2);  // regions 3 and 4
    EXPECT_EQ(drawn("CABLES"), 2);      // regions 1 and 2
    EXPECT_EQ(drawn(UIRegionLine::ToBuy), 2);
    EXPECT_EQ(drawn(UIRegionLine::CablesLeft), 2);

    const auto dump = StateDump::Capture();
    EXPECT_EQ(dump["substations"][1]["unlocked"], true);
    const auto& buttons = dump["buttons"];
    EXPECT_EQ(buttons["Canvas/HUD/UpgradePanel/Distribution/Region02Row/Region02UnlockBTN"]["shown"], false);
    EXPECT_EQ(buttons["Canvas/HUD/UpgradePanel/Distribution/Region02Row/Region02CablesHolder/Region02Cables"]["shown"], true);
}

TEST(ScriptedPicture, ARegionLineSaysWhatIsLeftToBuyThere) {
    struct Case {
        int level;
        bool full;
        const char* line;
    } cases[] = {{-1, false, UIRegionLine::ToBuy}, {0, false, UIRegionLine::CablesLeft}, {5, false, UIRegionLine::CablesLeft},
                 {9, true, UIRegionLine::Done}};
    for (const Case& c : cases) {
        Voltammeter cables;
        cables.UpgradeNum = c.level;
        cables.FullPotential = c.full;
        EXPECT_STREQ(UIRegionLine::Line(&cables), c.line) << c.level;
    }
    EXPECT_STREQ(UIRegionLine::Line(nullptr), UIRegionLine::ToBuy);
}

}  // namespace
#endif
