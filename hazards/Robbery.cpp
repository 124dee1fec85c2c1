#include "hazards/Robbery.h"

#include "platform/Scene.h"
#include "platform/SingleInstance.h"

void Robbery::Awake() {
    zt::BecomeSingleInstance(instance, this);
}

void Robbery::SetActivedRobbery(bool) { _armed = true; }
