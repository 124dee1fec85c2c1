#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace zt {
class Image;
class RectTransform;
}  // namespace zt

// The ring and the pointing hand over the control the guide asks the player to tap: the ring pulses
// round the control and the hand bobs towards its corner. Both hide while no control waits. They lie on
// a holder that fills the screen, anchored at its bottom left corner, above the lifted control, and let
// every touch through to it. Both are looks, placed for each drawn frame.
class TutorialHighlight : public zt::Component {
public:
    zt::RectTransform* Ring = nullptr;
    zt::RectTransform* Hand = nullptr;
    // Canvas units between the control and the ring at rest, and how far the ring swells.
    float RingMargin = 14;
    float PulseGrow = 16;
    // Real seconds of one swell and back: the pulse keeps time while the game is paused.
    float PulseSeconds = 1.1f;
    zt::Vec2 HandSize{150, 150};
    // Canvas units the hand moves towards the control and back.
    float HandBob = 24;
    // The hand's pictures pointing up and left, and up and right (for a control by the right edge).
    std::string HandPointingLeft, HandPointingRight;

    // Where the control waiting to be tapped stands, in canvas units from the bottom left; false when none.
    bool TargetRect(zt::Rect& out) const;
    // 0 at rest, 1 fully swollen.
    float Pulse() const;

    void OnWillRender() override;
};
