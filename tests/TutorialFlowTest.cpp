#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/SaveSystem.h"
#include "core/StringKeys.h"
#include "economy/Bank.h"
#include "economy/ElectricityManagement.h"
#include "notifications/NotificationIcon.h"
#include "notifications/NotificationPool.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/EventSystem.h"
#include "platform/Image.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "platform/RecordingAudio.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "sim/Autoplayer.h"
#include "sim/Harness.h"
#include "sim/ScriptRunner.h"
#include "sim/StateDump.h"
#include "tests/UiGame.h"
#include "tutorials/CreatingHudTutorial.h"
#include "tutorials/FirstGame.h"
#include "tutorials/FixOnSprite.h"
#include "tutorials/Tutorial.h"
#include "tutorials/TutorialFlow.h"
#include "tutorials/UITutorial.h"
#include "ui/AbbrevationUtility.h"
#include "ui/UIKeyboardFocus.h"
#include "ui/UIManager.h"

using zt::GameObject;
using zt::Preferences;
using T = TutorialName;

TEST(TutorialCatalogue, EveryTutorialHasItsOwnFixedMessage) {
    struct Case {
        TutorialName name;
        int index;
        const char* message;
    };
    const Case cases[] = {
        {T::PreIntro, 14, "Hey!\nThere you are boss!"},
        {T::SecondIntro, 13, "Good Job!\nUpgrade the power plant to make power for more houses."},
        {T::PowerPlant, 1, "Let\xE2\x80\x99s begin with our power plant to produce power.\nFirst start the power plant."},
        {T::EPCCFlow, 7, "EPCCs provide power for region\xE2\x80\x99s electric cars. Upgrade them to earn more money."},
        {T::RegionsAlarm, 12, "Mind other regions."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tutorial::DialogueIndex(c.name), c.index) << TutorialNameText(c.name);
        EXPECT_EQ(Tutorial::Message(c.name), c.message) << TutorialNameText(c.name);
    }
    // The one plain apostrophe, and the typographic ones around it.
    EXPECT_NE(Tutorial::Message(T::Thieves).find("region's electricity"), std::string::npos);
    EXPECT_NE(Tutorial::Message(T::RegionsSwitchButton).find("You\xE2\x80\x99ve done"), std::string::npos);
    std::set<int> indices;
    for (int v = 0; v < 15; ++v) {
        indices.insert(Tutorial::DialogueIndex(static_cast<TutorialName>(v)));
        EXPECT_FALSE(Tutorial::Message(static_cast<TutorialName>(v)).empty()) << v;
    }
    EXPECT_EQ(indices.size(), 15u);
    EXPECT_EQ(*indices.begin(), 0);
    EXPECT_EQ(Tutorial::Message(static_cast<TutorialName>(99)), "");
}

namespace {

// A first game whose messages type quickly.
struct PanelGame {
    Harness h{Harness::WithoutScene()};
    UITutorial* panel = nullptr;

    PanelGame() {
        h.load("GameScene");
        panel = UITutorial::instance.get();
        panel->normalSpeed = 0.01f;
        h.frames(1);
    }
    GameObject& Child(const char* name) {
        auto& c = zt::Scene::Main().CreateObject(name);
        c.AddComponent<zt::RectTransform>();
        return c;
    }
    // Waits for the tutorial to open, lets it type to the end and dismisses it.
    void Dismiss(TutorialName name) {
        ASSERT_TRUE(h.advanceUntil([&] { return Showing(name) && panel->FinishedTyping(); }, 30))
            << TutorialNameText(name);
        panel->OnTutorialPanelClicked();
    }
    bool Showing(TutorialName name) const { return panel->PanelShown() && panel->CurrentTutorial() == name; }
};

}  // namespace

TEST(TutorialPanel, ATapFinishesTheTypingAndTheNextEndsTheTutorial) {
    PanelGame g;
    ASSERT_TRUE(g.h.advanceUntil([&] { return g.Showing(T::PreIntro); }, 3));
    const std::string message = Tutorial::Message(T::PreIntro);
    EXPECT_LT(g.panel->TutorialText->text.size(), message.size());
    g.panel->OnTutorialPanelClicked();
    EXPECT_TRUE(g.Showing(T::PreIntro));
    EXPECT_EQ(g.panel->TutorialText->text, message);
    EXPECT_FALSE(g.panel->CanStartNext);
    g.panel->OnTutorialPanelClicked();
    EXPECT_FALSE(g.panel->PanelShown());
    EXPECT_TRUE(g.panel->CanStartNext);
    EXPECT_FALSE(g.panel->TransparentRaycastBlocker->activeSelf());
    // The camera glides in and asks for the introduction.
    g.Dismiss(T::Intro);
    g.Dismiss(T::PowerPlant);
    // The plant's start button is now the control to tap, lifted above the rest.
    ASSERT_TRUE(g.h.advanceUntil([&] { return g.panel->CurrentTarget() != nullptr; }, 3));
    EXPECT_EQ(g.panel->CurrentTarget(), FirstGame::instance->FirstStartButton);
    EXPECT_TRUE(g.panel->IsLifted(FirstGame::instance->FirstStartButton));
    EXPECT_TRUE(g.panel->RaycastBlocker->activeSelf());
}

TEST(TutorialPanel, TypingKeepsItsPaceWhileTheGameIsPaused) {
    PanelGame g;
    zt::Time::SetTimeScale(0);
    EXPECT_TRUE(g.h.advanceUntil([&] { return g.Showing(T::PreIntro) && g.panel->FinishedTyping(); }, 3));
    zt::Time::SetTimeScale(1);
}

