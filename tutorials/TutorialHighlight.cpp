/*
 * Points out the control the player should tap, with a pulsing ring and a bobbing hand. For each
 * drawn frame OnWillRender asks TargetRect for the current target of UITutorial, then places both
 * pictures from that rectangle and one Pulse value, so they move in step. Nothing is remembered
 * between frames, so a moving control is followed.
 */
#include "tutorials/TutorialHighlight.h"

#include <cmath>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Time.h"
#include "tutorials/UITutorial.h"

namespace {
void Show(zt::RectTransform* r, bool shown) {
    if (r && r->gameObject().activeSelf() != shown) r->gameObject().SetActive(shown);
}

void PlaceAt(zt::RectTransform& r, zt::Vec2 centre, zt::Vec2 size) {
    // With the anchors at the parent's bottom left corner and the pivot in the middle, the
    // anchored position is the picture's centre.
    r.anchorMin = r.anchorMax = {0, 0};
    r.pivot = {0.5f, 0.5f};
    r.anchoredPosition = centre;
    r.sizeDelta = size;
}
}  // namespace

bool TutorialHighlight::TargetRect(zt::Rect& out) const {
    const UITutorial* panel = UITutorial::instance.get();
    zt::GameObject* target = panel ? panel->CurrentTarget() : nullptr;
    auto* rt = target && target->activeInHierarchy() ? target->GetComponent<zt::RectTransform>() : nullptr;
    if (!rt) return false;
    const zt::Canvas* canvas = rt->canvas();
    const float unit = canvas ? canvas->scaleFactor() : 1.f;
    const zt::Rect screen = rt->ScreenRect();
    // Also keeps the division below from a zero scale; at scale 2, 300 pixels become 150 units.
    if (unit <= 0 || screen.w <= 0 || screen.h <= 0) return false;
    out = {screen.x / unit, screen.y / unit, screen.w / unit, screen.h / unit};
    return true;
}

float TutorialHighlight::Pulse() const {
    // The remainder is taken in double, so the phase stays fine after a long run. At 0 s the pulse
    // is 0, at 0.55 s it is 1, at 1.1 s it is 0 again.
    const double phase = std::fmod(zt::Time::realtimeSinceStartup(), static_cast<double>(PulseSeconds)) / PulseSeconds;
    return static_cast<float>(0.5 - 0.5 * std::cos(phase * 2 * 3.14159265358979));
}

void TutorialHighlight::OnWillRender() {
    zt::Rect target;
    const bool shown = TargetRect(target);
    Show(Ring, shown);
    Show(Hand, shown);
    if (!shown) return;
    const float pulse = Pulse();
    if (Ring) {
        // Doubled for the two sides: a control 100 wide gets a ring from 128 to 160.
        const float grow = 2 * (RingMargin + PulseGrow * pulse);
        PlaceAt(*Ring, target.Center(), {target.w + grow, target.h + grow});
        if (auto* image = Ring->gameObject().GetComponent<zt::Image>()) image->color.a = 1 - 0.45f * pulse;
    }
    if (Hand) {
        // The fingertip rests on the control's lower right part and bobs in; by the right edge of the
        // screen the hand comes from the left instead, pointing the other way.
        const float bob = HandBob * (1 - pulse);
        float width = 0;
        if (auto* holder = Hand->transform().parent())
            if (auto* rect = holder->gameObject().GetComponent<zt::RectTransform>()) width = rect->CanvasRect().w;
        // Uses the full HandBob, not the current bob, so the side does not flip during a pulse. On
        // a width of 1080, a control 100 wide at 900 reaches 1152 and takes the hand from the
        // left; at 800 it reaches 1052 and does not.
        const bool fromLeft = width > 0 && target.x + target.w * 0.78f + HandBob + HandSize.x > width;
        const float tipY = target.y + target.h * 0.3f - bob;
        const zt::Vec2 centre = fromLeft ? zt::Vec2{target.x + target.w * 0.22f - bob - HandSize.x / 2, tipY - HandSize.y / 2}
                                         : zt::Vec2{target.x + target.w * 0.78f + bob + HandSize.x / 2, tipY - HandSize.y / 2};
        PlaceAt(*Hand, centre, HandSize);
        if (auto* image = Hand->gameObject().GetComponent<zt::Image>()) {
            const std::string& sprite = fromLeft ? HandPointingRight : HandPointingLeft;
            if (!sprite.empty()) image->sprite = sprite;
        }
    }
}
