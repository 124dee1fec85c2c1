#include "notifications/NotificationPool.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"

void NotificationPool::Awake() {
    if (instance && instance.get() != this) {
        scene().Destroy(&gameObject());
        return;
    }
    instance = this;
}

void NotificationPool::ConstraintIcons(bool ActiveImage) {
    for (auto* image : IconsImages)
        if (image) image->SetEnabled(ActiveImage);
}

void NotificationPool::DisablePowerPlantNotifications() {
    for (auto* holder : PowerPlantNotifications)
        if (holder) holder->SetActive(false);
}
