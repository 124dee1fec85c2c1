#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "tutorials/TutorialName.h"

namespace zt {
class GameObject;
class RectTransform;
}  // namespace zt

// A HUD picture of a building, shown beside a tutorial's message, that flies onto the building itself on
// screen when the message is dismissed: along a gentle arc, growing or shrinking to the building's size
// on the way. It arrives when its progress reaches 1, holds there until 1.5, then hides and tells the
// tutorial flow, which runs the tutorial's end handler once its last picture is in. It keeps its own
// size and anchors on the HUD and takes them back when it is shown there again.
class FixOnSprite : public zt::Component {
public:
    // The building the picture stands for; its sprite's rectangle (or its children's) is where it lands.
    zt::GameObject* TargetTransform = nullptr;
    TutorialName tutorialName = TutorialName::PowerPlant;
    // Progress per second of game time: 1 arrives in 1 / ResizeSpeed seconds.
    float ResizeSpeed = 1.2f;
    // How far the arc bows upwards, as a share of the flight's length.
    float ArcHeight = 0.25f;
    // Whether the picture takes the building's size on the way (an icon keeps its own).
    bool ResizeToTarget = true;
    // The point of the building's rectangle the picture's centre lands on (0..1 each way).
    zt::Vec2 LandingAnchor{0.5f, 0.5f};
    // Whether the picture hides once it has landed (an icon stays, to be tapped there).
    bool HideOnLanding = true;
    // The card behind the picture on the HUD: shown and hidden with it, left behind when it flies.
    zt::GameObject* Backing = nullptr;
    // Thieves' picture only: the security icon shown on it, which flies beside it onto the robbed pole's
    // real security icon (EmergencyIcon); as it lands, that icon's button, held back while the staged
    // thief came, may be pressed again.
    zt::GameObject* TutorialEmergency = nullptr;
    zt::GameObject* EmergencyIcon = nullptr;
    // 0 before the flight, 1.5 at its end; never reset, so a picture flies once.
    float lerpValue = 0;

    static constexpr float ArrivalProgress = 1;
    static constexpr float EndProgress = 1.5f;

    // Starts the flight (a second call once it has ended reports it landed again at once).
    void ResizeToAsset();
    // Puts a landed picture back in its place on the HUD, as it was before its flight.
    void ReturnToHud();
    bool Flying() const { return _flying; }

    void OnEnable() override;
    void OnDisable() override;

    // Where the target stands on screen, in canvas units (bottom left origin); a small square at its
    // position when it has no sprite.
    zt::Rect TargetCanvasRect() const;
    // The same for any building, measured in the canvas units of the picture `picture`.
    static zt::Rect BuildingCanvasRect(const zt::GameObject& picture, const zt::GameObject* building);
    // The bottom left corner of the parent of `rt` in canvas units: a flying picture is placed from there.
    static zt::Vec2 ParentOrigin(const zt::RectTransform& rt);
    // The point of the arc from `from` to `to` at eased progress t (0 to 1).
    static zt::Vec2 ArcPoint(zt::Vec2 from, zt::Vec2 to, float arcHeight, float t);

private:
    zt::Routine LerpToAsset();
    void LandEmergencyIcon();
    void ProceedInTutorial();

    bool _flying = false;
    // The picture's place on the HUD, taken when its flight begins.
    struct Place {
        zt::Vec2 anchorMin, anchorMax, anchoredPosition, sizeDelta;
    };
    Place _hud{}, _emergencyHud{};
    bool _hudTaken = false, _emergencyHudTaken = false;
};
