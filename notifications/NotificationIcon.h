#pragma once
#include "notifications/Notification.h"
#include "notifications/NotificationPool.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace zt {
class Button;
class Camera;
class GameObject;
class RectTransform;
class Transform;
}  // namespace zt

// Where a shown icon sits now.
enum class IconPlace { Hidden, Waiting, OverTarget, OnSwitch, OffScreen };

// One notification icon, the child of its holder in the pool. Shown, it sits over its target (the power
// plant always, anything else while its region is on view), on its region's switch button (an emergency
// elsewhere) or parked off-screen (a warning elsewhere). A click opens the target's panel, or first
// switches the view to the icon's region.
class NotificationIcon : public zt::Component {
public:
    float _screenBoundOffset = 10;  // margin in pixels at the left and bottom, divisor of the right and top one
    NotificationType Type = NotificationType::Warning;
    ::Notification Notification = ::Notification::PowerPlant;
    zt::Transform* TargetTransform = nullptr;  // what the icon points at in the world
    zt::GameObject* TargetCanvas = nullptr;    // the panel a click opens
    int RegionNumber = -1;                     // -1 for the power plant, else the target's region index 0 to 3
    zt::Vec3 _screenPosition{};
    zt::Camera* _PowerPlantCamera = nullptr;   // the main camera when not set
    zt::Button* Button = nullptr;              // taken at creation
    zt::Transform* Parent = nullptr;           // the holder, taken at creation
    bool OnSwitchButton = false;
    // Seconds between two placements while following the target.
    float TrackSeconds = 0.7f;
    // The icon's size on a region switch, as a share of its size over its target: it rests on the
    // button without covering the money strip above it.
    float SwitchScale = 1;
    // Over its target the icon shrinks as the view widens beyond a region's (the whole network on view),
    // in step with the world under it, but never below this share of its size, so it still reads.
    float ZoomedOutScale = 1;
    // Over its target it also shrinks where a screen's shape draws a region's view smaller against the
    // HUD than the upright phone it was built for (that many canvas units to a world unit; 0 never), as
    // the billboards do, but never below this share of its size.
    float BuiltUnitsPerWorldUnit = 0;
    float SmallestShapeScale = 1;
    // A pop-up beside its target (a wide screen) that fits on neither side of it shrinks to fit the
    // roomier side, to no less than this share of its size, before it is let cover the target.
    float PopUpBesideSmallestScale = 1;
    // The gentle bob of the picture, in canvas units and cycles per second.
    float BobHeight = 0, BobSpeed = 0;
    // While the icon is parked off-screen, an arrow at the edge of the view points towards its target: a
    // child of the holder, hidden otherwise, with a pointer that turns towards the target (set in the scene).
    // A tap on it takes the view to the target's region.
    zt::RectTransform* Arrow = nullptr;
    zt::Transform* ArrowPointer = nullptr;

    // Places the icon and makes OnNotificationClick its only click handler.
    void SetOnClick();
    void FindCorrectPosition();
    void OnNotificationClick();
    // The click handler of the arrow: the view goes to the icon's region, as its switch takes it there,
    // and the icon comes over its target.
    void OnArrowClick();
    void StartRegionAlarmTutorial();
    // Keeps an open pop-up that stands beside its target there, as the view moves (set when it opens).
    void PlacePopUpBesideTarget();

    IconPlace Place() const;
    // The icon's size over its target in this view, as a share of its size in a region's view.
    float ViewScale(const zt::Camera* camera) const;
    // How many times the following has placed the icon over its target since it was shown.
    int TrackedPlacements() const { return _trackedPlacements; }
    bool Tracking() const { return _tracking != 0; }
    bool ArrowShown() const;
    // Where the arrow's centre stands, in screen pixels, and the direction it points in (radians, 0 to the
    // right, counter-clockwise), as last placed: when the icon was placed, and for every drawn frame.
    zt::Vec2 ArrowScreenPosition() const { return _arrowAt; }
    float ArrowAngle() const { return _arrowAngle; }

    // Shows the arrow while the icon is parked off-screen with its picture allowed; true when shown. Run
    // whenever the icon is placed, and by the pool when it allows or forbids the pictures.
    bool ShowArrow();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // The bob, and the arrow's place: looks, worked out for a drawn frame.
    void OnWillRender() override;

private:
    zt::Routine FixIconPositionAfterCameraTransition();
    void StartTracking();
    void PlaceOverTarget(const zt::Camera* camera);
    void MoveHolderToScreen(zt::Vec2 screen);
    void MoveHolderToCanvas(zt::Vec2 canvasPoint);
    void PlaceHolder();
    void ScaleHolder(float scale);
    // Shows or hides the arrow, and places a shown one.
    void PlaceArrow();
    void PositionArrow();
    // Moves the picture to where its bob has come to by now.
    void Bob();
    bool AvoidShownIcons(const NotificationPool& pool, zt::Vec3& at, zt::Vec2 half, zt::Vec3 centre, zt::Vec3 bounds) const;
    zt::RectTransform* HolderRect() const;
    // What the icon was last placed over its target for, and where that left its holder: while the view,
    // the target, the screen and the switches stand as they did and nothing moved the holder, placing
    // it again would put it where it stands.
    struct OverTargetInputs {
        zt::Vec3 cameraAt{}, targetAt{};
        float cameraSize = 0, regionSize = 0;
        int width = 0, height = 0;
        NotificationPool::SwitchesState switches{};
        zt::Vec2 holderAt{}, holderSize{}, holderAnchorMin{}, holderAnchorMax{}, holderPivot{};
        zt::Vec3 holderScale{};
        bool operator==(const OverTargetInputs&) const = default;
    };
    OverTargetInputs OverTargetInputsNow(const zt::Camera& camera) const;
    void TakeHolder(OverTargetInputs& in) const;
    OverTargetInputs _overTargetFor;
    zt::RoutineId _tracking = 0;
    IconPlace _place = IconPlace::Hidden;
    int _trackedPlacements = 0;
    float _bobPhase = 0;
    double _bobAt = 0;  // the game time the phase was brought up to
    zt::Vec2 _arrowAt{};
    float _arrowAngle = 0;
};
