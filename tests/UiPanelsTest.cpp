/*
 * Drives the HUD the way a player does and checks what shows: panels that replace one another,
 * pop-ups, region progress bars, the management billboard and the upgrade panel's tabs. Every test
 * builds its own Harness, and most of them bring up a running plant with StartPlant. Input goes in
 * as button presses by object name, as screen taps, or as direct calls on the singletons; results
 * are read back from active states, texts and those same singletons. Some results appear only
 * later, so the tests run frames, advance the clock or call PrepareToDraw before they look, and
 * those steps must stay ahead of the checks.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "boost/Train.h"
#include "core/GameManager.h"
#include "core/UILabratory.h"
#include "economy/ElectricityManagement.h"
#include "hazards/Voltammeter.h"
#include "hazards/DisableReviveButton.h"
#include "hazards/ReviveManager.h"
#include "notifications/NotificationPool.h"
#include "platform/Image.h"
#include "platform/ParticleSystem.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "tests/UiGame.h"
#include "tutorials/TutorialFlow.h"
#include "ui/UIClosePanels.h"
#include "ui/UIControlRoom.h"
#include "ui/UIManagementBillboard.h"
#include "ui/UIManager.h"
#include "ui/UIPopUpMoney.h"
#include "ui/UIProgressBars.h"
#include "ui/UITabs.h"
#include "ui/UIUpgrade.h"

namespace {

// Counts instead of testing for presence, so a tutorial requested twice gives 2 and a check for
// exactly one request catches the duplicate.
int Requests(TutorialName name) {
    const auto& all = TutorialFlow::instance->RequestedTutorials;
    return static_cast<int>(std::count_if(all.begin(), all.end(), [name](const auto& r) { return r.name == name; }));
}

// A screen point over the world, between the HUD's region switches and the upgrade panel's tabs.
constexpr zt::Vec2 OverTheWorld{540, 1450};
// Below the laboratory's card, on the dimmed world.
constexpr zt::Vec2 BelowTheLabCard{540, 150};

}  // namespace

// Walks the exchange in both directions, laboratory to upgrade and back, because PanelsOpen has to
// stay true while one panel replaces the other and turn false when the last one goes.
TEST(UiPanels, OpeningOnePanelClosesTheOtherAndPanelsOpenFollows) {
    Harness h;
    StartPlant(h);
    auto& ui = *UIManager::instance;
    ASSERT_TRUE(h.press("LabratoryBtn"));
    EXPECT_TRUE(h.shown("LabratoryPanel"));
    EXPECT_TRUE(UILabratory::instance->LabsPanelOpen());
    EXPECT_TRUE(ui.PanelsOpen());
    ASSERT_TRUE(h.press("UpgradeBtn"));
    EXPECT_TRUE(h.shown("UpgradePanel"));
    EXPECT_FALSE(h.shown("LabratoryPanel"));
    EXPECT_TRUE(ui.PanelsOpen());
    // The button that opened the panel also closes it. With no panel left, UIClosePanels must be
    // disabled too, or it would go on reacting to touches in the world.
    ASSERT_TRUE(h.press("UpgradeBtn"));
    EXPECT_FALSE(h.shown("UpgradePanel"));
    EXPECT_FALSE(ui.PanelsOpen());
    EXPECT_FALSE(UIClosePanels::instance->enabled());

    ASSERT_TRUE(h.press("UpgradeBtn"));
    ASSERT_TRUE(h.press("LabratoryBtn"));
    EXPECT_FALSE(h.shown("UpgradePanel"));
    EXPECT_TRUE(ui.PanelsOpen());
    ASSERT_TRUE(h.press("CloseLabratoryPanel"));
    EXPECT_FALSE(h.shown("LabratoryPanel"));
    EXPECT_FALSE(UILabratory::instance->LabsPanelOpen());
    EXPECT_FALSE(ui.PanelsOpen());

    // A panel shown by RestraintUpgradeTutorial is visible but does not count as open, so a false
    // PanelsOpen does not prove that the screen is free of panels.
    ui.RestraintUpgradeTutorial(true);
    EXPECT_TRUE(h.shown("UpgradePanel"));
    EXPECT_FALSE(ui.PanelsOpen());
}

TEST(UiPanels, ATouchOverThePanelKeepsItATouchOverTheWorldClosesBoth) {
    Harness h;
    StartPlant(h);
    ASSERT_TRUE(h.press("UpgradeBtn"));
    h.frames(1);
    // Without this the next check, that a tap on the panel leaves it open, would also pass with
    // the closer switched off and prove nothing.
    ASSERT_TRUE(UIClosePanels::instance->enabled());
    ASSERT_TRUE(h.tapUi("UpgradePanelImage"));
    EXPECT_TRUE(h.shown("UpgradePanel"));
    EXPECT_TRUE(UIManager::instance->PanelsOpen());
    h.tapScreen(OverTheWorld);
    EXPECT_FALSE(h.shown("UpgradePanel"));
    EXPECT_FALSE(h.shown("LabratoryPanel"));
    EXPECT_FALSE(UIManager::instance->PanelsOpen());
    EXPECT_FALSE(UIClosePanels::instance->enabled());
}

// The laboratory is closed twice, first by a touch outside and then by its button. In a first game
// the two closings together must make one request and clear the pending flag; in a later game they
// make none and the flag stays set.
TEST(UiPanels, ClosingTheLaboratoryStartsThePendingVoltammeterTutorialOnceAndOnlyInAFirstGame) {
    for (bool firstGame : {true, false}) {
        Harness h;
        StartPlant(h);
        // Written after the start, so both rounds begin with the same running plant and differ in
        // this value alone.
        zt::Preferences::SetInt(StringKeys::FIRST_GAME, firstGame ? 1 : 0);
        TutorialFlow::instance->OnVoltammeterTutorial = true;
        ASSERT_TRUE(h.press("LabratoryBtn"));
        h.frames(1);
        h.tapScreen(BelowTheLabCard);  // closed by touching outside
        EXPECT_FALSE(h.shown("LabratoryPanel"));
        ASSERT_TRUE(h.press("LabratoryBtn"));
        ASSERT_TRUE(h.press("CloseLabratoryPanel"));
        h.frames(1);
        EXPECT_EQ(Requests(TutorialName::Voltammeter), firstGame ? 1 : 0) << "first game " << firstGame;
        EXPECT_EQ(TutorialFlow::instance->OnVoltammeterTutorial, !firstGame);
    }
}

TEST(UiPanels, ThePowerPlantAreaStaysHiddenWhenTheButtonsComeBack) {
    Harness h;
    StartPlant(h);
    auto& ui = *UIManager::instance;
    // This call takes away two things, the visible area and the permission to upgrade.
    // EnableUpgradeButtons below gives back the permission alone, so the upgrade button can be on
    // while its place holder is hidden; the area returns with ConstraintProduction(true).
    ui.ConstraintProduction(false);
    EXPECT_FALSE(ui.PowerPlantActiveInHeirachy);
    EXPECT_FALSE(ui.CanUpgradePowerPlant);
    ui.EnableUpgradeButtons();
    EXPECT_TRUE(ui.CanUpgradePowerPlant);
    EXPECT_FALSE(ui.PowerPlantActiveInHeirachy);
    EXPECT_FALSE(ui.PowerPlantUIPlaceHolder->activeSelf());
    EXPECT_TRUE(On(h, "PowerPlantUpgradeBtn"));
    ui.ConstraintProduction(true);
    EXPECT_TRUE(ui.PowerPlantUIPlaceHolder->activeSelf());
    EXPECT_TRUE(ui.PowerPlantActiveInHeirachy);
}

// Two conditions overlap here: buying region 2 brings the hidden plant area back, but the fire in
// region 1 must go on blocking the upgrade. A purchase that simply reset both flags would fail the
// second check.
TEST(UiPanels, BuyingARegionWhileAnotherBurnsKeepsThePlantFromGrowing) {
    Harness h;
    StartPlant(h);
    auto& ui = *UIManager::instance;
    UIUpgrade::instance->Voltammeters[0]->SetCablesOnFire();
    ASSERT_FALSE(ui.CanUpgradePowerPlant);
    ui.ConstraintProduction(false);
    Money(UIUpgrade::instance->Region02UnlockPrice);
    UIUpgrade::instance->Region_02_Unlock();
    EXPECT_TRUE(ui.PowerPlantActiveInHeirachy);
    EXPECT_FALSE(ui.CanUpgradePowerPlant);
    // Plenty of money, so the button being off can be put down to the fire and not to the price.
    Money(1e12);
    EXPECT_FALSE(On(h, "PowerPlantUpgradeBtn"));
}

TEST(UiPanels, TheLaterGameScreensComeInTurn) {
    // Begins without a scene because LoadLaterGame brings up the one this test looks at.
    Harness h(Harness::WithoutScene());
    LoadLaterGame(h);
    EXPECT_TRUE(h.shown("LoadingScreen"));
    EXPECT_FALSE(h.shown("AwayScreen"));
    // Time enough for the loading screen to go. The away screen must not show before that, which
    // is why both screens are checked on each side of this step.
    h.advance(4.5);
    EXPECT_FALSE(h.shown("LoadingScreen"));
    EXPECT_TRUE(h.shown("AwayScreen"));
    EXPECT_TRUE(GameManager::instance->LoadingFinished());
    ASSERT_TRUE(h.press("CloseAwayScreen"));
    EXPECT_FALSE(h.shown("AwayScreen"));
}

TEST(UiPanels, TheRevivePanelHidesEveryReviveButtonAndPaysOnce) {
    Harness h;
    StartPlant(h);
    auto& revive = *ReviveManager::instance;
    auto& holder = zt::Scene::Main().CreateObject("Revive button");
    // Registered by hand: Disablers is the list the panel goes through, so an object left out of
    // it would stay visible when the panel opens.
    revive.Disablers.push_back(&holder.AddComponent<DisableReviveButton>());
    revive.OpenRevivePanel(12'000);
    EXPECT_TRUE(h.shown("RevivePanel"));
    EXPECT_FALSE(holder.activeSelf());
    EXPECT_EQ(h.text("NeededMoneyText"), "Get 12K!");
    // Empties the bank so that the total after closing is the payment alone: 0 + 12,000.
    Money(0);
    ASSERT_TRUE(h.press("CloseRevivePanel"));
    EXPECT_FALSE(h.shown("RevivePanel"));
    EXPECT_EQ(Bank::instance->CurrentTotal(), 12'000);
    // Called directly, since the panel and its button are already hidden. The payment was used up
    // by the first close, so the total stays at 12,000 instead of reaching 24,000.
    revive.CloseRevivePanel();
    EXPECT_EQ(Bank::instance->CurrentTotal(), 12'000);
}

// Adding 0.01 over and over in single precision drifts away from the exact hundredths, and near a
// limit between two bars that could hand a step to the wrong one. Each of the 100 additions is
// therefore checked by itself.
TEST(UiProgressBars, TheStepsFollowThePowerPlantLevelsInSinglePrecision) {
    Harness h;
    h.frames(1);
    auto& bars = *UIManager::instance->uiProgressBars;
    std::array<ProgressBarController*, 4> all = {&bars.region01, &bars.region02, &bars.region03, &bars.region04};
    // Addition k goes to the bar of this index.
    auto barOf = [&](int k) {
        // Finds the bar by its effect: remember the four counters, make one addition, and return
        // the first index whose counter changed. Should two bars move at once, the lower index
        // alone is reported.
        std::array<int, 4> before{};
        for (int i = 0; i < 4; ++i) before[i] = all[i]->currentStep;
        UIManager::instance->UpdateProgBar();
        for (int i = 0; i < 4; ++i)
            if (all[i]->currentStep != before[i]) return i;
        ADD_FAILURE() << "no bar took addition " << k;
        return -1;
    };
    for (int k = 1; k <= 100; ++k) {
        // The bars hold 10, 20, 30 and 40 steps, so the limits are the running sums 10, 30, 60 and
        // 100. Addition 10 still belongs to index 0 and 11 to index 1; 30 is the last for index 1,
        // and 61 is the first for index 3.
        const int expected = k <= 10 ? 0 : k <= 30 ? 1 : k <= 60 ? 2 : 3;
        ASSERT_EQ(barOf(k), expected) << "addition " << k;
    }
    EXPECT_EQ(bars.region01.currentStep, 10);
    EXPECT_EQ(bars.region04.currentStep, 40);
}

TEST(UiProgressBars, AFullBarKeepsItsBulbLitAndAStepGlidesInAboutASecond) {
    Harness h;
    h.frames(1);
    auto& bars = *UIManager::instance->uiProgressBars;
    for (int i = 0; i < 9; ++i) bars.AddToWholeAmount(0.01f);
    // Nine of ten steps make a target of 0.9, and 1.2 seconds outlast the glide, so the fill has
    // come to rest when it is compared.
    h.advance(1.2);
    EXPECT_FLOAT_EQ(bars.region01.fillAmount, 0.9f);
    EXPECT_FALSE(bars.region01.lightBulbOnImage->gameObject().activeSelf());
    bars.AddToWholeAmount(0.01f);
    // The bulb follows the step count and not the drawn fill: it is lit at once, while the fill
    // still has to travel from 0.9 to 1.
    EXPECT_TRUE(bars.region01.lightBulbOnImage->gameObject().activeSelf());
    h.advance(0.5);
    // Half a second into the glide the fill must lie strictly between its two ends, which rules
    // out a jump. The 0.7 seconds that follow bring the total to 1.2 and end the glide.
    EXPECT_GT(bars.region01.fillAmount, 0.9f);
    EXPECT_LT(bars.region01.fillAmount, 1.f);
    h.advance(0.7);
    EXPECT_FLOAT_EQ(bars.region01.fillAmount, 1.f);
    EXPECT_FLOAT_EQ(bars.region01.fillImage->fillAmount(), 1.f);
    EXPECT_TRUE(bars.region01.lightBulbOnImage->gameObject().activeSelf());
    EXPECT_TRUE(bars.region01.lightBulbParticles->activeSelf());
    bars.AddToWholeAmount(0.01f);  // the 11th step belongs to the second bar
    EXPECT_EQ(bars.region01.currentStep, 10);
    EXPECT_EQ(bars.region02.currentStep, 1);
}

// The bulb's sparks fly while its bar glides to a new step and for as long as the bar stays full; a
// bar at rest short of full gives off none.
TEST(UiProgressBars, TheBulbSparksWhileItsBarGlidesAndWhileItIsFull) {
    Harness h;
    h.frames(1);
    auto& bars = *UIManager::instance->uiProgressBars;
    ProgressBarController& bar = bars.region01;
    const auto* sparks = bar.lightBulbParticles->GetComponent<zt::ParticleSystem>();
    ASSERT_TRUE(sparks);
    // Sparks given off over that many seconds of drawn frames.
    auto drawnFor = [&](double seconds) {
        // The emitted count keeps running, so the sparks of one stretch are a difference. The
        // stretch is cut into slices of 0.05 seconds, each followed by PrepareToDraw as in a drawn
        // game; 0.5 seconds make about ten slices.
        const long long before = sparks->emittedCount();
        for (double t = 0; t < seconds; t += 0.05) {
            h.advance(0.05);
            zt::Scene::Main().PrepareToDraw();
        }
        return sparks->emittedCount() - before;
    };
    drawnFor(1.2);  // the plant's first level has glided in
    EXPECT_FALSE(bar.lightBulbParticles->activeInHierarchy());
    EXPECT_EQ(drawnFor(0.5), 0) << "at rest";
    bars.AddToWholeAmount(0.01f);
    ASSERT_TRUE(bar.lightBulbParticles->activeInHierarchy());
    // A lower bound and no exact number, because what matters is that sparks fly at all during the
    // glide; at rest the count must be exactly 0.
    EXPECT_GE(drawnFor(0.5), 3) << "while it glides";
    drawnFor(0.7);
    EXPECT_FALSE(bar.lightBulbParticles->activeInHierarchy());
    EXPECT_EQ(drawnFor(0.5), 0) << "at rest again, short of full";
    while (bar.currentStep < bar.allStepsCount) bars.AddToWholeAmount(0.01f);
    // The loop takes the remaining steps without letting time pass, so the fill lags behind the
    // step count until this glide is over.
    drawnFor(1.2);
    ASSERT_FLOAT_EQ(bar.fillAmount, 1.f);
    EXPECT_GE(drawnFor(1), 6) << "a full bar keeps its bulb sparkling";
}

// The target is steps taken over steps in all, so a count of zero would divide by zero. The bar
// must glide from 0.5 to a plain 0 instead; the exact comparison would also fail on a NaN.
TEST(UiProgressBars, ABarWithoutStepsGlidesToZero) {
    Harness h;
    h.frames(1);
    auto& bar = UIManager::instance->uiProgressBars->region01;
    bar.allStepsCount = 0;
    bar.fillAmount = 0.5f;
    bar.StepUp();
    h.advance(1.2);
    EXPECT_EQ(bar.fillAmount, 0.f);
}

TEST(UiProgressBars, OnlyTheActiveRegionsBarIsShown) {
    Harness h;
    StartPlant(h);
    // Jumps about in both directions, so a bar that is shown but not hidden again when the region
    // changes gets noticed.
    for (int region : {2, 0, 3, 1}) {
        UIControlRoom::instance->SetCurrentActiveRegion(region);
        // Region indices start at 0 and object names at 1: active region 2 must show
        // ProgressBarRegion03 and hide the other three.
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(h.shown("ProgressBarRegion0" + std::to_string(r + 1)), r == region) << "active " << region;
    }
}

TEST(UiBillboards, TheManagementBillboardShowsTheLevelInThreeDigitsAndTheProduction) {
    Harness h;
    StartPlant(h);
    auto& plant = *ElectricityManagement::instance;
    // The level is set directly on the plant, so the billboard has to be told to read it again
    // through UpgradeProductionText. A 5 is padded to "005", while 100 fills the three digits by
    // itself.
    plant.CurrentUpgradeLevel = 5;
    plant.SetCurrentProduction(1500);
    UIManagementBillboard::instance->UpgradeProductionText();
    EXPECT_EQ(h.text("UIUpgradeNum"), "005");
    EXPECT_EQ(h.text("UIUpgradeNum_Notif"), "005");
    EXPECT_EQ(h.text("ProductionTMP"), "1.5K");
    plant.CurrentUpgradeLevel = 100;
    UIManagementBillboard::instance->UpgradeProductionText();
    EXPECT_EQ(h.text("UIUpgradeNum"), "100");
}

TEST(UiPanels, AnUnaffordablePurchaseTellsHowMuchIsMissing) {
    Harness h;
    StartPlant(h);
    ASSERT_TRUE(h.press("UpgradeBtn"));
    h.frames(1);
    auto* line = h.find("TrainRow")->FindDescendant("Shortfall")->GetComponent<zt::Text>();
    // The train has not been bought at this point, so its row asks for UnlockCost and not for an
    // upgrade's price.
    const double price = Train::instance->UnlockCost;
    // The line is written for a drawn frame.
    Money(price - 1500);
    h.frames(1);
    zt::Scene::Main().PrepareToDraw();
    EXPECT_EQ(line->text, "Need 1.5K more");
    // For the train the exact price is enough, unlike the plant's upgrade, so nothing is missing
    // and the line must be emptied.
    Money(price);
    h.frames(1);
    zt::Scene::Main().PrepareToDraw();
    EXPECT_EQ(line->text, "");
}

// The plant's upgrade wants more money than its price: at the price itself its button stays off, and its
// lines (the panel's row and the pop-up's) must still say what is missing rather than nothing.
TEST(UiPanels, ThePlantsShortfallAsksForMoreThanItsPrice) {
    Harness h;
    StartPlant(h);
    ASSERT_TRUE(h.press("UpgradeBtn"));
    // Switched on by hand so that the pop-up's line is kept up to date in the same frames as the
    // panel's row.
    h.find("PowerPlantNotification")->SetActive(true);
    h.frames(1);
    auto* row = h.find("PowerPlantRow")->FindDescendant("Shortfall")->GetComponent<zt::Text>();
    auto* popUp = h.find("PowerPlantNotification")->FindDescendant("Shortfall")->GetComponent<zt::Text>();
    const double price = ElectricityManagement::instance->NextUpgradeCost;
    const struct {
        double money;
        // The smallest amount asked for is one unit: half a unit short and exactly at the price
        // both read "Need 1.0 more". At price + 1 the money is strictly more, so the button is on
        // and the line is empty.
        const char* says;
    } cases[] = {{price - 1500, "Need 1.5K more"}, {price - 0.5, "Need 1.0 more"}, {price, "Need 1.0 more"}, {price + 1, ""}};
    for (const auto& c : cases) {
        // Names the failing case by its distance from the price, such as -1500 or 0, which says
        // more than the full amount.
        SCOPED_TRACE(c.money - price);
        Money(c.money);
        h.frames(1);
        zt::Scene::Main().PrepareToDraw();
        EXPECT_EQ(On(h, "PowerPlantUpgradeBtn"), c.money > price);
        EXPECT_EQ(row->text, c.says);
        EXPECT_EQ(popUp->text, c.says);
    }
}

TEST(UiPanels, EachTabShowsOnlyItsPageOnItsBackground) {
    Harness h;
    StartPlant(h);
    ASSERT_TRUE(h.press("UpgradeBtn"));
    h.frames(1);
    auto& tabs = *UITabs::instance;
    struct Tab {
        const char* button;
        zt::GameObject* page;
        zt::Vec3 position;
    };
    // Distribution and Consumption share one position while Production has its own. Opening
    // Production last makes the background leave the shared position, so a panel that never moved
    // could not pass all three rounds.
    for (const Tab& tab : {Tab{"DistributionTabButton", tabs.Distribution, tabs.DefaultPosition},
                           Tab{"ConsumptionTabButton", tabs.Consumption, tabs.DefaultPosition},
                           Tab{"ProductionTabButton", tabs.Production, tabs.ProductionPosition}}) {
        ASSERT_TRUE(h.press(tab.button));
        for (auto* page : {tabs.Production, tabs.Distribution, tabs.Consumption})
            EXPECT_EQ(page->activeSelf(), page == tab.page) << tab.button;
        EXPECT_EQ(tabs.UpgradePanelRectTransform->anchoredPosition.x, tab.position.x);
        EXPECT_EQ(tabs.UpgradePanelRectTransform->anchoredPosition.y, tab.position.y);
        // Only the open tab wears the open look.
        EXPECT_EQ(tabs.OpenTab(), h.button(tab.button));
        for (auto* b : {tabs.ProductionTabButton, tabs.DistributionTabButton, tabs.ConsumptionTabButton})
            EXPECT_EQ(b->targetGraphic->sprite, b == tabs.OpenTab() ? tabs.OpenTabLook.sprite : tabs.ClosedTabLook.sprite);
    }
}

TEST(UiPanels, APopUpsCloseButtonHidesItAndLetsTheIconsShowAgain) {
    Harness h;
    StartPlant(h);
    auto& pool = *NotificationPool::instance;
    auto& iconObject = zt::Scene::Main().CreateObject("Icon");
    auto& icon = iconObject.AddComponent<zt::Image>();
    // Starts switched off so that the close has something to undo; being in IconsImages is what
    // lets the pool reach it.
    icon.SetEnabled(false);
    pool.IconsImages.push_back(&icon);
    h.find("PowerPlantNotification")->SetActive(true);
    ASSERT_TRUE(h.press("PowerPlantNotificationExit"));
    EXPECT_FALSE(h.shown("PowerPlantNotification"));
    EXPECT_TRUE(icon.enabled());
}

TEST(UiPanels, AMoneyPopUpEndsInABurstOfThirtyCoins) {
    Harness h;
    h.frames(1);
    auto& popUp = zt::Scene::Main().CreateObject("PopUp");
    auto& coins = zt::Scene::Main().CreateObject("Coins").AddComponent<zt::ParticleSystem>();
    auto& money = popUp.AddComponent<UIPopUpMoney>();
    // The coins sit on an object of their own because the pop-up deactivates itself in the same
    // call; as part of the pop-up they would vanish with it. MoneyVFX has to be set before
    // DisableToVFX.
    money.MoneyVFX = &coins;
    money.DisableToVFX();
    EXPECT_EQ(coins.emittedCount(), UIPopUpMoney::BurstParticles);
    // Pins the constant itself, since the line above would accept whatever value it had.
    EXPECT_EQ(UIPopUpMoney::BurstParticles, 30);
    EXPECT_FALSE(popUp.activeSelf());
}
