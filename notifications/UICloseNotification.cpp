#include "notifications/UICloseNotification.h"

#include "notifications/NotificationIcon.h"
#include "notifications/NotificationPool.h"
#include "platform/Button.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Transform.h"

void UICloseNotification::Awake() {
    if (!Button)
        if (auto* first = gameObject().GetComponentInChildren<zt::Button>(true)) Button = &first->gameObject();
}

bool UICloseNotification::PressIsOnPanel(zt::Vec2 screenPoint) const {
    for (zt::GameObject* hit : zt::EventSystem::RaycastAll(screenPoint))
        if (hit && (hit == &gameObject() || hit->transform().IsChildOf(&transform()))) return true;
    return false;
}

// The engine clicks a button when the pointer is released over it, so the panel must stay open through
// a press on any of its parts; only a press that starts outside the panel closes it.
void UICloseNotification::Update() {
    const zt::Input::Pointer pointer = zt::Input::primary();
    if (!pointer.pressed || PressIsOnPanel(pointer.position)) return;
    gameObject().SetActive(false);
    if (auto* pool = NotificationPool::instance.get()) pool->ConstraintIcons(true);
}

void UICloseNotification::OnWillRender() {
    if (OpenedBy && !PowerPlantNotif) OpenedBy->PlacePopUpBesideTarget();
}
