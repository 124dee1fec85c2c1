#include "hazards/Robbery.h"

#include "platform/Scene.h"

void Robbery::Awake() {
    if (instance && instance.get() != this) {
        scene().Destroy(&gameObject());
        return;
    }
    instance = this;
}

void Robbery::SetActivedRobbery(bool) { _armed = true; }
