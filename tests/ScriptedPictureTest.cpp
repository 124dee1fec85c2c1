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
    Voltammeter burning;
    burning.UpgradeNum = 2;
    EXPECT_STREQ(UIRegionLine::Line(&burning, true), UIRegionLine::Burning);
    burning.UpgradeNum = -1;
    EXPECT_STREQ(UIRegionLine::Line(&burning, true), UIRegionLine::ToBuy);  // a region not bought cannot burn
}

// Region 1 lit in full: the plant's row gives way to one that says what opens it again, and every lock
// that cannot be bought says what it waits for; a fire then shows in region 1's line and holds the
// plant back once region 2 is bought.
TEST(ScriptedPicture, APurchaseThatCannotBeMadeSaysWhy) {
    Harness::Options options;
    options.screenWidth = 540;
    options.screenHeight = 960;
    Harness game(options);
    auto play = [&game](const char* text) {
        std::istringstream script(text);
        std::ostringstream notes;
        ScriptRunner::Run(game, ScriptRunner::Parse(script), notes);
        EXPECT_EQ(notes.str(), "") << text;
    };
    auto drawn = [](const std::string& text) {
        RecordingRenderer picture{540, 960};
        frontend::SceneDrawer().Draw(picture);
        return std::count_if(picture.labels.begin(), picture.labels.end(), [&](auto& l) { return l.text == text; });
    };
    play("wait 2\npress FirstStartButton\nskip-tutorials\nwait 3\nmoney 1e9\npress UpgradeBtn\nwait 0.1\n"
         "repeat 9 press PowerPlantUpgradeBtn\n");
    EXPECT_FALSE(game.shown("PowerPlantUpgradeBtn"));
    EXPECT_EQ(drawn("Region 1 is full"), 1);
    EXPECT_EQ(drawn("Buy Region 2 on the REGIONS tab"), 1);

    play("press DistributionTabButton\nmoney 100\nwait 0.1\n");
    EXPECT_EQ(drawn("Need 249.9K more"), 1);  // region 2 is offered: only money is missing
    EXPECT_EQ(drawn("Buy Region 2 first"), 1);
    EXPECT_EQ(drawn("Buy Region 3 first"), 1);

    play("money 1e9\nfire 1\nwait 1\n");
    EXPECT_EQ(drawn(UIRegionLine::Burning), 1);
    play("press Region02UnlockBTN\npress ProductionTabButton\n");
    EXPECT_TRUE(game.shown("PowerPlantUpgradeBtn"));
    EXPECT_EQ(drawn("Region 1 is full"), 0);
    EXPECT_EQ(drawn(UIRegionLine::RepairFirst), 1);
}

}  // namespace
#endif
