#include "tutorials/TutorialFlow.h"

#include <string>

#include "platform/Log.h"
#include "platform/Scene.h"

void TutorialFlow::Awake() {
    if (instance && instance.get() != this) {
        scene().Destroy(&gameObject());
        return;
    }
    instance = this;
}

void TutorialFlow::StartTutorial(TutorialName tutorialName, bool hasDelay) {
    StartCoroutine(TryToStartNext(tutorialName, hasDelay));
}

zt::Routine TutorialFlow::TryToStartNext(TutorialName tutorialName, bool hasDelay) {
    RequestedTutorials.push_back({tutorialName, hasDelay});
    zt::Log::Info(std::string("Tutorial requested: ") + TutorialNameText(tutorialName));
    co_return;
}