// An event tutorial asked for while a step of the first game shows waits for it, then opens; the step's
// end actions still run, so the first game goes on.
TEST(TutorialFlow, ATutorialAskedForWhileAnotherShowsWaitsItsTurn) {
    PanelGame g;
    auto& flow = *TutorialFlow::instance;
    g.Dismiss(T::PreIntro);
    ASSERT_TRUE(g.h.advanceUntil([&] { return g.Showing(T::Intro); }, 5));
    flow.StartTutorial(T::RegionsSwitchButton, false);
    g.h.advance(0.5);
    EXPECT_TRUE(g.Showing(T::Intro));
    EXPECT_EQ(Preferences::GetInt(StringKeys::TUTORIAL_PASSED_UNLOCK_REGION), 0);
    g.Dismiss(T::Intro);
    g.Dismiss(T::RegionsSwitchButton);
    EXPECT_EQ(Preferences::GetInt(StringKeys::TUTORIAL_PASSED_UNLOCK_REGION), 1);
    g.Dismiss(T::PowerPlant);
    const std::vector<TutorialName> expected{T::PreIntro, T::Intro, T::RegionsSwitchButton, T::PowerPlant};
    EXPECT_EQ(flow.StartedTutorials, expected);
}

namespace {
// Where a graphic comes in the drawing order of the whole interface (later is on top); -1 when not drawn.
int DrawnAt(const GameObject& o) {
    const auto all = zt::Canvas::GraphicsInDrawOrder();
    for (size_t i = 0; i < all.size(); ++i)
        if (&all[i]->gameObject() == &o) return static_cast<int>(i);
    return -1;
}
}  // namespace

// The train's pictures (three more here) fly onto their building along an arc and take its size; the
// first game goes on while they fly and ends with the last, once, with a save.
TEST(TutorialFlow, TheTrainsPicturesFlyOntoTheirBuildingAndTheFirstGameEndsOnceWithASave) {
    PanelGame g;
    auto& flow = *TutorialFlow::instance;
    GameObject* holder = g.h.find("TutorialHUDAssets");
    GameObject* plant = g.h.find("Power Plant");
    ASSERT_TRUE(holder && plant);
    std::vector<FixOnSprite*> extra;
    for (const char* name : {"TrainPicture1", "TrainPicture2", "TrainPicture3"}) {
        auto& picture = g.Child(name);
        picture.transform().SetParent(&holder->transform());
        auto* rect = picture.GetComponent<zt::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0.5f, 0};
        rect->anchoredPosition = {300, 900};
        rect->sizeDelta = {200, 200};
        picture.AddComponent<zt::Image>();
        auto& fly = picture.AddComponent<FixOnSprite>();
        fly.TargetTransform = plant;
        fly.tutorialName = T::TrainFlow;
        flow.TutorialHUDAssets.push_back(&fly);
        extra.push_back(&fly);
    }
    g.h.advance(2);
    EXPECT_FALSE(std::filesystem::exists(SaveSystem::SaveFile()));
    flow.StartTutorial(T::TrainFlow, false);
    g.Dismiss(T::PreIntro);
    ASSERT_TRUE(g.h.advanceUntil([&] { return g.Showing(T::TrainFlow); }, 3));
    EXPECT_TRUE(g.h.shown("TrainStationPicture"));
    FixOnSprite& watched = *extra.front();
    auto* rect = watched.gameObject().GetComponent<zt::RectTransform>();
    const zt::Vec2 from = rect->CanvasRect().Center();
    g.Dismiss(T::TrainFlow);
    g.h.frames(1);
    EXPECT_TRUE(watched.Flying());
    EXPECT_EQ(Preferences::GetInt(StringKeys::FIRST_GAME), 1);
    // Half way it stands above the straight line from its start to the building.
    ASSERT_TRUE(g.h.advanceUntil([&] { return watched.lerpValue >= 0.5f; }, 3));
    const zt::Vec2 mid = rect->CanvasRect().Center();
    const zt::Vec2 to = watched.TargetCanvasRect().Center();
    ASSERT_NE(to.x, from.x);
    const float chordY = from.y + (to.y - from.y) * (mid.x - from.x) / (to.x - from.x);
    EXPECT_GT(mid.y, chordY + 10);
    // Arrived, it covers the building and holds there a moment.
    ASSERT_TRUE(g.h.advanceUntil([&] { return watched.lerpValue >= 1.05f; }, 3));
    const zt::Rect landed = rect->CanvasRect(), building = watched.TargetCanvasRect();
    EXPECT_NEAR(landed.x, building.x, 1);
    EXPECT_NEAR(landed.y, building.y, 1);
    EXPECT_NEAR(landed.w, building.w, 1);
    EXPECT_NEAR(landed.h, building.h, 1);
    EXPECT_EQ(Preferences::GetInt(StringKeys::FIRST_GAME), 1);
    ASSERT_TRUE(g.h.advanceUntil([] { return Preferences::GetInt(StringKeys::FIRST_GAME) == 0; }, 3));
    EXPECT_TRUE(std::filesystem::exists(SaveSystem::SaveFile()));
    for (FixOnSprite* p : extra) EXPECT_FALSE(p->gameObject().activeSelf());
    EXPECT_FALSE(g.h.shown("TrainStationPicture"));
    const auto logs = g.h.logs(zt::LogType::Log);
    EXPECT_EQ(std::count_if(logs.begin(), logs.end(),
                            [](const std::string& l) { return l.find("__SAVING") != std::string::npos; }),
              1);
    const auto ends = std::count_if(flow.Timeline.begin(), flow.Timeline.end(), [](const TutorialFlow::Moment& m) {
        return m.name == T::TrainFlow && !m.started;
    });
    EXPECT_EQ(ends, 1);
}

