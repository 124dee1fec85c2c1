#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "tutorials/TutorialName.h"

// Runs the tutorials in their order. Until the tutorial panel exists, it takes note of every tutorial
// the game asks for and lets the first game go on without them: the greeting stands in for the opening
// messages, and once the player has started the power plant the first game's tutorials count as passed
// (the HUD opens up, notifications and thieves come on, and "FirstGame" becomes 0 so the game saves).
class TutorialFlow : public zt::Component {
public:
    static inline zt::Handle<TutorialFlow> instance;

    struct Request {
        TutorialName name;
        bool hasDelay;
    };
    // Every tutorial asked for since the scene started, in order.
    std::vector<Request> RequestedTutorials;
    // Set when the laboratory tutorial ends: the next closing of the laboratory panel starts the
    // voltammeter tutorial.
    bool OnVoltammeterTutorial = false;

    void StartTutorial(TutorialName tutorialName, bool hasDelay);
    zt::Routine TryToStartNext(TutorialName tutorialName, bool hasDelay);

    void Awake() override;

private:
    // What the end of the first game's last tutorial does, taken at once while there is no panel.
    void FinishFirstGameTutorials();
};
