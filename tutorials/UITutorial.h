#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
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
// in front of a touch-catching layer, the next press on it is taken, the control goes home and is
// pressed on the player's behalf.
class UITutorial : public zt::Component {
public:
    static inline zt::Handle<UITutorial> instance;

    zt::GameObject* TutorialPanel = nullptr;
    zt::Text* TutorialText = nullptr;
    zt::Button* TutorialPanelButton = nullptr;
    zt::Transform* CanvasRoot = nullptr;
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
    void FixPowerHandlePosition(bool front, zt::GameObject* handle, zt::GameObject* base);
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

private:
    struct Home {
        zt::Transform* parent;
        int siblingIndex;
    };

    zt::Routine OpenTutorialPanelWithDelay(TutorialName tutorialName);
    zt::Routine TypeTutorialMessage();
    zt::Routine AcceptTutorialTargetGraphicWithDelay(zt::GameObject* target);
    void ShowMessage(TutorialName tutorialName);
    void ReplaceTutorialPosition(TutorialName tutorialName);
    void SetOnClick();
    void ShowTyped();
    void ProceedAfterTargetClicked(zt::GameObject* target);
    void CheckForNextTutorial(zt::GameObject* tapped);
    void Lift(zt::GameObject* graphic);

    std::string _currentMessage;
    std::size_t _typed = 0;  // bytes of the message shown, always at a character's end
    TutorialName _currentTutorial = TutorialName::PreIntro;
    zt::GameObject* _currentTarget = nullptr;
    // Every lifted graphic's own place, so each goes back where it came from however many are up.
    std::map<zt::Transform*, Home> _homes;
    // A button whose press was taken for a target step: it stays deaf until the pointer comes up, so the
    // release does not press it a second time.
    zt::Button* _takenPress = nullptr;
};
