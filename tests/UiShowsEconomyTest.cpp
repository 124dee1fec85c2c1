/*
 * Follows amounts from the bank, the plant and the substations to the HUD texts that show them. A
 * table of cases covers the normal path, a second test takes the receivers away and expects the
 * economy to carry on, and a third feeds one billboard repeated, changed and differently written
 * amounts. Known amounts are compared with fixed strings, the others with AbbreviateNumber of the
 * live value.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "economy/Bank.h"
#include "economy/ElectricityManagement.h"
#include "economy/Substation.h"
#include "economy/SubstationsControl.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "tests/UiGame.h"
#include "ui/AbbrevationUtility.h"
#include "ui/Settings.h"
#include "ui/UIManager.h"
#include "ui/UISubstationBillboard.h"
#include "ui/UIUpgrade.h"

namespace {

// The act runs before expected is called, so expected can read a price or income that the act has
// just changed. All the listed texts must show that same string.
struct Shown {
    const char* what;
    std::function<void(Harness&)> act;
    std::vector<std::string> texts;
    std::function<std::string()> expected;
};

}  // namespace

// The bank, the plant and the substations tell the HUD what to show; the HUD writes it.
TEST(UiShowsEconomy, EachOwnerTellsTheHudAndTheHudWritesTheAbbreviatedAmount) {
    const Shown cases[] = {
        {"money", [](Harness&) { Money(1'234'567); }, {"UICurrentTotal"}, [] { return std::string("1.23M"); }},
        {"the plant's next price",
         [](Harness&) {
             Money(1e12);
             ElectricityManagement::instance->Upgrade();
         },
         {"TEXT_PowerPlantNextCost", "TEXT_PowerPlantNextCost_Notif"},
         [] { return AbbrevationUtility::AbbreviateNumber(ElectricityManagement::instance->NextUpgradeCost); }},
        {"the plant at its top level",
         [](Harness&) {
             auto& plant = *ElectricityManagement::instance;
             // One level below the top, so that a single paid upgrade reaches MaxLevel and the
             // text has to change from a price to "MAX".
             plant.CurrentUpgradeLevel = ElectricityManagement::MaxLevel - 1;
             Money(1e12);
             plant.Upgrade();
         },
         {"TEXT_PowerPlantNextCost", "TEXT_PowerPlantNextCost_Notif"}, [] { return std::string("MAX"); }},
        {"a region's consumption", [](Harness& h) { h.frames(1); }, {"UICurrentConsumption01"},
         [] {
             return AbbrevationUtility::AbbreviateNumber(SubstationsControl::instance->Substations[0]->CurrentIncome());
         }},
    };
    for (const Shown& c : cases) {
        SCOPED_TRACE(c.what);
        // A harness for each case, so a plant raised to its top level does not carry over into the
        // next one.
        Harness h;
        StartPlant(h);
        c.act(h);
        for (const std::string& text : c.texts) EXPECT_EQ(h.text(text), c.expected()) << text;
    }
}

// Without a HUD, or with a HUD whose texts are not there, the economy goes on and nothing is written.
TEST(UiShowsEconomy, AMissingHudOrTextIsLeftAlone) {
    Harness h(Harness::WithoutScene());
    // First variant: the owners exist, but no UIManager or UIUpgrade does, and the billboard has
    // no text. The calls without an expectation are checked by the test getting past them.
    zt::Scene::Main().Load("Bare", 1, [](zt::Scene& s) {
        auto& o = s.CreateObject("Economy");
        o.AddComponent<Bank>();
        o.AddComponent<ElectricityManagement>();
        o.AddComponent<UISubstationBillboard>();
    });
    h.frames(1);
    Bank::instance->RecieveIncome(500);
    EXPECT_EQ(Bank::instance->CurrentTotal(), 500);
    ElectricityManagement::instance->UpdateUpgradePanel();
    zt::Scene::Main().FindObjectOfType<UISubstationBillboard>(true)->ShowConsumption(12);

    // Second variant: the HUD's classes are present but have no texts to write to. The new scene
    // brings a new Bank, so the total is 500 again and not 1,000.
    zt::Scene::Main().Load("Texts missing", 1, [](zt::Scene& s) {
        auto& o = s.CreateObject("Hud");
        o.AddComponent<Bank>();
        o.AddComponent<UIManager>();
        o.AddComponent<UIUpgrade>();
    });
    h.frames(1);
    Bank::instance->RecieveIncome(500);
    UIManager::instance->ShowMoney(7);
    UIUpgrade::instance->ShowPowerPlantCost(10, false);
    EXPECT_EQ(Bank::instance->CurrentTotal(), 500);
}

// The consumption is told every frame but written only when it changes: a new amount and the other
// notation each bring the abbreviated amount back.
TEST(UiShowsEconomy, TheBillboardFollowsTheAmountAndTheNotation) {
    Harness h;
    StartPlant(h);
    auto* billboard = zt::Scene::Main().FindObjectOfType<UISubstationBillboard>(true);
    ASSERT_TRUE(billboard && billboard->UICurrentConsumption);
    zt::Text& text = *billboard->UICurrentConsumption;
    billboard->ShowConsumption(1'234'567);
    EXPECT_EQ(text.text, "1.23M");
    // The same amount once more takes the path that writes nothing, and the text must still stand.
    billboard->ShowConsumption(1'234'567);
    EXPECT_EQ(text.text, "1.23M");
    billboard->ShowConsumption(2'500);
    EXPECT_EQ(text.text, "2.5K");
    // The amount stays 2,500 from here on, so the notation alone has to cause the rewrite. A
    // billboard that remembered just the last amount would keep showing "2.5K".
    Settings::SetNotation(Settings::Notation::Scientific);
    billboard->ShowConsumption(2'500);
    EXPECT_EQ(text.text, "2.50e3");
    Settings::SetNotation(Settings::Notation::Letters);
    billboard->ShowConsumption(2'500);
    EXPECT_EQ(text.text, "2.5K");
}
