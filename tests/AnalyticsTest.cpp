#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsInitializer.h"
#include "analytics/AnalyticsSetting.h"
#include "analytics/AnalyticsTracker.h"
#include "analytics/SocialTracker.h"
#include "platform/AnalyticsService.h"
#include "platform/Application.h"
#include "platform/LocalEventFile.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/SocialService.h"
#include "platform/TextFile.h"
#include "sim/Harness.h"
#include "ui/Settings.h"
#include "ui/UIManager.h"

namespace {

// Services that remember what the game asked of them; the social one gets ready only when told.
struct FakeAnalytics : zt::AnalyticsService {
    // Counts over the whole life of the fake. NewLaunch clears the initialized flag but neither
    // this count nor the events, so a test can compare totals across a restart.
    int initializations = 0;
    bool initialized = false;
    std::vector<std::string> events;  // "start Level_1loop0"
    void Initialize() override {
        ++initializations;
        initialized = true;
    }
    bool IsInitialized() const override { return initialized; }
    void SendProgression(zt::ProgressionStatus status, const std::string& name) override {
        events.push_back(std::string(zt::ProgressionStatusName(status)) + " " + name);
    }
    void NewLaunch() override { initialized = false; }
};

struct FakeSocial : zt::SocialService {
    int initializations = 0, activations = 0;
    bool ready = false;
    // Being ready is separate from having been initialised: Initialize leaves the flag alone,
    // which lets a test hold the service in the state between the two.
    bool IsInitialized() const override { return ready; }
    void Initialize() override { ++initializations; }
    void SendAppActivation() override { ++activations; }
    void NewLaunch() override { ready = false; }
};

// Installs both fakes for one test and puts the local services back after it.
class FakeServices {
public:
    FakeServices() {
        // The raw pointers are taken before the moves, which hand ownership to the service
        // registry. They are for reading the records while the fakes are installed and must not be
        // used after the destructor has replaced them.
        auto a = std::make_unique<FakeAnalytics>();
        auto s = std::make_unique<FakeSocial>();
        analytics = a.get();
        social = s.get();
        zt::AnalyticsService::Install(std::move(a));
        zt::SocialService::Install(std::move(s));
    }
    ~FakeServices() {
        zt::AnalyticsService::Install(nullptr);
        zt::SocialService::Install(nullptr);
    }
    FakeAnalytics* analytics;
    FakeSocial* social;
};

std::vector<std::string> PauseLines(const Harness& h) {
    std::vector<std::string> out;
    // rfind with position 0 matches at the start of the line alone, so it works as a prefix test.
    // The lines keep the order in which they were logged.
    for (const std::string& m : h.logs(zt::LogType::Log))
        if (m.rfind("OnApplicationPause", 0) == 0) out.push_back(m);
    return out;
}

}  // namespace

TEST(Analytics, EachStartReportsTheHighestRegionBoughtAndTheLoop) {
    struct Case {
        int station, loop;  // -1: not stored
        std::string event;
    };
    for (const Case& c : {Case{-1, -1, "start Level_1loop0"}, Case{3, -1, "start Level_3loop0"},
                          Case{4, 2, "start Level_4loop2"}}) {
        FakeServices services;
        // The harness starts without a scene so that the preferences can be stored first; the
        // start event is built from them when the scene loads. With nothing stored, station and
        // loop fall back to 1 and 0, giving Level_1loop0.
        Harness h(Harness::WithoutScene());
        if (c.station >= 0) zt::Preferences::SetInt(AnalyticsController::STATION, c.station);
        if (c.loop >= 0) zt::Preferences::SetInt(AnalyticsTracker::LOOP, c.loop);
        h.load("GameScene");
        h.frames(1);
        EXPECT_EQ(services.analytics->events, std::vector<std::string>{c.event}) << c.event;
        EXPECT_EQ(services.analytics->initializations, 1);
    }
}

