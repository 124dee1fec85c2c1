#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/Component.h"

namespace zt {

// A reference to a component that turns empty when the component is destroyed: the type of every
// manager's static `instance`, which outlives the scene that made it. Asked for many times a frame, it
// checks that the component is still there without taking a share of it (the game runs on one thread).
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* component) {  // NOLINT(google-explicit-constructor): assignment from `this` reads naturally
        if (!component) return;
        _ptr = std::static_pointer_cast<T>(static_cast<Component*>(component)->shared_from_this());
        _raw = component;
    }
    Handle& operator=(T* component) { return *this = Handle(component); }

    T* get() const { return !_ptr.expired() && _raw->IsAlive() ? _raw : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }
    T* operator->() const {
        T* p = get();
        if (!p) throw std::logic_error("missing instance of a manager");
        return p;
    }
    T& operator*() const { return *operator->(); }
    void Reset() {
        _ptr.reset();
        _raw = nullptr;
    }

private:
    std::weak_ptr<T> _ptr;
    T* _raw = nullptr;  // what _ptr points at, while it has not expired
};

}  // namespace zt
