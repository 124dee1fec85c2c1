#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StringKeys.h"
#include "economy/Bank.h"
#include "economy/Substation.h"
#include "economy/SubstationsControl.h"
#include "hazards/Robbery.h"
#include "hazards/RobberyOnTouch.h"
#include "hazards/SubPole.h"
#include "hazards/UISecurityNames.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Preferences.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "scene/Balance.h"
#include "sim/Harness.h"
#include "tests/UiGame.h"
#include "ui/UIButtonsController.h"
#include "ui/UISubstationBillboard.h"

namespace {

constexpr float Arrival = Balance::ThiefArriveSeconds;
constexpr float Drive = Balance::ThiefLeaveSeconds;

// A first game with the plant started: region 1's two poles are the thieves' list, and the staged
// robbery of the first game has sent a thief to the first pole.
class Thieves : public ::testing::Test {
protected:
    void SetUp() override { StartPlant(h); }

    SubPole& pole(const std::string& id) { return *h.find("Pole" + id)->GetComponent<SubPole>(); }
    Substation& region1() { return *SubstationsControl::instance->Substations[0]; }
    Robbery& thieves() { return *Robbery::instance; }
    bool CarShown(const std::string& id) { return h.shown("ThiefCar" + id); }
    zt::Color TextColor() { return region1().uiSubstationBillboard->UICurrentConsumption->color; }
    // Region 1 earning exactly `income`, with no thief at work.
    void Earning(double income) {
        for (SubPole* p : region1().subPoles) p->StopRobberyOnTouch(p->TotalRobbedAmount());
        region1().SetCurrentIncome(income);
        SubstationsControl::instance->FixCurrentIncome();
    }
    // Sends a thief to the pole and plays his arrival.
    void Rob(const std::string& id) {
        pole(id).GetRobbed(thieves().BaseRobAmount);
        h.advance(Arrival + 0.1);
    }

    Harness h;
};

const zt::Color Red{1, 0, 0, 1};
const zt::Color White{1, 1, 1, 1};

}  // namespace

TEST_F(Thieves, TheFirstGameStagesOneRobberyOfTheFirstPoleAndItsTutorial) {
    EXPECT_EQ(thieves().RobbableBuildings.size(), 2u);
    EXPECT_TRUE(pole("0100").BeingRobbed());
    EXPECT_FALSE(pole("0101").BeingRobbed());
    EXPECT_TRUE(CarShown("0100"));
    const double before = region1().CurrentIncome();
    h.advance(Arrival + 0.1);
    EXPECT_DOUBLE_EQ(region1().CurrentIncome(), before * (1 - Balance::ThiefShare));
    EXPECT_DOUBLE_EQ(SubstationsControl::instance->TotalIncome, region1().CurrentIncome());
    EXPECT_EQ(TextColor(), Red);
    // The tutorial starts 4.8 seconds after the staging, and the staging is never repeated since.
    h.advance(Robbery::TutorialDelaySeconds);
    EXPECT_EQ(zt::Preferences::GetInt(StringKeys::TUTORIAL_PASSED_THIEVES), 1);
    EXPECT_TRUE(pole("0100").thiefCollider->enabled());
}

TEST_F(Thieves, ATapChasesTheThiefGivesTheIncomeBackAndTheCarDrivesOffAndHides) {
    const double before = region1().CurrentIncome();
    h.advance(Arrival + Robbery::TutorialDelaySeconds);
    ASSERT_LT(region1().CurrentIncome(), before);
    ASSERT_TRUE(h.tap("Thief0100"));
    EXPECT_DOUBLE_EQ(region1().CurrentIncome(), before);
    EXPECT_EQ(TextColor(), White);
    EXPECT_FALSE(pole("0100").BeingRobbed());
    EXPECT_FALSE(pole("0100").thiefCollider->enabled());
    EXPECT_TRUE(CarShown("0100"));  // driving off
    h.advance(Drive + 0.1);
    EXPECT_FALSE(CarShown("0100"));
    // The pole can be robbed again, and the next thief arrives afresh.
    Rob("0100");
    EXPECT_TRUE(pole("0100").BeingRobbed());
    EXPECT_DOUBLE_EQ(region1().CurrentIncome(), before * (1 - Balance::ThiefShare));
}

