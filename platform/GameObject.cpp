/*
 * Works out whether an object is active, tells its components when that changes, and searches the
 * objects below it. Activity depends on every ancestor, so a change at one object is passed down
 * through its children by SendActivity.
 */
#include "platform/GameObject.h"

#include <deque>

#include "platform/Dispatch.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"

namespace zt {

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), _scene(scene), _transform(*this) {}

GameObject::~GameObject() = default;

// One inactive ancestor is enough to make the object inactive. The answer is stored with the
// hierarchy version it was worked out for.
bool GameObject::WorkOutActive() const {
    bool active = _alive;
    for (const Transform* t = &_transform; t && active; t = t->parent())
        if (!t->gameObject()._activeSelf) active = false;
    _cachedAt = _hierarchyVersion;
    _cachedActive = active;
    return active;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active || !_alive) return;
    // Read before the flag changes, to compare with afterwards: under an inactive parent both
    // answers are false, and no component is notified.
    bool was = activeInHierarchy();
    _activeSelf = active;
    HierarchyChanged();
    HierarchyActivityMayHaveChanged(was);
}

void GameObject::HierarchyActivityMayHaveChanged(bool wasActive) {
    bool now = activeInHierarchy();
    if (now != wasActive) SendActivity(now);
}

void GameObject::SendActivity(bool nowActive) {
    for (auto& c : _components) {
        if (!c->_alive || !c->_awoken) continue;
        _scene.ActivityChanged(c.get());
        if (nowActive && c->_enabled && !c->_enabledNotified) {
            // Set before the call, so that OnEnable is not sent twice if the callback throws or
            // leads back here; OnDisable then goes only to components that were sent OnEnable.
            c->_enabledNotified = true;
            Dispatch::Guarded("OnEnable", c.get(), [&c] { c->OnEnable(); });
        } else if (!nowActive) {
            _scene.StopRoutines(c.get());
            if (c->_enabledNotified) {
                c->_enabledNotified = false;
                Dispatch::Guarded("OnDisable", c.get(), [&c] { c->OnDisable(); });
            }
        }
    }
    // Walks a copy of the list, because the callbacks may add, remove or move children.
    for (Transform* child : std::vector<Transform*>(_transform.children())) {
        GameObject& g = child->gameObject();
        // A child switched off by its own flag is inactive before and after, so its whole branch
        // is skipped.
        if (g._alive && g._activeSelf) g.SendActivity(nowActive);
    }
}

// Searches level by level, so the match nearest to this object wins. Inactive objects are found
// too; a dead one is not, though its children are still searched.
GameObject* GameObject::FindDescendant(std::string_view wanted) const {
    std::deque<const Transform*> queue(_transform.children().begin(), _transform.children().end());
    while (!queue.empty()) {
        const Transform* t = queue.front();
        queue.pop_front();
        if (t->gameObject().IsAlive() && t->gameObject().name == wanted) return &const_cast<Transform*>(t)->gameObject();
        queue.insert(queue.end(), t->children().begin(), t->children().end());
    }
    return nullptr;
}

int GameObject::RootIndex() const { return _scene.RootIndex(*this); }
void GameObject::SetRootIndex(int index) { _scene.SetRootIndex(*this, index); }

void GameObject::Attach(std::shared_ptr<Component> c, std::type_index kind) {
    c->_gameObject = this;
    c->_kind = Component::KindNumber(kind);
    _components.push_back(c);
    if (!_rectTransform && Component::As<RectTransform>(c.get())) _rectTransform = c.get();
    HierarchyChanged();  // a component's life begins: what is found above or below an object may change
    // Registered last, once the component knows its object and kind and is in the list.
    _scene.Register(*this, c, kind);
}

}  // namespace zt
