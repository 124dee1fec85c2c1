#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/Routine.h"

namespace zt {

class GameObject;
class Transform;
class Scene;

using RoutineId = std::uint64_t;

// The base of every behaviour attached to a scene object. Lifecycle, in this order:
//  - Awake: once, when the scene is created (for every object, hidden or not) or when the component is
//    added to a live scene. All Awakes of a scene run, by execution order, before anything else.
//  - OnEnable / OnDisable: each time the component becomes active and enabled, or stops being so.
//  - Start: once, before the first frame in which the component is active and enabled.
//  - Update, then LateUpdate: every frame while active and enabled.
//  - OnWillRender: before each frame that is drawn, while active and enabled.
//  - OnDestroy: when the object is destroyed or its scene unloaded (after OnDisable if it was enabled).
// Any of them that throws is logged, and the engine goes on with the other components and the frame.
class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // False from the moment the component or its object is destroyed.
    bool IsAlive() const { return _alive; }

    // Delayed and repeating calls, in game time, named so that they can be cancelled. They keep
    // running while the object is hidden and end with the component.
    void Invoke(const std::string& name, float delay, std::function<void()> fn);
    void InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    // Timed routines run their body at once up to the first wait. Hiding the object stops them all, as
    // does destroying it; starting one on a hidden object does nothing (it logs a warning).
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The engine stops calling an Update or LateUpdate that a kind does not override (the base version
    // marks itself), so overrides must not call these base versions.
    virtual void Update() { _noUpdate = true; }
    virtual void LateUpdate() { _noLateUpdate = true; }
    // Just before a frame is drawn (never in a headless run, where nothing is): looks that only matter
    // when seen are worked out here rather than every frame. Same rule as Update for the base version.
    virtual void OnWillRender() { _noWillRender = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // The component as a T (its own kind, a base or an interface of it), or nullptr: what a dynamic_cast
    // gives, without one after the first time a kind is asked for as a T. Look-ups by kind run many
    // times a frame; a dynamic_cast compares type names along the class tree each time.
    template <class T>
    static T* As(Component* c) {
        if (c->_kind < 0) return dynamic_cast<T*>(c);  // not attached to an object: no kind yet
        static std::vector<std::int32_t> offsets;  // by kind: where the T lies within it, or NotA
        const auto kind = static_cast<std::size_t>(c->_kind);
        if (kind >= offsets.size()) offsets.resize(kind + 1, Unknown);
        std::int32_t& offset = offsets[kind];
        if (offset == Unknown) {
            T* t = dynamic_cast<T*>(c);
            offset = t ? static_cast<std::int32_t>(reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c)) : NotA;
        }
        return offset == NotA ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
    }
    template <class T>
    static const T* As(const Component* c) {
        return As<T>(const_cast<Component*>(c));
    }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Scene;

    static constexpr std::int32_t Unknown = std::numeric_limits<std::int32_t>::max();
    static constexpr std::int32_t NotA = std::numeric_limits<std::int32_t>::min();
    // A small number for each kind of component, in the order the kinds are first attached.
    static int KindNumber(std::type_index kind);
    int _kind = -1;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _alive = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledNotified = false;  // OnEnable was sent and OnDisable not yet
    bool _noUpdate = false, _noLateUpdate = false, _noWillRender = false;
    bool _live = false;             // alive, enabled and shown, as the scene last heard (awoken ones)
    bool _toStart = false;          // on the scene's list of those that may be due to start
    bool _updateListed = false;     // on the scene's list of Updates (or about to join it)
    bool _lateListed = false;       // on the scene's list of LateUpdates (or about to join it)
    std::uint64_t _sequence = 0;    // creation order within the scene
    int _order = 0;                 // execution order of its kind
};

}  // namespace zt
