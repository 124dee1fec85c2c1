/*
 * Plays the opening of a first game as steps that each hand over to the tutorial flow. A full
 * reset sets the starting values, moves the camera away and starts PreIntro; the camera's glide
 * back ends by starting Intro; the start button sets up the electricity and starts SecondIntro.
 * The reset stores the camera position that the glide later aims for, so it has to run before the
 * glide.
 */
#include "tutorials/FirstGame.h"

#include "boost/Train.h"
#include "core/GameManager.h"
#include "core/StringKeys.h"
#include "economy/Bank.h"
#include "economy/ElectricityManagement.h"
#include "economy/SubstationsControl.h"
#include "notifications/NotificationEvents.h"
#include "platform/GameObject.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/SingleInstance.h"
#include "platform/Time.h"
#include "tutorials/TutorialFlow.h"
#include "ui/UIControlRoom.h"
#include "ui/UIManager.h"
#include "ui/UIUpgrade.h"

using zt::Preferences;

void FirstGame::Awake() {
    // A component that does not become the instance leaves before subscribing, so a duplicate does
    // not run the reset a second time.
    if (!zt::BecomeSingleInstance(instance, this)) return;
    GameManager::FullReset.Add(this, &FirstGame::InitilizeFirstGameStuff);
}

// A later game never shows the first-run objects: pressing the start button there would start the
// power plant a second time over the restored one.
void FirstGame::Start() {
    if (Preferences::GetInt(StringKeys::FIRST_GAME) == 1) return;
    if (FirstStartButton) FirstStartButton->SetActive(false);
    for (auto* o : FirstRunObjects)
        if (o) o->SetActive(false);
}

void FirstGame::InitilizeFirstGameStuff() {
    Bank::instance->SetCurrentTotal(StartingMoney);
    SubstationsControl::instance->CurrentSubstationIndex = -1;
    // The train, the upgrade panel, the camera and the notifications may be absent and are
    // skipped; the bank, the substations and the tutorial flow must exist by the time the reset
    // fires.
    if (auto* train = Train::instance.get()) {
        train->CurrentIncome = train->BaseIncome;
        train->NextUpgradeCost = train->BaseCost;
    }
    if (auto* panel = UIUpgrade::instance.get()) panel->FirstGameNumbers();
    Preferences::SetInt(StringKeys::TUTORIAL_PASSED_THIEVES, 0);
    Preferences::SetInt(StringKeys::TUTORIAL_PASSED_POWER_HANDLE, 0);
    Preferences::SetInt(StringKeys::TUTORIAL_PASSED_UNLOCK_REGION, 0);
    Preferences::SetInt(StringKeys::TUTORIAL_PASSED_MIND_REGION, 0);
    if (FirstCamera) {
        // Stored before the camera is moved: in the other order the glide would aim for the away
        // position.
        firstCameraTargetPosition = FirstCamera->position();
        FirstCamera->SetPosition(CameraAwayPosition);
    }
    if (NotificationSystem) NotificationSystem->SetEnabled(false);
    auto* flow = TutorialFlow::instance.get();
    flow->StartCoroutine(flow->TryToStartNext(TutorialName::PreIntro, true));
}

void FirstGame::StartFirstCameraTransition() { StartCoroutine(MoveFirstCamera()); }

zt::Routine FirstGame::MoveFirstCamera() {
    if (!FirstCamera) co_return;
    const zt::Vec3 start = FirstCamera->position();
    float t = 0;
    // Progress grows by game time, so the glide takes about one second at any frame rate. With
    // frames of 0.4 seconds it is placed at 0, 0.4 and 0.8; then 1.2 ends the loop.
    while (t < 1) {
        FirstCamera->SetPosition(zt::Mathf::Lerp(start, firstCameraTargetPosition, t));
        t += zt::Time::deltaTime();
        co_await zt::NextFrame{};
    }
    // The glide ends on its target, not at the last step short of it.
    FirstCamera->SetPosition(firstCameraTargetPosition);
    auto* flow = TutorialFlow::instance.get();
    flow->StartCoroutine(flow->TryToStartNext(TutorialName::Intro, true));
}

void FirstGame::FirstStartBTN() {
    if (auto* ui = UIManager::instance.get(); ui && ui->UpgradeBtn) ui->UpgradeBtn->SetActive(true);
    // Hidden as part of the press, so the same button cannot be pressed again to initialise the
    // electricity twice.
    if (FirstStartButton) FirstStartButton->SetActive(false);
    ElectricityManagement::instance->InitData();
    if (auto* room = UIControlRoom::instance.get()) room->SetCurrentActiveRegion(0);
    auto* flow = TutorialFlow::instance.get();
    flow->StartCoroutine(flow->TryToStartNext(TutorialName::SecondIntro, true));
}
