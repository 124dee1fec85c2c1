#include "tutorials/FixOnSprite.h"

#include <algorithm>
#include <cmath>

#include "notifications/NotificationIcon.h"
#include "notifications/NotificationPool.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "tutorials/CreatingHudTutorial.h"
#include "tutorials/TutorialFlow.h"

namespace {
// A target without a sprite is shown as a square of this many canvas units.
constexpr float BareTargetSide = 160;
}  // namespace

zt::Vec2 FixOnSprite::ParentOrigin(const zt::RectTransform& rt) {
    if (auto* parent = rt.transform().parent())
        if (auto* prt = parent->gameObject().GetComponent<zt::RectTransform>()) {
            const zt::Rect p = prt->CanvasRect();
            return {p.x, p.y};
        }
    return {};
}

void FixOnSprite::OnEnable() {
    if (Backing && !_flying) Backing->SetActive(true);
    if (tutorialName == TutorialName::Thieves && TutorialEmergency && !_flying) {
        // Back on the picture's corner, where it waits for the flight.
        if (auto* rt = _emergencyHudTaken ? TutorialEmergency->GetComponent<zt::RectTransform>() : nullptr) {
            rt->anchorMin = _emergencyHud.anchorMin;
            rt->anchorMax = _emergencyHud.anchorMax;
            rt->anchoredPosition = _emergencyHud.anchoredPosition;
            rt->sizeDelta = _emergencyHud.sizeDelta;
        }
        TutorialEmergency->SetActive(true);
    }
}

void FixOnSprite::OnDisable() {
    if (Backing) Backing->SetActive(false);
    if (tutorialName == TutorialName::Thieves && TutorialEmergency) TutorialEmergency->SetActive(false);
}

void FixOnSprite::ResizeToAsset() {
    if (_flying) return;
    // A picture still coming from its building to the HUD is put in its HUD place first.
    if (auto* arriving = gameObject().GetComponent<CreatingHudTutorial>()) arriving->Finish();
    _flying = true;
    StartCoroutine(LerpToAsset());
}

zt::Vec2 FixOnSprite::ArcPoint(zt::Vec2 from, zt::Vec2 to, float arcHeight, float t) {
    // A quadratic curve whose middle control point stands above the straight line's middle.
    const zt::Vec2 mid = (from + to) * 0.5f;
    const zt::Vec2 control{mid.x, mid.y + arcHeight * (to - from).Length()};
    const float u = 1 - t;
    return from * (u * u) + control * (2 * u * t) + to * (t * t);
}

zt::Rect FixOnSprite::TargetCanvasRect() const { return BuildingCanvasRect(gameObject(), TargetTransform); }

zt::Rect FixOnSprite::BuildingCanvasRect(const zt::GameObject& picture, const zt::GameObject* TargetTransform) {
    zt::Camera* camera = zt::Camera::main();
    auto* rt = picture.GetComponent<zt::RectTransform>();
    zt::Canvas* canvas = rt ? rt->canvas() : nullptr;
    const float unit = canvas ? canvas->scaleFactor() : 1.f;
    if (!camera || !TargetTransform || unit <= 0) return {};
    // The union of the shown sprites of the target and its children; of all of them while none is shown
    // (a building about to rise).
    bool any = false;
    zt::Rect world;
    auto sprites = TargetTransform->GetComponentsInChildren<zt::SpriteRenderer>();
    if (sprites.empty()) sprites = TargetTransform->GetComponentsInChildren<zt::SpriteRenderer>(true);
    for (auto* sprite : sprites) {
        const zt::Rect r = sprite->WorldRect();
        if (!any) {
            world = r;
            any = true;
            continue;
        }
        const float x0 = std::min(world.x, r.x), y0 = std::min(world.y, r.y);
        const float x1 = std::max(world.x + world.w, r.x + r.w), y1 = std::max(world.y + world.h, r.y + r.h);
        world = {x0, y0, x1 - x0, y1 - y0};
    }
    if (!any) {
        const zt::Vec3 at = camera->WorldToScreenPoint(TargetTransform->transform().position());
        return {at.x / unit - BareTargetSide / 2, at.y / unit - BareTargetSide / 2, BareTargetSide, BareTargetSide};
    }
    const zt::Vec3 a = camera->WorldToScreenPoint({world.x, world.y, 0});
    const zt::Vec3 b = camera->WorldToScreenPoint({world.x + world.w, world.y + world.h, 0});
    return {std::min(a.x, b.x) / unit, std::min(a.y, b.y) / unit, std::fabs(b.x - a.x) / unit, std::fabs(b.y - a.y) / unit};
}