// The ring and the hand point at the control to tap and let the tap through; the "tap to continue"
// cue shows only once a message that a tap ends is typed out.
TEST(TutorialPanel, TheControlToTapIsRingedAndATypedMessageSaysToTap) {
    PanelGame g;
    GameObject* cue = g.h.find("TapToContinue");
    ASSERT_TRUE(cue);
    ASSERT_TRUE(g.h.advanceUntil([&] { return g.Showing(T::PreIntro); }, 3));
    EXPECT_FALSE(cue->activeInHierarchy());
    ASSERT_TRUE(g.h.advanceUntil([&] { return g.panel->FinishedTyping(); }, 3));
    g.h.frames(1);
    EXPECT_TRUE(cue->activeInHierarchy());
    g.Dismiss(T::PreIntro);
    g.Dismiss(T::Intro);
    g.Dismiss(T::PowerPlant);
    ASSERT_TRUE(g.h.advanceUntil([&] { return g.panel->CurrentTarget() != nullptr; }, 5));
    g.h.frames(1);
    zt::Scene::Main().PrepareToDraw();  // the ring and the hand are placed for a drawn frame
    ASSERT_TRUE(g.h.shown("TutorialRing"));
    ASSERT_TRUE(g.h.shown("TutorialHand"));
    const zt::Rect ring = g.h.find("TutorialRing")->GetComponent<zt::RectTransform>()->ScreenRect();
    const zt::Rect start = g.h.find("FirstStartButton")->GetComponent<zt::RectTransform>()->ScreenRect();
    EXPECT_LT(ring.x, start.x);
    EXPECT_LT(ring.y, start.y);
    EXPECT_GT(ring.x + ring.w, start.x + start.w);
    EXPECT_GT(ring.y + ring.h, start.y + start.h);
    ASSERT_TRUE(g.h.tapUi("FirstStartButton"));
    zt::Scene::Main().PrepareToDraw();
    EXPECT_FALSE(g.h.shown("FirstStartButton"));
    EXPECT_FALSE(g.h.shown("TutorialRing"));
    EXPECT_FALSE(g.h.shown("TutorialHand"));
    g.Dismiss(T::SecondIntro);
    // The menu's message is ended by its button, not by a tap: no cue.
    ASSERT_TRUE(g.h.advanceUntil([&] { return g.Showing(T::MainMenu) && g.panel->FinishedTyping(); }, 5));
    g.h.frames(1);
    zt::Scene::Main().PrepareToDraw();
    EXPECT_FALSE(cue->activeInHierarchy());
    EXPECT_TRUE(g.h.shown("TutorialRing"));
}

// The status lamps (and the second region's switch) are lifted above the dimmed screen while their
// tutorial speaks, and go back after.
TEST(TutorialPanel, TheLampsAndRegionsTutorialsLiftTheirHudPartsAndPutThemBack) {
    PanelGame g;
    GameObject* lamps = g.h.find("StatusLamps");
    ASSERT_EQ(g.panel->HUDLamps, lamps);
    const zt::Transform* home = lamps->transform().parent();
    const int before = DrawnAt(*lamps);
    TutorialFlow::instance->StartTutorial(T::GameStatus, false);
    g.Dismiss(T::PreIntro);
    ASSERT_TRUE(g.h.advanceUntil([&] { return g.Showing(T::GameStatus); }, 3));
    EXPECT_TRUE(g.panel->IsLifted(lamps));
    EXPECT_GT(DrawnAt(*lamps), DrawnAt(*g.panel->RaycastBlocker));
    g.Dismiss(T::GameStatus);
    EXPECT_FALSE(g.panel->IsLifted(lamps));
    EXPECT_EQ(lamps->transform().parent(), home);
    EXPECT_EQ(DrawnAt(*lamps), before);
    // The regions' lesson lifts the second region's switch the same way.
    GameObject* next = g.h.find("SwitchBTN_Region02");
    ASSERT_EQ(g.panel->NextRegionSwitch, next);
    TutorialFlow::instance->StartTutorial(T::RegionsSwitchButton, false);
    g.Dismiss(T::Intro);  // it waited behind the lamps' lesson
    ASSERT_TRUE(g.h.advanceUntil([&] { return g.Showing(T::RegionsSwitchButton); }, 5));
    EXPECT_TRUE(g.panel->IsLifted(next));
    g.Dismiss(T::RegionsSwitchButton);
    EXPECT_FALSE(g.panel->IsLifted(next));
}


