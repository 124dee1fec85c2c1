/*
 * Deactivates the parent object first, then tells the notification pool; a missing one is skipped.
 */
#include "ui/UIExit.h"

#include "notifications/NotificationPool.h"
#include "platform/GameObject.h"

void UIExit::OnExit() {
    if (auto* parent = transform().parent()) parent->gameObject().SetActive(false);
    if (auto* pool = NotificationPool::instance.get()) pool->ConstraintIcons(true);
}
