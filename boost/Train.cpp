#include "boost/Train.h"

#include "platform/Scene.h"

void Train::Awake() {
    OnTrainUnlocked.Clear();
    if (instance && instance.get() != this) {
        scene().Destroy(&gameObject());
        return;
    }
    instance = this;
}