// A lifted graphic stays in its own parent at its own place and is only drawn above the rest; each goes
// back to being drawn in place, however many are up and however often one is lifted.
TEST(TutorialPanel, EachLiftedGraphicStaysHomeAndIsDrawnAboveTheRest) {
    PanelGame g;
    auto& a = g.Child("ParentA");
    auto& b = g.Child("ParentB");
    for (GameObject* parent : {&b, &a}) {
        parent->transform().SetParent(g.panel->CanvasRoot);
        parent->transform().SetAsFirstSibling();  // under the HUD and the tutorial layer
    }
    std::vector<GameObject*> kids;
    for (GameObject* parent : {&a, &a, &a, &b, &b}) {
        kids.push_back(&g.Child("Kid"));
        kids.back()->AddComponent<zt::Image>();
        kids.back()->transform().SetParent(&parent->transform());
    }
    GameObject* first = kids[1];   // second under A
    GameObject* second = kids[3];  // first under B
    const zt::Rect place = first->GetComponent<zt::RectTransform>()->ScreenRect();
    const int before = DrawnAt(*first);
    g.panel->RaycastBlocker->SetActive(true);
    EXPECT_LT(before, DrawnAt(*g.panel->RaycastBlocker));
    g.panel->BringFrontTargetGraphic(first);
    g.panel->BringFrontTargetGraphic(second);
    g.panel->BringFrontTargetGraphic(first);  // lifted twice
    for (GameObject* lifted : {first, second}) {
        EXPECT_TRUE(g.panel->IsLifted(lifted));
        EXPECT_GT(DrawnAt(*lifted), DrawnAt(*g.panel->RaycastBlocker));
    }
    EXPECT_EQ(first->transform().parent(), &a.transform());
    EXPECT_EQ(first->transform().GetSiblingIndex(), 1);
    EXPECT_EQ(second->transform().parent(), &b.transform());
    EXPECT_EQ(second->transform().GetSiblingIndex(), 0);
    // It moves with its own panel while it is up.
    a.GetComponent<zt::RectTransform>()->anchoredPosition.y += 100;
    EXPECT_EQ(first->GetComponent<zt::RectTransform>()->ScreenRect().y, place.y + 100);
    a.GetComponent<zt::RectTransform>()->anchoredPosition.y -= 100;
    g.panel->BringBackTargetGraphic(first);
    g.panel->BringBackTargetGraphic(second);
    EXPECT_FALSE(g.panel->IsLifted(first));
    EXPECT_EQ(DrawnAt(*first), before);
    EXPECT_LT(DrawnAt(*second), DrawnAt(*g.panel->RaycastBlocker));
    EXPECT_EQ(first->GetComponent<zt::RectTransform>()->ScreenRect(), place);
}

// The settings panel, opened in a pause of the guide, lies above the start button the guide lifts next,
// and the power plant's lifted upgrade button is drawn in its own row as its panel rises.
TEST(TutorialPanel, LiftedControlsKeepToTheirPlaceAndUnderTheSettings) {
    PanelGame g;
    g.Dismiss(T::PreIntro);
    g.Dismiss(T::Intro);
    ASSERT_TRUE(g.h.advanceUntil([&] { return g.Showing(T::PowerPlant) && g.panel->FinishedTyping(); }, 5));
    g.panel->OnTutorialPanelClicked();
    ASSERT_TRUE(g.h.press("SettingsBtn"));
    ASSERT_TRUE(g.h.advanceUntil([&] { return g.panel->CurrentTarget() != nullptr; }, 5));
    GameObject* start = FirstGame::instance->FirstStartButton;
    ASSERT_EQ(g.panel->CurrentTarget(), start);
    for (const char* row : {"ResetGameButton", "CopySaveButton", "PasteSaveButton"}) {
        const zt::Rect r = g.h.find(row)->GetComponent<zt::RectTransform>()->ScreenRect();
        const auto hits = zt::EventSystem::RaycastAll(r.Center());
        ASSERT_FALSE(hits.empty()) << row;
        EXPECT_EQ(hits.front(), g.h.find(row)) << row;
    }
    EXPECT_GT(DrawnAt(*g.h.find("SettingsPanel")), DrawnAt(*start));
    ASSERT_TRUE(g.h.press("CloseSettingsPanel"));
    ASSERT_TRUE(g.h.tapUi("FirstStartButton"));
    g.Dismiss(T::SecondIntro);
    ASSERT_TRUE(g.h.advanceUntil([&] { return g.panel->CurrentTarget() == UIManager::instance->UpgradeBtn; }, 5));
    ASSERT_TRUE(g.h.tapUi("UpgradeBtn"));
    GameObject* plant = g.h.find("PowerPlantUpgradeBtn");
    ASSERT_EQ(g.panel->CurrentTarget(), plant);
    const auto offset = [&] {
        const zt::Rect own = plant->GetComponent<zt::RectTransform>()->ScreenRect();
        const zt::Rect row = plant->transform().parent()->gameObject().GetComponent<zt::RectTransform>()->ScreenRect();
        return zt::Vec2{own.x - row.x, own.y - row.y};
    };
    const zt::Vec2 atFirst = offset();
    for (int frame = 0; frame < 30; ++frame) {
        g.h.frames(1);
        EXPECT_EQ(offset(), atFirst) << frame;
    }
}

TEST(TutorialFlow, TheStateDumpShowsTheTutorialOnScreenItsTargetAndEveryKey) {
    PanelGame g;
    g.Dismiss(T::PreIntro);
    g.Dismiss(T::Intro);
    TutorialFlow::instance->StartTutorial(T::RegionsAlarm, false);
    g.h.frames(2);
    auto dump = StateDump::Capture()["tutorial"];
    EXPECT_EQ(dump["current"], "PowerPlant");
    EXPECT_EQ(dump["panelShown"], true);
    EXPECT_EQ(dump["waiting"], nlohmann::ordered_json::array({"RegionsAlarm"}));
    EXPECT_TRUE(dump["target"].is_null());
    g.Dismiss(T::PowerPlant);
    g.h.frames(2);
    // The plant's pictures fly first: the tutorial is still on.
    EXPECT_EQ(StateDump::Capture()["tutorial"]["current"], "PowerPlant");
    ASSERT_TRUE(g.h.advanceUntil([&] { return g.panel->CurrentTarget() != nullptr; }, 5));
    dump = StateDump::Capture()["tutorial"];
    EXPECT_EQ(dump["target"], "FirstStartButton");
    EXPECT_EQ(dump["waiting"], nlohmann::ordered_json::array({"RegionsAlarm"}));  // the control comes first
    for (const char* key : {"FirstGame", "TutorialPowerHandle", "TutorialThieves", "TutorialUnlockRegion",
                            "TutorialMindRegion"})
        EXPECT_TRUE(dump["keys"].contains(key)) << key;
    EXPECT_EQ(dump["keys"]["FirstGame"], 1);
}

