#pragma once
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace zt {
class GameObject;
class RectTransform;
}  // namespace zt

// Lays the HUD out for the shape of the screen, whenever the screen, the panel or any shown or hidden
// control changes, so that no control lies over another and none leaves the screen:
// - tall (a phone held upright): the money strip, the progress bars and the region switches across the
//   top, the upgrade panel rising from the bottom under them, the boost button above the panel's corner
//   while it is open;
// - squat (a window about as wide as tall): the same, but the region switches stand in a column down the
//   left edge, clear of the region on view, and the open panel takes the height under the money strip at
//   the right edge, beside the column of switches, so the progress bars hide under it, and the boost
//   button stands left of it, under the switches;
// - wide (a phone held sideways, a desktop window): the money strip across the whole width, the progress
//   bars under its left end and the region switches in a column down the left edge, the upgrade panel
//   down the right side at the full height of the screen (the money strip then ends at its edge) and the
//   boost button left of it.
class UIHudLayout : public zt::Component {
public:
    enum class Shape { Tall, Squat, Wide };

    zt::GameObject* TopStrip = nullptr;
    zt::GameObject* ProgressBars = nullptr;
    zt::GameObject* RegionSwitches = nullptr;
    zt::GameObject* UpgradePanel = nullptr;
    zt::GameObject* PowerHandleButton = nullptr;
    // Under the region switches at the left, over the sky; hidden while the upgrade panel is open: the
    // view waits for it.
    zt::GameObject* ZoomButton = nullptr;
    float ZoomButtonSize = 130;
    std::vector<zt::GameObject*> ZoomButtonCovers;  // and while any of these is shown over it

    // Canvas units, as built for an upright phone.
    float StripHeight = 230;
    float StripWidth = 1080;
    float BarsHeight = 56;
    float BarsWidth = 1000;
    float SwitchesHeight = 96;
    float SwitchWidth = 236;  // each region switch
    float SwitchStep = 250;   // from one switch to the next in a row
    float Gap = 12;
    // Beside a switch of the column, the room an emergency icon of a region not on view waits in.
    float SwitchIconRoom = 0;
    zt::Vec2 PanelSize{1080, 1300};
    zt::Vec2 HandleSize{230, 230};
    zt::Vec2 HandleFromCorner{-150, 350};  // its centre from the bottom-right corner
    float SmallestHandleScale = 0.5f;      // a 230-unit button keeps 115 units, over the 96 of a touch

    // Wider than this (width over height, in canvas units) lays the HUD out sideways.
    float WideAspect = 1.5f;
    // Wider than this, still upright, the open panel takes the height under the money strip.
    float SquatAspect = 0.75f;

    static Shape ShapeOf(zt::Vec2 canvasSize, float squatAspect, float wideAspect);
    Shape CurrentShape() const { return _shape; }
    // The shares of the screen the HUD takes from the world as laid out now: the height of the strips
    // across the top, and the width of an open panel down the right side.
    float TopCoverShare() const { return _topCover; }
    float RightCoverShare() const { return _rightCover; }
    // Beside a wide or square screen's world, what the column of region switches (with the icons that
    // wait beside them, and the zoom button under it) takes at the left, and the BOOST button at the right.
    float LeftCoverShare() const { return _leftCover; }
    float HandleCoverShare() const { return _handleCover; }

    // Moves each time the HUD is laid out: what stands where it placed it (the region switches) may
    // have moved then, and only then.
    std::uint64_t LayoutCount() const { return _layoutCount; }

    void Start() override;
    // Lays out again when what the layout depends on changed since it was last laid out.
    void LateUpdate() override;
    // Places everything for the current screen and panel now.
    void Apply();

private:
    // What the layout was last worked out for: the screen's size (the canvas's follows it), what it
    // reads (the panel open, the switches there are, a control over the zoom button, the BOOST button
    // shown) and what it shows or hides itself (the bars, the switches and the zoom button), so that a
    // control hidden by anything else is shown again as before.
    struct Inputs {
        int width = -1, height = -1;
        int switchCount = 0;
        bool panelOpen = false, zoomCovered = false, handleShown = false;
        bool barsShown = false, switchesShown = false, zoomShown = false;
        bool operator==(const Inputs&) const = default;
    };
    Inputs CurrentInputs() const;
    // What the column of region switches takes at the left edge, its gaps included.
    float SwitchColumnWidth() const { return Gap * 3 + SwitchWidth; }
    Inputs _laidOutFor;
    std::uint64_t _checkedAt = 0;  // the hierarchy's version the inputs were last compared at
    std::uint64_t _layoutCount = 0;
    Shape _shape = Shape::Tall;
    float _topCover = 0, _rightCover = 0, _leftCover = 0, _handleCover = 0;
};
