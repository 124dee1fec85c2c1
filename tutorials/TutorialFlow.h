#pragma once
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "tutorials/TutorialName.h"

namespace zt {
class GameObject;
}
class FixOnSprite;

// Runs the tutorials in their order: what each does when it opens and when it ends, and which follows.
// One tutorial is on screen at a time; one asked for while another is open (or its pictures are still
// flying, or its control is waiting to be tapped) waits its turn and opens afterwards. The first game
// ends when the train tutorial's pictures have landed, and the game is saved at that moment.
class TutorialFlow : public zt::Component {
public:
    static inline zt::Handle<TutorialFlow> instance;

    struct Request {
        TutorialName name;
        bool hasDelay;
    };
    // Every tutorial asked for since the scene started, in order.
    std::vector<Request> RequestedTutorials;
    // Every tutorial opened since the scene started, in order.
    std::vector<TutorialName> StartedTutorials;
    // When each tutorial opened and when it ended (its pictures landed, where it flies some), in game seconds.
    struct Moment {
        TutorialName name;
        bool started;
        double gameSeconds;
    };
    std::vector<Moment> Timeline;
    // Set when the laboratory tutorial ends: the next closing of the laboratory panel starts the
    // voltammeter tutorial.
    bool OnVoltammeterTutorial = false;
    // The HUD pictures that fly onto buildings, each for the tutorial it names (set in the scene).
    std::vector<FixOnSprite*> TutorialHUDAssets;
    // The alarm icon of the alarms tutorial: it flies onto the power plant and is then tapped there.
    FixOnSprite* TutorialAlarmIconAsset = nullptr;
    // The power plant's start button, the step's target once the plant's pictures have landed.
    zt::GameObject* FirstStartButton = nullptr;

    void StartTutorial(TutorialName tutorialName, bool hasDelay);
    zt::Routine TryToStartNext(TutorialName tutorialName, bool hasDelay);

    void OnTutorialStarted(TutorialName tutorialName);
    void OnTutorialEnded(TutorialName tutorialName);
    void OnTargetTapped(zt::GameObject* target);
    // A flying picture of `tutorialName` has landed; the tutorial's end handler runs with the last.
    void PictureLanded(TutorialName tutorialName);
    void MakeFirstNotification();

    void OnPowerPlantTutorialEnd();
    void OnVoltammeterTutorialEnd();
    void OnEPCCTutorialEnd();
    void OnTrainTutorialEnd();
    void OnThiefTutorialEnd();
    // The alarm icon has landed on the power plant: it is the control to tap.
    void OnAlarmTutorialEnd();

    // The tutorial open (or whose pictures are flying), if any.
    std::optional<TutorialName> Current() const { return _current; }
    const std::deque<Request>& Waiting() const { return _waiting; }
    // Whether a step of the first game is waiting to open.
    bool StepWaiting() const;

    // Ends the first game's tutorials at once, as for a player who had followed them all (scripted runs and
    // tests): the panel closes, nothing waits, the camera stands at the plant, the HUD opens up and the first
    // game ends with its save. False outside a first game.
    bool PassFirstGame();
    // Set by PassFirstGame for the rest of the run, in every scene: tutorials asked for afterwards are not
    // shown; each only takes what its start and its end change in the game (its key, the first thief
    // becoming tappable).
    static inline bool SkipTutorials = false;

    static constexpr float AlarmTutorialDelaySeconds = 1;
    // Whether the tutorial is a step of the first game's sequence (the others come with game events).
    static bool OfTheFirstGame(TutorialName name);

    void Awake() override;
    void Update() override;

private:
    bool Busy(TutorialName next) const;
    void OpenNext();
    void TutorialAssetResize(TutorialName tutorialName);
    void RunEndHandler(TutorialName tutorialName);
    void EndFirstGame();

    std::deque<Request> _waiting;
    std::optional<TutorialName> _current;
    // The tutorial whose message has opened and not yet ended: its end actions run once, however many
    // routes (a tap on the message, a tap on its control) end it.
    std::optional<TutorialName> _open;
    std::map<TutorialName, int> _picturesInFlight;
    bool _alarmTriggerArmed = false;
};