TEST_F(Thieves, AThiefSentAgainWhileTheLastOneDrivesOffArrivesFromTheStart) {
    h.advance(Arrival + 0.1);
    pole("0100").StopRobberyOnTouch(pole("0100").TotalRobbedAmount());
    h.advance(Drive / 2);
    pole("0100").GetRobbed(thieves().BaseRobAmount);
    EXPECT_EQ(pole("0100").thiefCarAnimator->currentState(), SubPole::ArriveState);
    h.advance(Drive);  // past the end the old drive away would have had
    EXPECT_TRUE(CarShown("0100"));
    h.advance(Arrival);
    EXPECT_GT(pole("0100").TotalRobbedAmount(), 0);
}

TEST_F(Thieves, TheIncomeIsCheckedWhenTheThiefArrivesAndNeverGoesBelowZero) {
    struct Case {
        const char* what;
        double incomeWhenSent, incomeOnArrival;
        bool sent, takes;
    };
    const double least = Balance::ThiefLeastTake;
    for (const Case& c : std::vector<Case>{
             {"a region that earns enough", 1000, 1000, true, true},
             {"a region earning exactly the least take", least, least, true, true},
             {"a region earning less than the least take", least - 1, least - 1, false, false},
             {"a region whose income fell while the thief drove", 1000, least / 2, true, false},
             {"a region with no income", 0, 0, false, false},
         }) {
        SCOPED_TRACE(c.what);
        Earning(c.incomeWhenSent);
        h.advance(Drive + 0.1);
        pole("0101").GetRobbed(thieves().BaseRobAmount);
        EXPECT_EQ(pole("0101").BeingRobbed(), c.sent);
        region1().SetCurrentIncome(c.incomeOnArrival);
        h.advance(Arrival + 0.1);
        const double expected = c.takes ? c.incomeOnArrival - thieves().AmountToTake(c.incomeOnArrival) : c.incomeOnArrival;
        EXPECT_DOUBLE_EQ(region1().CurrentIncome(), expected);
        EXPECT_GE(region1().CurrentIncome(), 0);
        EXPECT_EQ(pole("0101").BeingRobbed(), c.takes);
        h.advance(Drive + 0.1);
        EXPECT_EQ(CarShown("0101"), c.takes);
    }
}

TEST_F(Thieves, OneArrivalTakesOnce) {
    Earning(1000);
    h.advance(Drive + 0.1);
    Rob("0101");
    auto* robber = h.find("Thief0101")->GetComponent<RobberyOnTouch>();
    robber->StartRobbing();
    robber->StartRobbing();
    EXPECT_DOUBLE_EQ(region1().CurrentIncome(), 800);
    EXPECT_DOUBLE_EQ(region1().TotalRobbedAmount(), 200);
}

TEST_F(Thieves, TwoThievesInOneRegionTheTextStaysRedUntilTheLastIsChased) {
    Earning(1000);
    h.advance(Drive + 0.1);
    Rob("0100");
    Rob("0101");
    EXPECT_DOUBLE_EQ(region1().CurrentIncome(), 640);  // each takes a fifth of what is left
    EXPECT_FALSE(thieves().CanRob());
    thieves().Rob();  // every pole is busy: the attempt does nothing
    EXPECT_DOUBLE_EQ(region1().CurrentIncome(), 640);
    ASSERT_TRUE(h.tap("Thief0100"));
    EXPECT_DOUBLE_EQ(region1().CurrentIncome(), 840);
    EXPECT_EQ(TextColor(), Red);
    ASSERT_TRUE(h.tap("Thief0101"));
    EXPECT_DOUBLE_EQ(region1().CurrentIncome(), 1000);
    EXPECT_DOUBLE_EQ(region1().TotalRobbedAmount(), 0);
    EXPECT_EQ(TextColor(), White);
}

