#include "ui/UIControlRoom.h"

#include "platform/Scene.h"
#include "platform/SingleInstance.h"
#include "platform/VirtualCamera.h"
#include "ui/UIProgressBars.h"

void UIControlRoom::Awake() {
    zt::BecomeSingleInstance(instance, this);
}

void UIControlRoom::SetCurrentActiveRegion(int value) {
    _currentActiveRegion = value;
    ActivateNewRegion(value);
    if (uIProgressBars) uIProgressBars->ChangeBarToRegion(value);
}

void UIControlRoom::ActivateNewRegion(int currentRegion) {
    for (auto* camera : regionsVirtualCameras)
        if (camera) camera->Priority = 0;
    if (currentRegion >= 0 && currentRegion < static_cast<int>(regionsVirtualCameras.size()))
        if (auto* camera = regionsVirtualCameras[currentRegion]) camera->Priority = 1;
}
