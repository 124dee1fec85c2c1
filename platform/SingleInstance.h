#pragma once
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Scene.h"

namespace zt {

// Makes `self` the single instance of its kind, reached through the kind's static `instance`. A second
// copy destroys its own scene object and gets false; a destroyed instance counts as absent, so the
// copy of a reloaded scene takes over.
template <class T>
bool BecomeSingleInstance(Handle<T>& instance, T* self) {
    if (instance && instance.get() != self) {
        self->scene().Destroy(&self->gameObject());
        return false;
    }
    instance = self;
    return true;
}

}  // namespace zt
