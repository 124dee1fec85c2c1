#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Button.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "tutorials/TutorialName.h"

namespace zt {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace zt

// The speech panel the guide talks through: it types a tutorial's message, finishes it at a tap and
// ends the tutorial at the next, and runs the tap-the-highlighted-control steps: the control is lifted
// in front of a touch-catching layer and, the moment it is clicked (by a finger, the keyboard or a
// script), goes home and the tutorial moves on. A control without a button of its own is taken at the
// pointer's press on it instead.
class UITutorial : public zt::Component {
public:
    static inline zt::Handle<UITutorial> instance;

    zt::GameObject* TutorialPanel = nullptr;
    zt::Text* TutorialText = nullptr;
    zt::Button* TutorialPanelButton = nullptr;
    // The main canvas; a lifted graphic is drawn after it, by this sorting order.
    zt::Transform* CanvasRoot = nullptr;
    int LiftedSortingOrder = 1;
    zt::GameObject* RaycastBlocker = nullptr;
    zt::GameObject* TransparentRaycastBlocker = nullptr;
    zt::GameObject* HUDLamps = nullptr;
    zt::GameObject* ThiefCar = nullptr;
    // Real seconds between two typed characters.
    float normalSpeed = 0.03f;
    // Whether the next tutorial may open at once.
    bool CanStartNext = true;

    static constexpr float TutorialDelaySeconds = 1;
    static constexpr float TargetDelaySeconds = 0.68f;

    void OpenTutorialPanel(TutorialName tutorialName, bool hasDelay);
    void StopWriting();
    void OnTutorialPanelClicked();
    void AcceptTutorialTargetGraphic(zt::GameObject* target, bool hasDelay);
    void BringFrontTargetGraphic(zt::GameObject* target);
    void BringBackTargetGraphic(zt::GameObject* target);
    void ProceedAfterPowerPlantNotification();
    // Closes the panel, puts every lifted graphic home and takes the blockers down.
    void Close();

    bool PanelShown() const;
    bool FinishedTyping() const { return _typed >= _currentMessage.size(); }
    TutorialName CurrentTutorial() const { return _currentTutorial; }
    zt::GameObject* CurrentTarget() const { return _currentTarget; }
    bool IsLifted(const zt::GameObject* graphic) const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Lifted {
        bool wasEnabled = false;  // how the graphic's own canvas was before the lift
        int sortingOrder = 0;
    };

    zt::Routine OpenTutorialPanelWithDelay(TutorialName tutorialName);
    zt::Routine TypeTutorialMessage();
    zt::Routine AcceptTutorialTargetGraphicWithDelay(zt::GameObject* target);
    void ShowMessage(TutorialName tutorialName);
    void StopMessageRoutines();
    void ReplaceTutorialPosition(TutorialName tutorialName);
    void SetOnClick();
    void ShowTyped();
    // Every click of every button comes here; the current target's moves the tutorial on.
    void OnButtonClicked(zt::Button& button);
    // The target was clicked (its own handlers have run): it goes home and the tutorial moves on.
    void ProceedAfterTargetClicked(zt::GameObject* target);
    void CheckForNextTutorial(zt::GameObject* tapped);
    // The control to tap can be pressed while it waits, even one the game holds back until the
    // tutorials let it go (the HUD's upgrade and laboratory buttons); it is held back again on going home.
    void KeepTargetPressable();
    void ReleaseTarget();

    std::string _currentMessage;
    std::size_t _typed = 0;  // bytes of the message shown, always at a character's end
    TutorialName _currentTutorial = TutorialName::PreIntro;
    zt::GameObject* _currentTarget = nullptr;
    // Every lifted graphic, with how it was drawn before, so each goes back as it was however many are up.
    std::map<zt::GameObject*, Lifted> _lifted;
    // Set while a target's click is being answered: a click that answer makes (a step pressing a button
    // on the player's behalf) does not count as the player's.
    bool _proceeding = false;
    // The panel's routines: typing and the delayed opening stop with the message; a delayed target
    // acceptance outlives the message that asked for it (the laboratory button comes after its message opens).
    zt::RoutineId _typing = 0;
    zt::RoutineId _opening = 0;
    // The target's button, made pressable by the tutorial; it was not before.
    zt::Handle<zt::Button> _madePressable;
};