TEST(Analytics, CompletingAStageReportsItAndStartsTheNextAndTheLoopCounterIsKept) {
    FakeServices services;
    Harness h;
    h.frames(1);
    // Drops the start event of the load, so that the comparison below sees just what the completed
    // stage sends.
    services.analytics->events.clear();
    // The argument is the stage being entered, not the one finished: 4 completes Level_3 and then
    // starts Level_4, in that order.
    h.get<AnalyticsController>()->TrackComlpete(4);
    EXPECT_EQ(services.analytics->events, (std::vector<std::string>{"complete Level_3loop0", "start Level_4loop0"}));

    // The raised loop shows up in the next event and is written to the preferences at once. That
    // is what lets the tracker read 1 again after the restart; Instance is fetched anew there
    // instead of being kept in a variable.
    AnalyticsTracker::Instance->IncreaseLoop();
    AnalyticsTracker::Instance->TrackFailStage(2);
    EXPECT_EQ(services.analytics->events.back(), "fail Level_2loop1");
    EXPECT_EQ(zt::Preferences::GetInt(AnalyticsTracker::LOOP), 1);
    h.restart();
    EXPECT_EQ(AnalyticsTracker::Instance->LoopNum, 1);
}

TEST(SocialTracker, EachResumeSendsOneActivationAtOnceOrAsSoonAsTheServiceIsReady) {
    FakeServices services;
    FakeSocial& social = *services.social;
    Harness h;
    // The harness has loaded the scene by now, so initialisation was requested before the first
    // frame.
    EXPECT_EQ(social.initializations, 1);
    h.frames(3);  // the start counts as a resume; the service is not ready yet
    zt::Application::NotifyPause(true);
    zt::Application::NotifyPause(false);
    h.frames(2);
    // Two activations are owed at this point, one for the start and one for the resume. They must
    // be counted and not merged into a single flag, because both are expected once the service is
    // ready.
    EXPECT_EQ(social.activations, 0);
    social.ready = true;
    h.frames(1);
    EXPECT_EQ(social.activations, 2);  // the start's and the resume's, each once

    zt::Application::NotifyPause(true);
    h.frames(1);
    EXPECT_EQ(social.activations, 2);
    zt::Application::NotifyPause(false);
    // With the service ready, the activation goes out inside NotifyPause itself, before another
    // frame runs. The two frames that follow check that it is not sent a second time.
    EXPECT_EQ(social.activations, 3);
    h.frames(2);
    EXPECT_EQ(social.activations, 3);
    EXPECT_EQ(social.initializations, 1);
    // The first False comes from the start; the two pairs after it are the pauses and resumes
    // above.
    EXPECT_EQ(PauseLines(h), (std::vector<std::string>{"OnApplicationPause: False", "OnApplicationPause: True",
                                                       "OnApplicationPause: False", "OnApplicationPause: True",
                                                       "OnApplicationPause: False"}));
}

// A copy of a kept component (as a reload of the scene builds one) removes itself and initialises
// nothing again; the kept one stays in place.
TEST(Analytics, ASecondCopyOfAKeptComponentRemovesItself) {
    FakeServices services;
    Harness h;
    h.frames(1);
    // Remembered so that the checks below can tell that the very same components are still in
    // place, not merely that some instance exists.
    auto* initializer = AnalyticsInitializer::instance.get();
    auto* social = SocialTracker::instance.get();
    ASSERT_TRUE(initializer && social);
    zt::Scene& scene = zt::Scene::Main();
    auto& a = scene.CreateObject("SecondInitializer");
    // No frame runs before the IsAlive checks, so the copy has to remove its object while it is
    // being added. The reference is still read after that, which relies on the object's memory
    // outliving its removal at least until then.
    a.AddComponent<AnalyticsInitializer>();
    auto& s = scene.CreateObject("SecondSocialTracker");
    s.AddComponent<SocialTracker>();
    EXPECT_FALSE(a.IsAlive());
    EXPECT_FALSE(s.IsAlive());
    EXPECT_EQ(AnalyticsInitializer::instance.get(), initializer);
    EXPECT_EQ(SocialTracker::instance.get(), social);
    EXPECT_EQ(services.analytics->initializations, 1);
    EXPECT_EQ(services.social->initializations, 1);
}

