#include "hazards/ReviveManager.h"

#include "hazards/DisableReviveButton.h"
#include "platform/Scene.h"

void ReviveManager::Awake() {
    if (instance && instance.get() != this) {
        scene().Destroy(&gameObject());
        return;
    }
    instance = this;
    Disablers = scene().FindObjectsOfType<DisableReviveButton>(true);
}