// A new player who does only what the guide asks (and otherwise buys what the money pays) is taken through
// the whole first game, each step once and in order, and finds it saved at its end.
TEST(TutorialFlow, ANewPlayerFollowingTheGuideIsTakenThroughTheWholeFirstGame) {
    Harness h;
    Autoplayer player(Autoplayer::Strategy::Tutorial);
    auto& flow = *TutorialFlow::instance;
    const bool ended = h.advanceUntil(
        [&] {
            player.Step(h);
            return Preferences::GetInt(StringKeys::FIRST_GAME) == 0;
        },
        1800);
    std::string seen;
    for (TutorialName n : flow.StartedTutorials) seen += std::string(TutorialNameText(n)) + " ";
    ASSERT_TRUE(ended) << "opened: " << seen;
    const std::vector<TutorialName> sequence{T::PreIntro, T::Intro,   T::PowerPlant,  T::SecondIntro, T::MainMenu,
                                             T::LabFlow,  T::Voltammeter, T::Alarms, T::EPCCFlow,   T::TrainFlow};
    std::vector<TutorialName> ofTheSequence;
    for (TutorialName n : flow.StartedTutorials)
        if (std::find(sequence.begin(), sequence.end(), n) != sequence.end()) ofTheSequence.push_back(n);
    EXPECT_EQ(ofTheSequence, sequence) << seen;
    EXPECT_TRUE(std::filesystem::exists(SaveSystem::SaveFile()));
}

// Quitting in the middle of the first game leaves nothing saved, so it begins again; quitting after it
// comes back to the game saved at its end.
TEST(TutorialFlow, ARestartInTheFirstGameBeginsItAgainAndOneAfterItRestoresTheSave) {
    Harness h;
    Autoplayer player(Autoplayer::Strategy::Tutorial);
    auto playUntil = [&](auto done) {
        return h.advanceUntil(
            [&] {
                player.Step(h);
                return done();
            },
            1800);
    };
    ASSERT_TRUE(playUntil([] {
        const auto& started = TutorialFlow::instance->StartedTutorials;
        return std::find(started.begin(), started.end(), T::LabFlow) != started.end();
    }));
    h.restart();
    h.frames(1);
    EXPECT_EQ(Preferences::GetInt(StringKeys::FIRST_GAME), 1);
    EXPECT_EQ(TutorialFlow::instance->RequestedTutorials.front().name, T::PreIntro);
    EXPECT_FALSE(std::filesystem::exists(SaveSystem::SaveFile()));
    ASSERT_TRUE(playUntil([] { return Preferences::GetInt(StringKeys::FIRST_GAME) == 0; }));
    const int level = ElectricityManagement::instance->CurrentUpgradeLevel;
    h.restart();
    h.frames(1);
    EXPECT_EQ(Preferences::GetInt(StringKeys::FIRST_GAME), 0);
    EXPECT_TRUE(TutorialFlow::instance->RequestedTutorials.empty());
    EXPECT_GE(ElectricityManagement::instance->CurrentUpgradeLevel, level);
    EXPECT_FALSE(h.shown("FirstStartButton"));
}

TEST(TutorialPanel, EveryTypedLetterTicksAndSpacesPassInSilence) {
    PanelGame g;
    zt::RecordingAudio heard;
    ASSERT_TRUE(g.h.advanceUntil([&] { return g.Showing(T::PreIntro) && g.panel->FinishedTyping(); }, 3));
    const std::string message = Tutorial::Message(T::PreIntro);
    size_t letters = 0;
    for (size_t i = 0; i < message.size(); ++i) {
        const auto c = static_cast<unsigned char>(message[i]);
        // Count characters, not bytes: a UTF-8 continuation byte belongs to the letter before it.
        if ((c & 0xC0) != 0x80 && !std::isspace(c)) ++letters;
    }
    const auto ticks = std::count(heard.cues.begin(), heard.cues.end(), zt::SoundCue::TutorialTyping);
    EXPECT_EQ(static_cast<size_t>(ticks), letters);
}