// A time jump loads the scene again: one more start event, but the services are initialised once per
// launch; a new launch initialises them again.
TEST(Analytics, ATimeJumpReportsItsStartWithoutInitialisingAgain) {
    FakeServices services;
    Harness h;
    h.frames(1);
    UIManager::instance->Restart();
    h.frames(2);
    // Both events carry loop0: a jump reloads the scene but does not raise the loop counter.
    EXPECT_EQ(services.analytics->events, (std::vector<std::string>{"start Level_1loop0", "start Level_1loop0"}));
    EXPECT_EQ(services.analytics->initializations, 1);
    EXPECT_EQ(services.social->initializations, 1);
    // Unlike the jump, this is a new launch. The fakes drop their initialised state while keeping
    // their counts, so the second initialisation brings the totals to 2.
    h.restart();
    h.frames(1);
    EXPECT_EQ(services.analytics->initializations, 2);
    EXPECT_EQ(services.social->initializations, 2);
}

TEST(Analytics, TurnedOffNothingIsInitialisedOrRecorded) {
    Harness h(Harness::WithoutScene());
    // Set returns something true when it refuses a value and something false when it accepts it,
    // so these expectations read the other way round from what one might expect.
    EXPECT_TRUE(Settings::Set("analytics", "maybe"));  // refused, with its reason
    EXPECT_FALSE(Settings::Set("analytics", "off"));
    h.load("GameScene");
    h.frames(2);
    zt::Application::NotifyPause(true);
    zt::Application::NotifyPause(false);
    // A direct call to the tracker must be silenced as well, not just the start event of the load.
    AnalyticsTracker::Instance->TrackStartStage(2);
    h.frames(2);
    EXPECT_FALSE(zt::TextFile::Exists(zt::LocalEventFile::Path()));
    // One line for the start, one for the pause and one for the resume.
    EXPECT_EQ(PauseLines(h).size(), 3u);  // the log lines stay: they are not events

    // The switch takes effect at once: the next tracked event creates the file without a reload of
    // the scene.
    EXPECT_FALSE(Settings::Set("analytics", "on"));
    AnalyticsTracker::Instance->TrackStartStage(2);
    EXPECT_TRUE(zt::TextFile::Exists(zt::LocalEventFile::Path()));
}

// The settings panel's switch: off, the next load of the scene records no start; on again, it does.
TEST(Analytics, TheSettingsPanelTurnsTheRecordOffAndOn) {
    FakeServices services;
    Harness h;
    h.frames(1);
    ASSERT_TRUE(h.press("SettingsBtn"));
    ASSERT_TRUE(h.press("AnalyticsButton"));
    EXPECT_FALSE(AnalyticsSetting::Enabled());
    EXPECT_EQ(h.text("AnalyticsButton"), "RECORD OFF");
    UIManager::instance->Restart();
    h.frames(2);
    // Still the single event from the first load. The fake does not look at the setting, so an
    // event that reached it would be recorded; the check has to happen before the service is
    // called.
    EXPECT_EQ(services.analytics->events, std::vector<std::string>{"start Level_1loop0"});

    // The panel is opened again because the scene has been reloaded since the first press. The
    // setting itself has outlived that reload.
    ASSERT_TRUE(h.press("SettingsBtn"));
    ASSERT_TRUE(h.press("AnalyticsButton"));
    EXPECT_TRUE(AnalyticsSetting::Enabled());
    EXPECT_EQ(h.text("AnalyticsButton"), "RECORD ON");
    UIManager::instance->Restart();
    h.frames(2);
    // Three loads, two events: the load made while the record was off is not reported afterwards.
    EXPECT_EQ(services.analytics->events, (std::vector<std::string>{"start Level_1loop0", "start Level_1loop0"}));
}