TEST_F(Thieves, AThiefAtWorkIsNotTappableThroughTheHudNorBeforeHeArrives) {
    Earning(1000);
    h.advance(Drive + 0.1);
    pole("0101").GetRobbed(thieves().BaseRobAmount);
    EXPECT_FALSE(pole("0101").thiefCollider->enabled());
    h.tap("Thief0101");  // still driving up
    EXPECT_TRUE(pole("0101").BeingRobbed());
    h.advance(Arrival + 0.1);
    EXPECT_TRUE(pole("0101").thiefCollider->enabled());
}

TEST_F(Thieves, ASecuredPoleGivesItsIncomeBackLeavesTheListAndIsNeverRobbedAgain) {
    Earning(1000);
    h.advance(Drive + 0.1);
    Rob("0100");
    pole("0100").MakeSecure();
    EXPECT_TRUE(pole("0100").IsSecured);
    EXPECT_DOUBLE_EQ(region1().CurrentIncome(), 1000);
    EXPECT_EQ(TextColor(), White);
    EXPECT_EQ(pole("0100").spriteRenderer->sprite, pole("0100").SecuredSprite);
    ASSERT_EQ(thieves().RobbableBuildings.size(), 1u);
    EXPECT_EQ(thieves().RobbableBuildings[0], &pole("0101"));
    pole("0100").GetRobbed(thieves().BaseRobAmount);
    EXPECT_FALSE(pole("0100").BeingRobbed());
    // Subscribing the region again (as a restore does) leaves the secured pole out.
    region1().SubscribeToRobbery();
    EXPECT_EQ(thieves().RobbableBuildings.size(), 1u);
    for (int attempt = 0; attempt < 20; ++attempt) {
        thieves().Rob();
        EXPECT_FALSE(pole("0100").BeingRobbed());
        pole("0101").StopRobberyOnTouch(pole("0101").TotalRobbedAmount());
    }
}

TEST_F(Thieves, AttemptsComeAtRandomWaitsWithinTheBoundsAndPickOnlyFreePoles) {
    h.advance(Arrival + Robbery::TutorialDelaySeconds);
    pole("0100").StopRobberyOnTouch(pole("0100").TotalRobbedAmount());
    Earning(1000);
    h.advance(Drive + 0.1);
    std::vector<float> waits;
    int robbed = 0;
    for (int minute = 0; minute < 30; ++minute) {
        const float wait = thieves().RobbingTime;
        if (waits.empty() || waits.back() != wait) waits.push_back(wait);
        h.advance(60);
        for (SubPole* p : region1().subPoles)
            if (p->BeingRobbed()) {
                ++robbed;
                p->StopRobberyOnTouch(p->TotalRobbedAmount());
            }
    }
    EXPECT_GT(robbed, 8);  // 30 minutes at one thief every 45 to 120 seconds
    for (float w : waits) {
        EXPECT_GE(w, Balance::ThiefMinimumWaitSeconds);
        EXPECT_LE(w, Balance::ThiefMaximumWaitSeconds);
    }
}

TEST_F(Thieves, AtMostOneStagedRobberyAndNoneWithAnEmptyList) {
    // The thieves tutorial has not started yet: every attempt would stage a robbery.
    zt::Preferences::SetInt(StringKeys::TUTORIAL_PASSED_THIEVES, 0);
    for (int i = 0; i < 5; ++i) thieves().StartRobberyAfterRandomInterval();
    EXPECT_TRUE(thieves().StagedRobberyPending());
    EXPECT_FALSE(pole("0101").BeingRobbed());
    // Every pole of region 1 secured: the list is empty and staging sends nobody.
    pole("0100").MakeSecure();
    pole("0101").MakeSecure();
    EXPECT_FALSE(thieves().StagedRobberyPending());
    thieves().StartRobberyAfterRandomInterval();
    thieves().Rob();
    EXPECT_TRUE(thieves().RobbableBuildings.empty());
    h.advance(Balance::ThiefMaximumWaitSeconds * 2);
    EXPECT_FALSE(pole("0100").BeingRobbed() || pole("0101").BeingRobbed());
}

