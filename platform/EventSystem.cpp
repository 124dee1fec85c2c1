/*
 * Turns the primary pointer's press and release into button clicks. A press may last many frames,
 * so the button is kept in a handle between calls to Process, and a null handle on release means
 * there is nothing to click.
 */
#include "platform/EventSystem.h"

#include <algorithm>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/SingleInstance.h"

namespace zt {

void EventSystem::Awake() { BecomeSingleInstance(current, this); }

std::vector<GameObject*> EventSystem::RaycastAll(Vec2 screenPoint) {
    std::vector<GameObject*> hits;
    auto graphics = Canvas::GraphicsInDrawOrder();
    // Walks the draw order backwards, since what is drawn last lies on top.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic* g = *it;
        if (!g->raycastTarget) continue;
        RectTransform* rt = g->rectTransform();
        if (rt && rt->ScreenRect().Contains(screenPoint)) hits.push_back(&g->gameObject());
    }
    return hits;
}

bool EventSystem::IsPointerOverGameObject() const { return !RaycastAll(Input::primary().position).empty(); }

Button* EventSystem::ButtonAt(Vec2 screenPoint) {
    auto hits = RaycastAll(screenPoint);
    if (hits.empty()) return nullptr;
    // Only the topmost hit counts: a plain image in front of a button blocks it, while a label
    // inside a button finds it through its parents.
    return hits.front()->GetComponentInParent<Button>();
}

GameObject* EventSystem::currentSelectedGameObject() const {
    Button* b = _selected.get();
    return b ? &b->gameObject() : nullptr;
}

void EventSystem::Process() {
    if (!isActiveAndEnabled()) return;
    Input::Pointer p = Input::primary();
    if (p.pressed) {
        if (Button* old = _pressed.get()) old->SetPressed(false);
        Button* b = ButtonAt(p.position);
        _pressed = b;
        _selected = b;
        if (b) b->SetPressed(true);
    }
    // Tested after the press, so a press and release within one frame still click.
    if (p.released) {
        Button* b = _pressed.get();
        _pressed.Reset();
        if (b) {
            b->SetPressed(false);
            if (ButtonAt(p.position) == b) b->Click();
        }
    }
}

}  // namespace zt
