#include "tutorials/CreatingHudTutorial.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Time.h"
#include "tutorials/FixOnSprite.h"
#include "tutorials/TutorialFlow.h"

void CreatingHudTutorial::OnEnable() {
    if (lerpValue < EndProgress) ResizeToAsset();
}

void CreatingHudTutorial::OnDisable() {
    // Hidden on the way (a skipped lesson): it is found in its HUD place when shown again.
    if (_flying) {
        _flying = false;
        _flight = 0;
        RestoreHudPlace();
        lerpValue = EndProgress;
    }
}

void CreatingHudTutorial::ResizeToAsset() {
    if (_flying) return;
    _flying = true;
    _flight = StartCoroutine(LerpToAsset());
}

void CreatingHudTutorial::RestoreHudPlace() {
    auto* rt = gameObject().GetComponent<zt::RectTransform>();
    if (!rt) return;
    rt->anchorMin = _hud.anchorMin;
    rt->anchorMax = _hud.anchorMax;
    rt->pivot = _hud.pivot;
    rt->anchoredPosition = _hud.anchoredPosition;
    rt->sizeDelta = _hud.sizeDelta;
    if (Backing) Backing->SetActive(gameObject().activeInHierarchy());
}

void CreatingHudTutorial::Finish() {
    if (!_flying) return;
    StopCoroutine(_flight);
    _flight = 0;
    _flying = false;
    RestoreHudPlace();
    lerpValue = EndProgress;
    ProceedInTutorial();
}

// Each frame the picture is placed on the arc from the building to its HUD place at the eased progress,
// and sized likewise; both ends are taken again every frame, so it follows a view or a window that moves.
zt::Routine CreatingHudTutorial::LerpToAsset() {
    auto* rt = gameObject().GetComponent<zt::RectTransform>();
    if (rt && lerpValue < EndProgress) {
        _hud = {rt->anchorMin, rt->anchorMax, rt->pivot, rt->anchoredPosition, rt->sizeDelta};
        while (lerpValue < EndProgress) {
            // Where the HUD place is now, measured with the picture put back there for a moment.
            RestoreHudPlace();
            const zt::Rect home = rt->CanvasRect();
            const zt::Vec2 origin = FixOnSprite::ParentOrigin(*rt);
            if (Backing) Backing->SetActive(false);
            const zt::Rect building = FixOnSprite::BuildingCanvasRect(gameObject(), TargetTransform);
            const float t = zt::Mathf::SmoothStep(0, 1, std::min(lerpValue, ArrivalProgress));
            rt->anchorMin = rt->anchorMax = {0, 0};
            rt->pivot = {0.5f, 0.5f};
            rt->anchoredPosition = FixOnSprite::ArcPoint(building.Center(), home.Center(), ArcHeight, t) - origin;
            rt->sizeDelta = {zt::Mathf::Lerp(building.w, home.w, t), zt::Mathf::Lerp(building.h, home.h, t)};
            if (lerpValue >= ArrivalProgress) {
                // Landed: it holds in its own place, on its card.
                RestoreHudPlace();
            }
            lerpValue += zt::Time::deltaTime();
            co_await zt::NextFrame{};
        }
        RestoreHudPlace();
    }
    lerpValue = std::max(lerpValue, EndProgress);
    _flying = false;
    _flight = 0;
    ProceedInTutorial();
}

void CreatingHudTutorial::ProceedInTutorial() {
    if (tutorialName != TutorialName::PowerPlant) return;
    if (auto* flow = TutorialFlow::instance.get()) flow->OnPowerPlantTutorialEnd();
}
