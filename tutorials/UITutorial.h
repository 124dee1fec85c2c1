#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Button.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "tutorials/TutorialName.h"

namespace zt {
class Button;
class GameObject;
class RectTransform;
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
    // The switch of the second region, lifted in front while the regions' lesson speaks.
    zt::GameObject* NextRegionSwitch = nullptr;
    // The thief picture of the thieves tutorial (it flies onto the robbed pole).
    zt::GameObject* ThiefCar = nullptr;
    // The HUD pictures each tutorial shows beside its message, which then fly onto their buildings.
    std::vector<zt::GameObject*> PowerPlantBuildingsOnHUD, VoltammeterBuildingsOnHUD, TrainStationBuildingOnHUD,
        CarStationBuildingOnHUD;
    // Under the power plant's picture: the figure the alarms tutorial shows on it.
    zt::Text* AlarmFigure = nullptr;
    // The power plant's notification pop-up that the alarm icon opens, and its upgrade button.
    zt::GameObject* PowerPlantNotificationPanel = nullptr;
    zt::GameObject* PowerPlantNotificationButton = nullptr;
    // "Tap to continue", shown once a message that a tap ends has been typed out.
    zt::GameObject* TapCue = nullptr;
    // The speech window and the row of HUD pictures above it: upright screens give the window more
    // height, wide ones a lower and wider window that leaves the middle of the view free.
    zt::RectTransform* TutorialWindow = nullptr;
    zt::RectTransform* PictureRow = nullptr;
    // The guide, and the places it takes on the window's edge: beside the window's left or right top
    // corner, or standing on its top in the middle (the lamps' lesson, which looks up at them).
    zt::RectTransform* CharacterRectTransform = nullptr;
    zt::RectTransform* CharLeftPosition = nullptr;
    zt::RectTransform* CharRightPosition = nullptr;
    zt::RectTransform* CharExceptionPosition = nullptr;
    // Its pictures facing either way: it faces the message, to the right of it on the left corner and
    // in the middle, to the left on the right corner.
    std::string GuideFacingRight, GuideFacingLeft;
    // The message keeps this far from the window's side where the guide stands, and TextInset from the other.
    float TextInsetBesideGuide = 230, TextInset = 48;
    // The HUD rows at the top of the screen: a window placed high (beside the upgrade button, or for the
    // laboratory) stays below all of them, guide included, this far under the lowest. One taller than
    // wide is a column down the screen's side (the region switches of a wide or square screen): the
    // window stands beside it instead, as long as it keeps SmallestBesideWidth there.
    std::vector<zt::RectTransform*> KeepClearAbove;
    float HighWindowGap = 24;
    float SmallestBesideWidth = 700;
    // A window placed high keeps at least this far from the screen's sides.
    float ScreenMargin = 20;
    zt::Vec2 UprightWindowPosition{0, 330}, UprightWindowSize{1000, 460};
    zt::Vec2 WideWindowPosition{0, 190}, WideWindowSize{1500, 300};
    // How far the window rises while the BOOST button it points at stands at the bottom of the screen.
    float UprightBoostRaise = 470, WideBoostRaise = 360;
    // The largest font of the message, and the smallest a long one may take to fit its window.
    float MessageFontSize = 44, SmallestMessageFontSize = 30;
    // Real seconds between two typed characters.
    float normalSpeed = 0.03f;
    // Whether the next tutorial may open at once.
    bool CanStartNext = true;

    // Where the guide stands for a tutorial, and where its window goes: low above the HUD buttons
    // (the usual place, from which the pictures fly), raised above the BOOST button it points at, high
    // under the HUD rows, or high beside the control to tap and lined up with it.
    enum class GuideSide { Left, Right, Exception };
    enum class WindowPlace { Low, Raised, High, BesideTarget };
    struct Placement {
        GuideSide side;
        WindowPlace window;
    };
    static Placement PlacementOf(TutorialName tutorialName);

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
    // Whether a tap on the message ends it now (it is typed out and no control waits to be tapped).
    bool WaitsForTap() const;
    TutorialName CurrentTutorial() const { return _currentTutorial; }
    zt::GameObject* CurrentTarget() const { return _currentTarget; }
    bool IsLifted(const zt::GameObject* graphic) const;

    void Awake() override;
    void Update() override;
    // A window or a picture shown after this frame's Update is placed for the frame drawn.
    void OnWillRender() override;
    void OnDestroy() override;

private:
    // The window and the pictures above it are placed only while either shows: hidden, nothing reads
    // where they stand. Asked again only when the hierarchy changed.
    bool WindowOrPicturesShown() const;
    mutable std::uint64_t _shownAt = 0;
    mutable bool _shown = false;
    std::int64_t _fittedInFrame = -1;
    struct Lifted {
        bool wasEnabled = false;  // how the graphic's own canvas was before the lift
        int sortingOrder = 0;
    };

    zt::Routine OpenTutorialPanelWithDelay(TutorialName tutorialName);
    zt::Routine TypeTutorialMessage();
    zt::Routine AcceptTutorialTargetGraphicWithDelay(zt::GameObject* target);
    void ShowMessage(TutorialName tutorialName);
    void ShowPictures(const std::vector<zt::GameObject*>& pictures);
    void FitToScreen();
    // Puts the guide on its marker for the tutorial and the message on the window's other side.
    void moveCharacter(const zt::RectTransform* marker);
    // How far the guide stands up above the window's top, in canvas units.
    float GuideOverhang() const;
    // Where a window placed high may stand, in canvas units from the bottom left: under the lowest of
    // the HUD rows it keeps clear of, between the columns at the screen's sides.
    struct FreeRoom {
        float top, left, right;
    };
    FreeRoom HighFreeRoom(zt::Vec2 canvasSize) const;
    // A font size at which the whole message fits the text's box, chosen once before it is typed so
    // that the letters keep their size while they come.
    float MessageFontFor(const std::string& message) const;
    void ShowAlarm();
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
    // The control the window was lined up with when its message opened (the main menu's upgrade button).
    zt::GameObject* _placedBeside = nullptr;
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
