#include "core/OfflineManager.h"

#include "core/UILoading.h"
#include "platform/Scene.h"

void OfflineManager::Awake() {
    if (instance && instance.get() != this) {
        scene().Destroy(&gameObject());
        return;
    }
    instance = this;
}

// The replay of the save record comes with the restore; until then a later game opens as it stands.
void OfflineManager::LoadAndCalculateOfflineTime(bool) { UILoading::instance->Load(true); }
