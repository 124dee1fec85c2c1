/*
 * Carries out a component's enabling and disabling, and hands its delayed calls and routines to
 * the scene, which keeps them under this component as owner. The enable and disable hooks run
 * guarded and in matched pairs, tracked by _enabledNotified.
 */
#include "platform/Component.h"

#include <unordered_map>

#include "platform/Dispatch.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace zt {

bool ComponentAlive(const Component* c) { return c && c->IsAlive(); }
std::weak_ptr<Component> WeakOf(Component* c) { return c->weak_from_this(); }

int Component::KindNumber(std::type_index kind) {
    static std::unordered_map<std::type_index, int> numbers;
    // The map's size is read before the insertion, so kinds are numbered 0, 1, 2 and so on; a
    // known kind keeps its number.
    return numbers.try_emplace(kind, static_cast<int>(numbers.size())).first->second;
}

Transform& Component::transform() const { return _gameObject->transform(); }
bool Component::isActiveAndEnabled() const { return _alive && _enabled && _gameObject->activeInHierarchy(); }
Scene& Component::scene() const { return _gameObject->scene(); }


void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled || !_alive) return;
    _enabled = enabled;
    // Before Awake only the flag is recorded, and neither the scene nor the hooks hear of the
    // change.
    if (!_awoken) return;
    // The scene is told even when the object is hidden, where the hooks below do not run.
    scene().ActivityChanged(this);
    if (!_gameObject->activeInHierarchy()) return;
    if (enabled && !_enabledNotified) {
        // Set before the hook runs, so an OnEnable that disables its own component still gets the
        // matching OnDisable.
        _enabledNotified = true;
        Dispatch::Guarded("OnEnable", this, [this] { OnEnable(); });
    } else if (!enabled && _enabledNotified) {
        _enabledNotified = false;
        Dispatch::Guarded("OnDisable", this, [this] { OnDisable(); });
    }
}

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    // A single call: the rate of 0 goes with the repeat flag being false.
    scene().AddInvoke(this, name, delay, 0, false, std::move(fn));
}

void Component::InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn) {
    scene().AddInvoke(this, name, delay, rate, true, std::move(fn));
}

void Component::CancelInvoke(const std::string& name) { scene().CancelInvoke(this, &name); }
void Component::CancelInvoke() { scene().CancelInvoke(this, nullptr); }
bool Component::IsInvoking(const std::string& name) const { return scene().IsInvoking(this, name); }

RoutineId Component::StartCoroutine(Routine routine) {
    // Only the object's visibility counts here: a disabled component on a shown object can still
    // start a routine.
    if (!_alive || !_gameObject->activeInHierarchy()) {
        Log::Warning("Routine not started: \"" + _gameObject->name + "\" is hidden");
        // 0 tells the caller that no routine was started.
        return 0;
    }
    return scene().AddRoutine(this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) { scene().StopRoutine(this, id); }
void Component::StopAllCoroutines() { scene().StopRoutines(this); }

}  // namespace zt
