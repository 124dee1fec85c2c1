#include "tutorials/TutorialFlow.h"

#include "core/StringKeys.h"
#include "hazards/Robbery.h"
#include "notifications/NotificationEvents.h"
#include "platform/BoxCollider.h"
#include "platform/Preferences.h"
#include "platform/SingleInstance.h"
#include "tutorials/FirstGame.h"
#include "ui/UIManager.h"

#include <string>

#include "platform/Log.h"
#include "platform/Scene.h"

void TutorialFlow::Awake() {
    zt::BecomeSingleInstance(instance, this);
}

void TutorialFlow::StartTutorial(TutorialName tutorialName, bool hasDelay) {
    StartCoroutine(TryToStartNext(tutorialName, hasDelay));
}

zt::Routine TutorialFlow::TryToStartNext(TutorialName tutorialName, bool hasDelay) {
    RequestedTutorials.push_back({tutorialName, hasDelay});
    zt::Log::Info(std::string("Tutorial requested: ") + TutorialNameText(tutorialName));
    if (tutorialName == TutorialName::SecondIntro) FinishFirstGameTutorials();
    if (tutorialName == TutorialName::Thieves) {
        // Its start is what the scheduler waits for; its end lets the staged thief be tapped.
        zt::Preferences::SetInt(StringKeys::TUTORIAL_PASSED_THIEVES, 1);
        if (Robbery* thieves = Robbery::instance.get(); thieves && thieves->FirstThiefBoxCollider)
            thieves->FirstThiefBoxCollider->SetEnabled(true);
    }
    co_return;
}

void TutorialFlow::FinishFirstGameTutorials() {
    if (UIManager* hud = UIManager::instance.get()) hud->ActivateHUD();
    if (FirstGame* intro = FirstGame::instance.get())
        if (intro->NotificationSystem) intro->NotificationSystem->SetEnabled(true);
    zt::Preferences::SetInt(StringKeys::FIRST_GAME, 0);
    if (Robbery* thieves = Robbery::instance.get()) thieves->SetActivedRobbery(true);
}
