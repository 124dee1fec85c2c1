/*
 * Takes requests for tutorials, opens them one at a time and carries out what follows each. A
 * request joins a queue, and OpenNext hands the front one to UITutorial, which reports back
 * through OnTutorialStarted and OnTutorialEnded. An end either acts at once, for example by asking
 * for the next tutorial or giving the panel a control to tap, or sends pictures flying, and then
 * PictureLanded leads to RunEndHandler. _current keeps the queue shut until the end is complete,
 * while _open lets an end be taken only once. EndFirstGame closes the sequence, from the train
 * tutorial or from PassFirstGame.
 */
#include "tutorials/TutorialFlow.h"

#include <string>

#include "boost/PowerBoostManager.h"
#include "core/SaveSystem.h"
#include "core/StringKeys.h"
#include "economy/Bank.h"
#include "economy/ElectricityManagement.h"
#include "hazards/Robbery.h"
#include "notifications/NotificationEvents.h"
#include "notifications/NotificationIcon.h"
#include "notifications/NotificationPool.h"
#include "platform/BoxCollider.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/SingleInstance.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "tutorials/FirstGame.h"
#include "tutorials/FixOnSprite.h"
#include "tutorials/UITutorial.h"
#include "ui/UIManager.h"
#include "ui/UIUpgrade.h"

using zt::Preferences;

