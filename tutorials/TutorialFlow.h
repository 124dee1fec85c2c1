#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "tutorials/TutorialName.h"

// Runs the tutorials in their order. For now it takes note of every tutorial the game asks for; the
// panel that shows them comes later.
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
};