// The control the guide points at may be clicked by a finger, by the keyboard (Tab to it, Enter) or by a
// script's press: each route moves the tutorial on once and runs the control's own action once. The
// first game's controls in turn: the start button, the upgrade button, the power plant's upgrade, the
// laboratory button.
TEST(TutorialPanel, EveryRouteOfClickingTheTargetMovesTheTutorialOnOnce) {
    enum class Route { Pointer, Keyboard, Script };
    for (Route route : {Route::Pointer, Route::Keyboard, Route::Script}) {
        SCOPED_TRACE(route == Route::Pointer ? "pointer" : route == Route::Keyboard ? "keyboard" : "script");
        PanelGame g;
        auto& flow = *TutorialFlow::instance;
        int raised = 0;  // the plant's upgrade event: once at its start, once a level
        const int token = 0;
        ElectricityManagement::UpgradeEvent.Add(&token, [&raised] { ++raised; });
        std::map<std::string, std::pair<zt::Transform*, int>> homes;
        for (const char* name : {"FirstStartButton", "UpgradeBtn", "PowerPlantUpgradeBtn", "LabratoryBtn"}) {
            zt::Transform& t = g.h.find(name)->transform();
            homes[name] = {t.parent(), t.GetSiblingIndex()};
        }
        auto click = [&](const char* name) {
            ASSERT_TRUE(g.h.advanceUntil(
                [&] { return g.panel->CurrentTarget() && g.panel->CurrentTarget()->name == name; }, 10))
                << name;
            GameObject* target = g.panel->CurrentTarget();
            EXPECT_TRUE(g.panel->IsLifted(target));
            switch (route) {
                case Route::Pointer: ASSERT_TRUE(g.h.tapUi(name)); break;
                case Route::Keyboard: {
                    // The control pointed at is the only one to be reached.
                    for (zt::KeyCode k : {zt::KeyCode::Tab, zt::KeyCode::Return}) {
                        zt::Input::SetKey(k, true);
                        g.h.frames(1);
                        zt::Input::SetKey(k, false);
                        g.h.frames(1);
                        if (k == zt::KeyCode::Tab) {
                            EXPECT_EQ(UIKeyboardFocus::Focusable().size(), 1u) << name;
                        }
                    }
                    break;
                }
                case Route::Script: {
                    std::istringstream script(std::string("press ") + name + "\n");
                    std::ostringstream notes;
                    ScriptRunner::Run(g.h, ScriptRunner::Parse(script), notes);
                    EXPECT_EQ(notes.str(), "");
                    break;
                }
            }
            g.h.frames(2);
            EXPECT_NE(g.panel->CurrentTarget(), target) << name;
            EXPECT_FALSE(g.panel->IsLifted(target)) << name;
            EXPECT_EQ(target->transform().parent(), homes[name].first) << name;
            EXPECT_EQ(target->transform().GetSiblingIndex(), homes[name].second) << name;
        };
        auto asked = [&](TutorialName n) {
            return std::count_if(flow.RequestedTutorials.begin(), flow.RequestedTutorials.end(),
                                 [n](const TutorialFlow::Request& r) { return r.name == n; });
        };
        g.Dismiss(T::PreIntro);
        g.Dismiss(T::Intro);
        g.Dismiss(T::PowerPlant);
        click("FirstStartButton");
        EXPECT_EQ(raised, 1);
        EXPECT_FALSE(g.h.shown("FirstStartButton"));
        EXPECT_FALSE(g.panel->RaycastBlocker->activeSelf());
        g.Dismiss(T::SecondIntro);
        EXPECT_EQ(asked(T::SecondIntro), 1);
        // The menu's message speaks beside the upgrade button it points at; only the button ends it.
        ASSERT_TRUE(g.h.advanceUntil([&] { return g.Showing(T::MainMenu); }, 3));
        EXPECT_FALSE(g.panel->TutorialPanelButton->interactable());
        Bank::instance->SetCurrentTotal(1e9);  // enough for two upgrades: a second click would show
        click("UpgradeBtn");
        EXPECT_TRUE(UIManager::instance->UpgradePanel->activeSelf());
        click("PowerPlantUpgradeBtn");
        EXPECT_EQ(raised, 2);
        EXPECT_EQ(ElectricityManagement::instance->CurrentUpgradeLevel, 2);
        EXPECT_EQ(asked(T::LabFlow), 1);
        click("LabratoryBtn");
        // Opened once: a second click would have closed it again.
        EXPECT_TRUE(UIManager::instance->LabratoryPanel->activeSelf());
        EXPECT_TRUE(flow.OnVoltammeterTutorial);
        EXPECT_TRUE(g.h.button("UpgradeBtn")->interactable());
        const std::vector<TutorialName> started{T::PreIntro, T::Intro, T::PowerPlant, T::SecondIntro, T::MainMenu, T::LabFlow};
        EXPECT_EQ(flow.StartedTutorials, started);
        ElectricityManagement::UpgradeEvent.Remove(&token);
    }
}

// Event tutorials asked for while a first-game step is busy (its pictures flying, its control waiting to
// be tapped) wait and open afterwards, one at a time and in the order asked; the step's own end runs
// once, the first game goes on to its end and every tutorial ends exactly once.
TEST(TutorialFlow, EventTutorialsAskedForDuringAStepWaitAndTheFirstGameStillEnds) {
    Harness h;
    Autoplayer player(Autoplayer::Strategy::Tutorial);
    auto& flow = *TutorialFlow::instance;
    auto* panel = UITutorial::instance.get();
    panel->normalSpeed = 0.01f;
    auto play = [&](auto done, double seconds) {
        return h.advanceUntil(
            [&] {
                player.Step(h);
                return done();
            },
            seconds);
    };
    // The power plant's message is tapped away: while its pictures fly, the region switch's lesson is asked.
    ASSERT_TRUE(play([&] { return flow.Current() == T::PowerPlant && !panel->PanelShown() && !panel->CurrentTarget(); }, 60));
    flow.StartTutorial(T::RegionsSwitchButton, false);
    // Then, while START waits to be tapped, the alarm of another region.
    ASSERT_TRUE(h.advanceUntil([&] { return panel->CurrentTarget() == FirstGame::instance->FirstStartButton; }, 5));
    flow.StartTutorial(T::RegionsAlarm, false);
    h.advance(2);
    EXPECT_EQ(panel->CurrentTarget(), FirstGame::instance->FirstStartButton);
    EXPECT_FALSE(panel->PanelShown());
    ASSERT_EQ(flow.Waiting().size(), 2u);
    ASSERT_TRUE(play([] { return Preferences::GetInt(StringKeys::FIRST_GAME) == 0; }, 1800));
    EXPECT_TRUE(std::filesystem::exists(SaveSystem::SaveFile()));
    // In order: START, then the two that waited, then the rest of the first game.
    const auto& opened = flow.StartedTutorials;
    auto at = [&](TutorialName n) { return std::find(opened.begin(), opened.end(), n) - opened.begin(); };
    EXPECT_LT(at(T::PowerPlant), at(T::RegionsSwitchButton));
    EXPECT_LT(at(T::RegionsSwitchButton), at(T::RegionsAlarm));
    EXPECT_LT(at(T::RegionsAlarm), at(T::SecondIntro));
    // Each opened tutorial ended once, and the plant's end handler pointed at START once.
    for (TutorialName n : opened) {
        const auto starts = std::count(opened.begin(), opened.end(), n);
        const auto ends = std::count_if(flow.Timeline.begin(), flow.Timeline.end(),
                                        [n](const TutorialFlow::Moment& m) { return m.name == n && !m.started; });
        EXPECT_EQ(starts, 1) << TutorialNameText(n);
        EXPECT_EQ(ends, 1) << TutorialNameText(n);
    }
    EXPECT_EQ(Preferences::GetInt(StringKeys::TUTORIAL_PASSED_UNLOCK_REGION), 1);
    EXPECT_EQ(Preferences::GetInt(StringKeys::TUTORIAL_PASSED_MIND_REGION), 1);
}