namespace {
void Show(zt::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

void HideBlockers(UITutorial& panel, bool both) {
    Show(panel.TransparentRaycastBlocker, false);
    if (both) Show(panel.RaycastBlocker, false);
}
}  // namespace

void TutorialFlow::Awake() { zt::BecomeSingleInstance(instance, this); }

void TutorialFlow::StartTutorial(TutorialName tutorialName, bool hasDelay) {
    StartCoroutine(TryToStartNext(tutorialName, hasDelay));
}

zt::Routine TutorialFlow::TryToStartNext(TutorialName tutorialName, bool hasDelay) {
    RequestedTutorials.push_back({tutorialName, hasDelay});
    zt::Log::Info(std::string("Tutorial requested: ") + TutorialNameText(tutorialName));
    // While skipping, nothing is queued. The thieves' end handler runs from here because no panel
    // will open to report an end.
    if (SkipTutorials) {
        OnTutorialStarted(tutorialName);
        if (tutorialName == TutorialName::Thieves) OnThiefTutorialEnd();
        co_return;
    }
    _waiting.push_back({tutorialName, hasDelay});
    // Whatever the caller does next in this step (accepting a target, say) happens before it opens.
    co_await zt::NextFrame{};
    // This opens the front of the queue, which may be an older request than the one made here.
    OpenNext();
}

// A message on screen (or its pictures in flight) holds every other back. A control waiting to be tapped
// holds back the event tutorials, but not the first game's own next step, which is asked for together
// with its control and speaks beside it (the upgrade button, the laboratory button).
bool TutorialFlow::Busy(TutorialName next) const {
    if (_current) return true;
    auto* panel = UITutorial::instance.get();
    return panel && panel->CurrentTarget() && !OfTheFirstGame(next);
}

// UITutorial holds a delayed control back while this is true, so that the control does not arrive
// before its message.
bool TutorialFlow::StepWaiting() const {
    for (const Request& r : _waiting)
        if (OfTheFirstGame(r.name)) return true;
    return false;
}

bool TutorialFlow::OfTheFirstGame(TutorialName name) {
    switch (name) {
        case TutorialName::BoostButton:
        case TutorialName::GameStatus:
        case TutorialName::Thieves:
        case TutorialName::RegionsSwitchButton:
        case TutorialName::RegionsAlarm: return false;
        // A name added to the enum counts as a step of the first game until it is listed above.
        default: return true;
    }
}

// Tries again on each update, so a request that was held back opens once the message or control in
// its way is gone.
void TutorialFlow::Update() { OpenNext(); }

void TutorialFlow::OpenNext() {
    if (_waiting.empty()) return;  // most frames: nothing waits
    auto* panel = UITutorial::instance.get();
    // Only the front request is looked at, so the order of asking is kept: an event tutorial held
    // back by a waiting control also holds back the steps queued behind it.
    if (!panel || Busy(_waiting.front().name)) return;
    // Copied, since pop_front destroys the element.
    const Request next = _waiting.front();
    _waiting.pop_front();
    // Set before the panel is called: with a delay the panel reports the start only later, and
    // until then this alone keeps the next request from opening.
    _current = next.name;
    panel->OpenTutorialPanel(next.name, next.hasDelay);
}

void TutorialFlow::OnTutorialStarted(TutorialName tutorialName) {
    StartedTutorials.push_back(tutorialName);
    // While skipping, no message will end the tutorial, so none is marked as open.
    if (!SkipTutorials) _open = tutorialName;
    Timeline.push_back({tutorialName, true, zt::Time::time()});
    zt::Log::Info(std::string("Tutorial started: ") + TutorialNameText(tutorialName));
    // The keys are set as the tutorial opens, not when it ends. For BoostButton the control is
    // also handed over here, before the panel shows its message, so ShowMessage finds a target
    // waiting and leaves the end to the tap on that control.
    switch (tutorialName) {
        case TutorialName::BoostButton:
            Preferences::SetInt(StringKeys::TUTORIAL_PASSED_POWER_HANDLE, 1);
            // The handle and its base stand in the world; the player taps the BOOST button of the HUD.
            if (auto* boost = PowerBoostManager::instance.get(); boost && UITutorial::instance && !SkipTutorials)
                UITutorial::instance->AcceptTutorialTargetGraphic(boost->UIPowerTapObject, false);
            break;
        case TutorialName::Thieves: Preferences::SetInt(StringKeys::TUTORIAL_PASSED_THIEVES, 1); break;
        case TutorialName::RegionsSwitchButton: Preferences::SetInt(StringKeys::TUTORIAL_PASSED_UNLOCK_REGION, 1); break;
        case TutorialName::RegionsAlarm: Preferences::SetInt(StringKeys::TUTORIAL_PASSED_MIND_REGION, 1); break;
        default: break;
    }
}

void TutorialFlow::OnTutorialEnded(TutorialName tutorialName) {
    auto* panel = UITutorial::instance.get();
    // A second report of the same end stops here, because the first has emptied _open; so does a
    // report for a tutorial that is not open.
    if (!panel || _open != tutorialName) return;
    _open.reset();
    zt::Log::Info(std::string("Tutorial ended: ") + TutorialNameText(tutorialName));
    Show(panel->TransparentRaycastBlocker, false);
    auto* hud = UIManager::instance.get();
    // A tutorial whose pictures fly stays current until they have landed.
    if (_current == tutorialName) _current.reset();
    switch (tutorialName) {
        case TutorialName::PreIntro:
            zt::Time::SetTimeScale(1);
            if (auto* intro = FirstGame::instance.get()) intro->StartFirstCameraTransition();
            break;
        case TutorialName::Intro: StartTutorial(TutorialName::PowerPlant, false); break;
        case TutorialName::SecondIntro:
            // The message opens a frame later at the earliest, while the button becomes the target
            // now. The message can therefore line up with it, and Busy lets MainMenu through
            // although a control is waiting.
            StartTutorial(TutorialName::MainMenu, false);
            if (hud) panel->AcceptTutorialTargetGraphic(hud->UpgradeBtn, false);
            break;
        case TutorialName::MainMenu:
            if (hud) {
                // The panel still has MainMenu as its tutorial when this second control is tapped;
                // CheckForNextTutorial tells the two taps apart by the object and asks for LabFlow
                // after this one.
                hud->RestraintUpgradeTutorial(true);
                if (auto* upgrades = UIUpgrade::instance.get(); upgrades && upgrades->PowerPlantUpgradeBtn)
                    panel->AcceptTutorialTargetGraphic(&upgrades->PowerPlantUpgradeBtn->gameObject(), false);
            }
            break;
        case TutorialName::LabFlow:
            OnVoltammeterTutorial = true;
            if (hud) hud->ActivateHUD();
            break;
        case TutorialName::GameStatus:
            HideBlockers(*panel, true);
            panel->BringBackTargetGraphic(panel->HUDLamps);
            zt::Time::SetTimeScale(1);
            break;
        case TutorialName::BoostButton:
            zt::Time::SetTimeScale(1);
            StartTutorial(TutorialName::GameStatus, false);
            break;
        case TutorialName::RegionsSwitchButton:
        case TutorialName::RegionsAlarm:
            HideBlockers(*panel, true);
            // RegionsAlarm does not lift the switch when it opens; bringing back a graphic that is
            // not lifted does nothing, so both can share this end.
            panel->BringBackTargetGraphic(panel->NextRegionSwitch);
            zt::Time::SetTimeScale(1);
            break;
        case TutorialName::Alarms:
        case TutorialName::PowerPlant:
        case TutorialName::Voltammeter:
        case TutorialName::EPCCFlow:
        case TutorialName::TrainFlow:
        case TutorialName::Thieves:
            // Must come before TutorialAssetResize, which runs the end handler at once when no
            // picture is shown. Set afterwards, it would undo the handler's reset and keep the
            // queue shut. The return leaves the Timeline entry to RunEndHandler.
            _current = tutorialName;
            TutorialAssetResize(tutorialName);
            panel->CanStartNext = true;
            return;
    }
    Timeline.push_back({tutorialName, false, zt::Time::time()});
    panel->CanStartNext = true;
}

// The pictures of the tutorial that are shown fly onto their buildings; its end handler runs once, when
// the last has landed (at once when none is shown).
void TutorialFlow::TutorialAssetResize(TutorialName tutorialName) {
    std::vector<FixOnSprite*> flying;
    for (FixOnSprite* p : TutorialHUDAssets)
        if (p && p->tutorialName == tutorialName && p->gameObject().activeInHierarchy()) flying.push_back(p);
    if (TutorialAlarmIconAsset && tutorialName == TutorialAlarmIconAsset->tutorialName &&
        TutorialAlarmIconAsset->gameObject().activeInHierarchy())
        flying.push_back(TutorialAlarmIconAsset);
    // The count is stored before the first picture is sent off, so one that reports its landing
    // straight away is still counted. With two pictures it goes 2, 1, 0, and the handler runs at
    // 0.
    _picturesInFlight[tutorialName] = static_cast<int>(flying.size());
    if (flying.empty()) {
        RunEndHandler(tutorialName);
        return;
    }
    for (FixOnSprite* p : flying) p->ResizeToAsset();
}

void TutorialFlow::PictureLanded(TutorialName tutorialName) {
    auto left = _picturesInFlight.find(tutorialName);
    // A landing with no count left, such as one that comes after PassFirstGame has cleared the
    // map, is ignored.
    if (left == _picturesInFlight.end() || left->second <= 0) return;
    // RunEndHandler erases this entry, so `left` must not be used after the call.
    if (--left->second == 0) RunEndHandler(tutorialName);
}

void TutorialFlow::RunEndHandler(TutorialName tutorialName) {
    _picturesInFlight.erase(tutorialName);
    // Frees the queue before the handler asks for a follower; otherwise Busy would hold back
    // everything that comes later.
    if (_current == tutorialName) _current.reset();
    Timeline.push_back({tutorialName, false, zt::Time::time()});
    switch (tutorialName) {
        case TutorialName::PowerPlant: OnPowerPlantTutorialEnd(); break;
        case TutorialName::Voltammeter: OnVoltammeterTutorialEnd(); break;
        case TutorialName::EPCCFlow: OnEPCCTutorialEnd(); break;
        case TutorialName::TrainFlow: OnTrainTutorialEnd(); break;
        case TutorialName::Thieves: OnThiefTutorialEnd(); break;
        case TutorialName::Alarms: OnAlarmTutorialEnd(); break;
        default: break;
    }
}

// Called once the panel has let go of the tapped control, so a request held back by it can open
// now and need not wait for the next Update.
void TutorialFlow::OnTargetTapped(zt::GameObject*) { OpenNext(); }

void TutorialFlow::OnPowerPlantTutorialEnd() {
    zt::GameObject* start = FirstStartButton;
    if (!start)
        if (FirstGame* intro = FirstGame::instance.get()) start = intro->FirstStartButton;
    // A start button pressed before its step (a script may) has started the plant and gone: it is not
    // brought back to be pressed a second time.
    if (!start || !start->activeSelf()) return;
    if (auto* panel = UITutorial::instance.get()) panel->AcceptTutorialTargetGraphic(start, false);
}

void TutorialFlow::OnAlarmTutorialEnd() {
    auto* panel = UITutorial::instance.get();
    if (!panel || !TutorialAlarmIconAsset) return;
    Show(panel->TransparentRaycastBlocker, false);
    // The alarm has left the plant's picture for the plant itself.
    if (!panel->PowerPlantBuildingsOnHUD.empty()) Show(panel->PowerPlantBuildingsOnHUD.front(), false);
    // The panel's tutorial is still Alarms, so the tap on the icon goes to that case of
    // CheckForNextTutorial, which opens the power plant's notification.
    panel->AcceptTutorialTargetGraphic(&TutorialAlarmIconAsset->gameObject(), false);
}

void TutorialFlow::OnVoltammeterTutorialEnd() {
    zt::Time::SetTimeScale(1);
    if (auto* panel = UITutorial::instance.get()) HideBlockers(*panel, true);
    Invoke("AlarmTutorialDelay", AlarmTutorialDelaySeconds, [this] {
        // The flag is not cleared again, so the income listener is added at most once, even if
        // this end is run twice.
        if (_alarmTriggerArmed) return;
        _alarmTriggerArmed = true;
        Bank::OnRecieveIncome.Add(this, &TutorialFlow::MakeFirstNotification);
    });
}

void TutorialFlow::MakeFirstNotification() {
    auto* plant = ElectricityManagement::instance.get();
    auto* bank = Bank::instance.get();
    auto* hud = UIManager::instance.get();
    // The money must exceed the cost: with a cost of 500, a total of 500 is not enough and 501 is.
    // Until everything here holds, the listener stays and the next income tries again.
    if (!plant || !bank || !hud || !(plant->NextUpgradeCost < bank->CurrentTotal()) || !hud->CanUpgradePowerPlant) return;
    // Removed before the request, so later income does not ask for the alarms tutorial again.
    Bank::OnRecieveIncome.Remove(this, &TutorialFlow::MakeFirstNotification);
    StartTutorial(TutorialName::Alarms, false);
}

void TutorialFlow::OnEPCCTutorialEnd() {
    if (auto* panel = UITutorial::instance.get()) Show(panel->RaycastBlocker, false);
    StartTutorial(TutorialName::TrainFlow, true);
    zt::Time::SetTimeScale(1);
}

void TutorialFlow::OnTrainTutorialEnd() {
    if (auto* panel = UITutorial::instance.get()) HideBlockers(*panel, true);
    zt::Time::SetTimeScale(1);
    EndFirstGame();
}

// Also reached from TryToStartNext while skipping, when no panel was opened, so each object is
// checked before it is used.
void TutorialFlow::OnThiefTutorialEnd() {
    if (auto* panel = UITutorial::instance.get()) {
        HideBlockers(*panel, true);
        Show(panel->ThiefCar, false);
    }
    if (Robbery* thieves = Robbery::instance.get(); thieves && thieves->FirstThiefBoxCollider)
        thieves->FirstThiefBoxCollider->SetEnabled(true);
    // The staged thief's pole may be secured now, also when its lesson was skipped and nothing flew.
    if (auto* pool = NotificationPool::instance.get())
        if (NotificationIcon* security = pool->Icon(Notification::Pole0100Security); security && security->Button)
            security->Button->SetInteractable(true);
    zt::Time::SetTimeScale(1);
}

bool TutorialFlow::PassFirstGame() {
    if (Preferences::GetInt(StringKeys::FIRST_GAME) != 1) return false;
    // Set first, so a request made during the steps below is skipped and not queued.
    SkipTutorials = true;
    StopAllCoroutines();
    _waiting.clear();
    _current.reset();
    _open.reset();
    // With no counts left, a picture still in flight cannot run its end handler; the train's would
    // end the first game a second time.
    _picturesInFlight.clear();
    OnVoltammeterTutorial = false;
    if (auto* panel = UITutorial::instance.get()) panel->Close();
    if (FirstGame* intro = FirstGame::instance.get()) {
        // Stopped before the camera is placed, so none of the intro's coroutines can move it
        // afterwards.
        intro->StopAllCoroutines();
        if (intro->FirstCamera) intro->FirstCamera->SetPosition(intro->firstCameraTargetPosition);
    }
    if (UIManager* hud = UIManager::instance.get()) hud->ActivateHUD();
    EndFirstGame();
    return true;
}

// The first game is over: notifications and thieves come on, and the game is saved at once, so a player
// who quits now (or whose game is killed) comes back to this game and not to a new first one.
void TutorialFlow::EndFirstGame() {
    if (FirstGame* intro = FirstGame::instance.get())
        if (intro->NotificationSystem) intro->NotificationSystem->SetEnabled(true);
    Preferences::SetInt(StringKeys::FIRST_GAME, 0);
    if (Robbery* thieves = Robbery::instance.get()) thieves->SetActivedRobbery(true);
    // Saved last, after the key and the robbery switch have changed. A failed save is only logged:
    // FIRST_GAME stays 0, and PassFirstGame then returns false.
    if (!SaveSystem::SaveOnShutDown()) zt::Log::Error("The game could not be saved at the end of the first game");
}
