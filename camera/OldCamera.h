#pragma once
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace zt {
class Camera;
class Image;
class VirtualCamera;
}  // namespace zt

// The free view: a drag (a finger or the mouse) pans the world under the pointer, the arrow keys and
// WASD pan, a double tap, a pinch, the zoom button, the mouse wheel and +/- switch between the region
// view and the zoomed-out view of the whole network. It keeps out of the way while a panel is open, and
// a gesture that begins over the user interface or over a tappable object is left to them.
//
// The views' priorities never tie: the control room's region views take 10 (active) and 0, the free
// zoomed-in view rests under the active region's view until the player pans and then rises above it,
// and the zoomed-out view rises above everything while it is shown.
class OldCamera : public zt::Component {
public:
    static constexpr int ZoomedInRestingPriority = 5;
    static constexpr int ZoomedInPanningPriority = 15;
    static constexpr int ZoomedOutRestingPriority = 1;
    // The zoomed-out view's priority while it is shown is the control room's ZoomedOutCameraPriority.

    zt::Image* CameraButtonImage = nullptr;
    std::string SPRITE_ZoomIn;   // on the button while zoomed out
    std::string SPRITE_ZoomOut;  // on the button while zoomed in
    float EditorCameraSpeed = 12;  // world units per second that a held key pans
    zt::VirtualCamera* ZoomedInCamera = nullptr;
    zt::VirtualCamera* ZoomedOutCamera = nullptr;
    zt::Camera* MainCamera = nullptr;
    std::uint32_t RayMask = 0xffffffffu;  // the layers of tappable objects
    zt::Vec3 ZoomedOutPosition{};          // the centre of the whole network
    float DoubleTapSeconds = 0.3f;         // real time between the two taps of a double tap
    float DragThresholdPixels = 12;        // a touch moving less than this is a tap, not a pan

    bool ZoomedOut() const;
    // Where the zoomed-out view stands: its target, moved aside for what the HUD covers of the screen.
    zt::Vec3 ZoomedOutAt() const;
    // Toggles between the zoomed-in and the zoomed-out view.
    void ChangeCamera();
    void ZoomIn(zt::Vec3 at);
    void ZoomOut();

    void Start() override;
    void Update() override;

private:
    bool Blocked() const;
    bool OverUiOrObject(zt::Vec2 screen) const;
    void FollowActiveRegion();
    void PointerStep();
    void PinchStep();
    void WheelAndKeys();
    void PanBy(zt::Vec2 screenDelta);
    void PanWorld(zt::Vec3 delta);
    void ShowButtonSprite();
    zt::Vec3 WorldUnder(zt::Vec2 screen) const;
    float ShownSize() const;

    zt::Vec3 _zoomedInNextPos{};
    zt::Vec3 _zoomedOutNextPos{};
    // The pointer gesture: whether it began over the world, where, and whether it has become a pan.
    bool _gestureOnWorld = false;
    bool _panning = false;
    zt::Vec2 _gestureStart{};
    zt::Vec2 _lastPointer{};
    // Real time of the last tap that began over the world; negative when none counts.
    double _lastTapTime = -1;
    zt::Vec2 _touch0{}, _touch1{};
    float _firstDistance = 0;
    bool _pinching = false;
    bool _pinchOnWorld = false;
    int _followedRegion = -1;
    int _regionChoices = 0;
};
