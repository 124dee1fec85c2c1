#include "notifications/NotificationPool.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/SingleInstance.h"

void NotificationPool::Awake() {
    zt::BecomeSingleInstance(instance, this);
}

void NotificationPool::ConstraintIcons(bool ActiveImage) {
    for (auto* image : IconsImages)
        if (image) image->SetEnabled(ActiveImage);
}

void NotificationPool::DisablePowerPlantNotifications() {
    for (auto* holder : PowerPlantNotifications)
        if (holder) holder->SetActive(false);
}
