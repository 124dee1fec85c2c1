#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/ElectricityManagement.h"
#include "platform/Application.h"
#include "sim/Autoplayer.h"
#include "tests/UiGame.h"

namespace {

bool Pressed(const std::vector<std::string>& pressed, const std::string& name) {
    return std::find(pressed.begin(), pressed.end(), name) != pressed.end();
}

// The autoplayer keeps the buttons it found by name: once the scene is built anew (a restart), it finds
// and presses the new scene's buttons, never the old ones.
TEST(Autoplayer, FindsItsButtonsAgainOnceTheSceneIsBuiltAnew) {
    Harness h;
    LoadLaterGame(h);
    Autoplayer player(Autoplayer::Strategy::Greedy);
    Money(1e6);
    ASSERT_TRUE(Pressed(player.Step(h), "PowerPlantUpgradeBtn"));
    const int level = ElectricityManagement::instance->CurrentUpgradeLevel;
    EXPECT_GT(level, RegionOneSave().UpgradeLevelPowerPlant);

    zt::Application::NotifyFocus(false);  // saves the levels bought
    h.restart();
    h.frames(1);
    ASSERT_EQ(ElectricityManagement::instance->CurrentUpgradeLevel, level);
    Money(1e9);
    EXPECT_TRUE(Pressed(player.Step(h), "PowerPlantUpgradeBtn"));
    EXPECT_GT(ElectricityManagement::instance->CurrentUpgradeLevel, level);
}

}  // namespace