// The alarm shows the price of the power plant's next level, which the money now pays; its icon flies
// onto the plant, opens the plant's notification there, and its upgrade button leads to the car stations.
TEST(TutorialFlow, TheAlarmShowsThisGamesPriceAndLeadsThroughThePlantsNotification) {
    Harness h;
    Autoplayer player(Autoplayer::Strategy::Tutorial);
    auto& flow = *TutorialFlow::instance;
    auto* panel = UITutorial::instance.get();
    ASSERT_TRUE(h.advanceUntil(
        [&] {
            if (panel->PanelShown() && panel->CurrentTutorial() == T::Alarms) return true;
            player.Step(h);
            return false;
        },
        600));
    const double price = ElectricityManagement::instance->NextUpgradeCost;
    EXPECT_LT(price, Bank::instance->CurrentTotal());
    EXPECT_EQ(h.text("AlarmFigureText"), AbbrevationUtility::AbbreviateNumber(price));
    EXPECT_TRUE(h.shown("AlarmFigure"));
    EXPECT_TRUE(h.shown("PowerPlantPicture"));
    EXPECT_TRUE(h.shown("TutorialAlarmIcon"));
    ASSERT_TRUE(h.advanceUntil([&] { return panel->FinishedTyping(); }, 10));
    panel->OnTutorialPanelClicked();
    GameObject* icon = h.find("TutorialAlarmIcon");
    ASSERT_TRUE(h.advanceUntil([&] { return panel->CurrentTarget() == icon; }, 3));
    EXPECT_FALSE(h.shown("PowerPlantPicture"));
    const zt::Rect plant = icon->GetComponent<FixOnSprite>()->TargetCanvasRect();
    const zt::Vec2 at = icon->GetComponent<zt::RectTransform>()->CanvasRect().Center();
    EXPECT_NEAR(at.x, plant.x + plant.w / 2, 1);
    EXPECT_NEAR(at.y, plant.y + plant.h, 1);
    ASSERT_TRUE(h.tapUi("TutorialAlarmIcon"));
    EXPECT_FALSE(h.shown("TutorialAlarmIcon"));
    EXPECT_TRUE(h.shown("PowerPlantNotification"));
    ASSERT_EQ(panel->CurrentTarget(), h.find("PowerPlantUpgradeBtn_Notif"));
    const int level = ElectricityManagement::instance->CurrentUpgradeLevel;
    ASSERT_TRUE(h.tapUi("PowerPlantUpgradeBtn_Notif"));
    EXPECT_EQ(ElectricityManagement::instance->CurrentUpgradeLevel, level + 1);
    EXPECT_EQ(panel->CurrentTarget(), nullptr);
    ASSERT_TRUE(h.advanceUntil([&] { return panel->PanelShown() && panel->CurrentTutorial() == T::EPCCFlow; }, 3));
    EXPECT_EQ(std::count(flow.StartedTutorials.begin(), flow.StartedTutorials.end(), T::Alarms), 1);
}

// The guide takes its side of the window for each tutorial, and the message keeps to the other side.
TEST(TutorialPanel, TheGuideStandsOnItsSideOfTheWindowForEachTutorial) {
    enum Side { Left, Right, Middle };
    const std::pair<TutorialName, Side> cases[] = {
        {T::PreIntro, Right},  {T::Intro, Right},     {T::Voltammeter, Right}, {T::Thieves, Right},
        {T::MainMenu, Left},   {T::LabFlow, Left},    {T::BoostButton, Left},  {T::TrainFlow, Left},
        {T::GameStatus, Middle}, {T::RegionsAlarm, Right},
    };
    PanelGame g;
    const auto rectOf = [&](const char* name) { return g.h.find(name)->GetComponent<zt::RectTransform>()->ScreenRect(); };
    for (const auto& [name, side] : cases) {
        SCOPED_TRACE(TutorialNameText(name));
        g.panel->OpenTutorialPanel(name, false);
        g.h.frames(1);
        const zt::Rect window = rectOf("TutorialWindow"), guide = rectOf("TutorialCharacter"), text = rectOf("TutorialText");
        const float guideX = guide.Center().x - window.Center().x, textX = text.Center().x - window.Center().x;
        switch (side) {
            case Left: EXPECT_LT(guideX, -window.w / 4); EXPECT_GT(textX, 0); break;
            case Right: EXPECT_GT(guideX, window.w / 4); EXPECT_LT(textX, 0); break;
            case Middle:
                EXPECT_NEAR(guideX, 0, 1);
                EXPECT_NEAR(textX, 0, 1);
                EXPECT_GE(guide.y, window.y + window.h - 1) << "the guide stands on the window's top";
                break;
        }
        // The guide's head stays on the screen.
        EXPECT_LE(guide.y + guide.h, rectOf("TutorialPanel").y + rectOf("TutorialPanel").h);
        g.panel->Close();
    }
}