TEST_F(Thieves, ArmingTwiceKeepsOneScheduler) {
    thieves().SetActivedRobbery(true);
    thieves().SetActivedRobbery(false);
    EXPECT_TRUE(thieves().Armed());
    EXPECT_EQ(thieves().RobbableBuildings.size(), 2u);
}

// ---- Security ----

namespace {
struct SecurityRow : Thieves {
    // Whether the cell is on offer (the panel itself may be closed).
    bool Offered(const std::string& id) { return h.find("Pole" + id + "SecurityRow")->activeSelf(); }
    UISecurityNames& entry(const std::string& id) { return *h.find("Pole" + id + "Security")->GetComponent<UISecurityNames>(); }
};
}  // namespace

TEST_F(SecurityRow, BuyingAtExactlyThePriceSecuresThePoleAndHidesItsCellOnly) {
    ASSERT_TRUE(Offered("0100"));
    ASSERT_FALSE(Offered("0200"));  // region 2 is not bought
    UISecurityNames& e = entry("0100");
    Money(e.SecUpgradeMoney - 0.01);
    EXPECT_FALSE(On(h, "Pole0100Security"));
    e.AssignSecureFunction();
    EXPECT_FALSE(pole("0100").IsSecured);
    Money(e.SecUpgradeMoney);
    EXPECT_TRUE(On(h, "Pole0100Security"));
    ASSERT_TRUE(h.press("UpgradeBtn"));
    ASSERT_TRUE(h.press("ConsumptionTabButton"));
    ASSERT_TRUE(h.press("Pole0100Security"));
    EXPECT_TRUE(pole("0100").IsSecured);
    EXPECT_DOUBLE_EQ(Bank::instance->CurrentTotal(), 0);
    EXPECT_FALSE(Offered("0100"));
    EXPECT_TRUE(Offered("0101"));
}

TEST_F(SecurityRow, EachButtonComparesItsOwnPrice) {
    entry("0100").SecUpgradeMoney = 500;
    entry("0101").SecUpgradeMoney = 50'000;
    Money(20'000);
    EXPECT_TRUE(On(h, "Pole0100Security"));
    EXPECT_FALSE(On(h, "Pole0101Security"));
    Money(50'000);
    EXPECT_TRUE(On(h, "Pole0101Security"));
}

TEST_F(SecurityRow, BuyingFromANotificationHidesItAndTheRowOfTheSameBuilding) {
    auto& popUp = zt::Scene::Main().CreateObject("Pole0101SecurityNotification");
    auto& holder = zt::Scene::Main().CreateObject("Entry", &popUp);
    auto& copy = holder.AddComponent<UISecurityNames>();
    holder.AddComponent<zt::Button>();
    copy.OnNotification = true;
    copy.Robbable = &pole("0101");
    copy.NotificaitonParent = &popUp.transform();
    UIButtonsController::instance->SecurityUpgrades.push_back(&copy);
    EXPECT_EQ(copy.FindDuplicateInUI(), &entry("0101"));
    Money(copy.SecUpgradeMoney * 2);
    copy.AssignSecureFunction();
    EXPECT_TRUE(pole("0101").IsSecured);
    EXPECT_FALSE(popUp.activeSelf());
    EXPECT_FALSE(Offered("0101"));
    // A building secured is not sold twice.
    entry("0101").AssignSecureFunction();
    EXPECT_DOUBLE_EQ(Bank::instance->CurrentTotal(), copy.SecUpgradeMoney);
}

TEST_F(SecurityRow, NoSubstationIsSoldSecurity) {
    for (auto* e : UIButtonsController::instance->SecurityUpgrades)
        EXPECT_NE(dynamic_cast<SubPole*>(e->Robbable), nullptr) << e->gameObject().name;
}
