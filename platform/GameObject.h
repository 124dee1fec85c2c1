#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectName.h"
#include "platform/Transform.h"

namespace zt {

class Scene;
class RectTransform;

// An object of the scene: a name, a tag, a layer, whether it is shown, a transform, and components.
class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    ObjectName name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    Scene& scene() const { return _scene; }

    bool activeSelf() const { return _activeSelf; }
    // Asked for by every component every frame: kept until any object's activity, parent or life changes.
    bool activeInHierarchy() const { return _cachedAt == _hierarchyVersion ? _cachedActive : WorkOutActive(); }
    void SetActive(bool active);
    bool IsAlive() const { return _alive; }
    bool persistent() const { return _persistent; }

    template <class T, class... A>
    T& AddComponent(A&&... args) {
        auto c = std::make_shared<T>(std::forward<A>(args)...);
        T& ref = *c;
        Attach(c, typeid(T));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        // Every placement of a user-interface element asks for its rectangle, and its parent's: it is
        // kept at hand (the first one attached; an object's components all die with it).
        if constexpr (std::is_same_v<T, RectTransform>)
            return _rectTransform && _rectTransform->IsAlive() ? static_cast<T*>(_rectTransform) : nullptr;
        for (auto& c : _components)
            if (c->IsAlive())
                if (auto* t = Component::As<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (c->IsAlive())
                if (auto* t = Component::As<T>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first; hidden objects only when asked for.
    template <class T>
    T* GetComponentInChildren(bool includeHidden = false) const {
        auto all = GetComponentsInChildren<T>(includeHidden);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeHidden = false) const {
        std::vector<T*> out;
        Collect<T>(_transform, includeHidden, out);
        return out;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeHidden = false) const {
        for (const Transform* t = &_transform; t; t = t->parent()) {
            const GameObject& g = t->gameObject();
            if (!includeHidden && !g.activeInHierarchy()) continue;
            if (auto* c = g.GetComponent<T>()) return c;
        }
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return _components; }

    // A descendant by name at any depth (hidden ones included), breadth first.
    GameObject* FindDescendant(std::string_view name) const;

    // Called by Transform::SetParent: the activity in the hierarchy may have flipped.
    void HierarchyActivityMayHaveChanged(bool wasActive);
    int RootIndex() const;
    void SetRootIndex(int index);

private:
    friend class Scene;
    template <class T>
    static void Collect(const Transform& t, bool includeHidden, std::vector<T*>& out) {
        const GameObject& g = t.gameObject();
        if (!g.IsAlive() || (!includeHidden && !g.activeInHierarchy())) return;
        for (auto* c : g.GetComponents<T>()) out.push_back(c);
        for (Transform* child : t.children()) Collect<T>(*child, includeHidden, out);
    }
    void Attach(std::shared_ptr<Component> c, std::type_index kind);
    bool WorkOutActive() const;
    void SendActivity(bool nowActive);

    Scene& _scene;
    Transform _transform;
    std::vector<std::shared_ptr<Component>> _components;
    Component* _rectTransform = nullptr;
    bool _activeSelf = true;
    bool _alive = true;
    bool _persistent = false;
    mutable std::uint64_t _cachedAt = 0;
    mutable bool _cachedActive = false;
    static inline std::uint64_t _hierarchyVersion = 1;

public:
    // Called whenever an activity, a parent or a life changes anywhere.
    static void HierarchyChanged() { ++_hierarchyVersion; }
    static std::uint64_t hierarchyVersion() { return _hierarchyVersion; }
};

}  // namespace zt