// The flight: each frame the picture is placed on the arc at the eased progress, and sized likewise;
// the building's place is taken again every frame, so the picture lands on it even while the view moves.
zt::Routine FixOnSprite::LerpToAsset() {
    auto* rt = gameObject().GetComponent<zt::RectTransform>();
    // The thieves' security icon flies beside the picture, on the same progress, so the two land together.
    zt::RectTransform* icon = tutorialName == TutorialName::Thieves && TutorialEmergency && TutorialEmergency->activeInHierarchy()
                                  ? TutorialEmergency->GetComponent<zt::RectTransform>()
                                  : nullptr;
    auto* iconTarget = icon && EmergencyIcon ? EmergencyIcon->GetComponent<zt::RectTransform>() : nullptr;
    zt::Vec2 iconFrom{}, iconOrigin{};
    if (icon && iconTarget && lerpValue < EndProgress) {
        _emergencyHud = {icon->anchorMin, icon->anchorMax, icon->anchoredPosition, icon->sizeDelta};
        _emergencyHudTaken = true;
        iconFrom = icon->CanvasRect().Center();
        iconOrigin = ParentOrigin(*icon);
        icon->anchorMin = icon->anchorMax = {0, 0};
        icon->pivot = {0.5f, 0.5f};
    } else {
        icon = nullptr;
    }
    if (rt && lerpValue < EndProgress) {
        // From wherever the HUD holds it to a point in canvas units from the bottom left corner.
        _hud = {rt->anchorMin, rt->anchorMax, rt->anchoredPosition, rt->sizeDelta};
        _hudTaken = true;
        if (Backing) Backing->SetActive(false);
        const zt::Rect start = rt->CanvasRect();
        // Places are worked out in canvas units and set from the parent's bottom left corner.
        const zt::Vec2 origin = ParentOrigin(*rt);
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0.5f, 0.5f};
        const zt::Vec2 from = start.Center();
        const zt::Vec2 fromSize{start.w, start.h};
        while (lerpValue < EndProgress) {
            const float t = zt::Mathf::SmoothStep(0, 1, std::min(lerpValue, ArrivalProgress));
            const zt::Rect target = TargetCanvasRect();
            const zt::Vec2 to{target.x + target.w * LandingAnchor.x, target.y + target.h * LandingAnchor.y};
            rt->anchoredPosition = ArcPoint(from, to, ArcHeight, t) - origin;
            rt->sizeDelta = ResizeToTarget ? zt::Vec2{zt::Mathf::Lerp(fromSize.x, target.w, t), zt::Mathf::Lerp(fromSize.y, target.h, t)}
                                           : fromSize;
            if (icon) {
                // The real icon follows its pole on screen; it is taken again every frame.
                const zt::Vec2 iconTo = iconTarget->gameObject().activeInHierarchy() ? iconTarget->CanvasRect().Center() : to;
                icon->anchoredPosition = ArcPoint(iconFrom, iconTo, ArcHeight, t) - iconOrigin;
            }
            lerpValue += zt::Time::deltaTime() * ResizeSpeed;
            co_await zt::NextFrame{};
        }
    }
    lerpValue = std::max(lerpValue, EndProgress);
    if (tutorialName == TutorialName::Thieves) LandEmergencyIcon();
    ProceedInTutorial();
}

void FixOnSprite::ReturnToHud() {
    auto* rt = gameObject().GetComponent<zt::RectTransform>();
    if (!rt || !_hudTaken || _flying) return;
    rt->anchorMin = _hud.anchorMin;
    rt->anchorMax = _hud.anchorMax;
    rt->anchoredPosition = _hud.anchoredPosition;
    rt->sizeDelta = _hud.sizeDelta;
}

void FixOnSprite::LandEmergencyIcon() {
    if (TutorialEmergency) TutorialEmergency->SetActive(false);
    if (auto* pool = NotificationPool::instance.get())
        if (NotificationIcon* security = pool->Icon(Notification::Pole0100Security); security && security->Button)
            security->Button->SetInteractable(true);
}

void FixOnSprite::ProceedInTutorial() {
    _flying = false;
    if (HideOnLanding) {
        gameObject().SetActive(false);
        ReturnToHud();
    }
    if (auto* flow = TutorialFlow::instance.get()) flow->PictureLanded(tutorialName);
}