// The staged thief's security icon is held back until the guide has explained him; the thieves
// tutorial's own copy of it flies beside the thief's picture, lands on the real one with it, and lets
// the real one be tapped.
TEST(TutorialFlow, TheThievesSecurityIconFliesOntoTheRobbedPoleAndLetsItsButtonGo) {
    Harness h;
    StartPlant(h);  // past the first game: the first thief is staged at region 1's first pole
    TutorialFlow::SkipTutorials = false;  // and his lesson is shown, not skipped
    UITutorial& panel = *UITutorial::instance;
    panel.normalSpeed = 0.01f;
    NotificationIcon* security = NotificationPool::instance->Icon(Notification::Pole0100Security);
    ASSERT_TRUE(security && security->Button);
    ASSERT_TRUE(h.advanceUntil([&] { return panel.PanelShown() && panel.CurrentTutorial() == T::Thieves; }, 30));
    ASSERT_TRUE(NotificationPool::instance->Shown(Notification::Pole0100Security));
    EXPECT_FALSE(security->Button->interactable()) << "the staged thief's security is held back";
    GameObject* copy = h.find("TutorialEmergencyIcon");
    GameObject* thief = h.find("ThiefPicture");
    ASSERT_TRUE(copy && thief);
    EXPECT_TRUE(copy->activeInHierarchy()) << "the icon stands on the thief's picture";
    ASSERT_TRUE(h.advanceUntil([&] { return panel.FinishedTyping(); }, 30));
    panel.OnTutorialPanelClicked();
    const auto centre = [](GameObject* o) { return o->GetComponent<zt::RectTransform>()->CanvasRect().Center(); };
    zt::Vec2 last{};
    int frames = 0;
    while (thief->activeInHierarchy() && frames < 600) {
        EXPECT_TRUE(copy->activeInHierarchy()) << "the icon flies as long as the picture, frame " << frames;
        EXPECT_FALSE(security->Button->interactable());
        last = centre(copy);
        h.frames(1);
        ++frames;
    }
    ASSERT_LT(frames, 600) << "the thief's picture never landed";
    EXPECT_GT(frames, 10) << "the flight takes its time";
    EXPECT_FALSE(copy->activeInHierarchy()) << "the icon hides as it lands, with the picture";
    const zt::Vec2 real = centre(&security->gameObject());
    EXPECT_LT((last - real).Length(), 2.f) << "the icon landed on the real one";
    EXPECT_TRUE(security->Button->interactable()) << "the real icon can be tapped";
    EXPECT_FALSE(panel.PanelShown());
}

// The introduction's pictures come from their buildings: shown, each stands on its building at the
// building's size and flies into its HUD place, once; a flight onto the building that starts meanwhile
// takes it from its HUD place, where it is found again afterwards.
TEST(TutorialPanel, TheIntroductionsPicturesComeFromTheirBuildingsOntoTheHudOnce) {
    PanelGame g;
    GameObject* plant = g.h.find("PowerPlantPicture");
    ASSERT_TRUE(plant);
    auto* rt = plant->GetComponent<zt::RectTransform>();
    auto* arrival = plant->GetComponent<CreatingHudTutorial>();
    ASSERT_TRUE(arrival);
    const auto distance = [](zt::Vec2 a, zt::Vec2 b) { return (a - b).Length(); };
    g.panel->OpenTutorialPanel(T::Intro, false);
    g.h.frames(1);
    const zt::Rect building = FixOnSprite::BuildingCanvasRect(*plant, arrival->TargetTransform);
    ASSERT_TRUE(plant->activeInHierarchy());
    EXPECT_TRUE(arrival->Flying());
    const zt::Rect first = rt->CanvasRect();
    EXPECT_FALSE(g.h.find("PowerPlantPictureCard")->activeInHierarchy()) << "its card waits for it";
    g.h.advance(0.5f);
    const zt::Vec2 halfway = rt->CanvasRect().Center();
    g.h.advance(1.2f);
    EXPECT_FALSE(arrival->Flying());
    const zt::Rect home = rt->CanvasRect();
    const float flight = distance(building.Center(), home.Center());
    ASSERT_GT(flight, 100.f);
    EXPECT_LT(distance(first.Center(), building.Center()), 0.1f * flight) << "it appears on its building";
    EXPECT_NEAR(first.w, building.w, 0.1f * std::fabs(building.w - home.w)) << "at the building's size";
    EXPECT_GT(distance(halfway, home.Center()), 10.f) << "it flew, not jumped";
    EXPECT_GT(distance(halfway, building.Center()), 10.f);
    EXPECT_TRUE(g.h.find("PowerPlantPictureCard")->activeInHierarchy());
    // Shown again, it stays in its place.
    plant->SetActive(false);
    plant->SetActive(true);
    g.h.frames(1);
    EXPECT_FALSE(arrival->Flying());
    EXPECT_LT(distance(rt->CanvasRect().Center(), home.Center()), 0.5f);
    g.panel->Close();

    // A new game, whose introduction is dismissed while its pictures still arrive.
    PanelGame quick;
    GameObject* picture = quick.h.find("PowerPlantPicture");
    quick.panel->OpenTutorialPanel(T::Intro, false);
    quick.h.frames(3);
    ASSERT_TRUE(picture->GetComponent<CreatingHudTutorial>()->Flying());
    picture->GetComponent<FixOnSprite>()->ResizeToAsset();
    EXPECT_FALSE(picture->GetComponent<CreatingHudTutorial>()->Flying());
    ASSERT_TRUE(quick.h.advanceUntil([&] { return !picture->activeInHierarchy(); }, 5)) << "it lands on its building";
    picture->SetActive(true);
    quick.h.frames(1);
    EXPECT_LT(distance(picture->GetComponent<zt::RectTransform>()->CanvasRect().Center(), home.Center()), 0.5f)
        << "it is found in its HUD place again";
}
