#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Dispatch.h"

namespace zt {

class Component;
std::weak_ptr<Component> WeakOf(Component* c);

// A static list of callbacks that outlives scene reloads. Subscribers are identified by (owner, member
// function), so a component can remove exactly its own callback. A raise calls the subscribers present
// when it began, in the order they were added, skipping any removed before its turn (also by an earlier
// callback of the same raise) and any whose owning component has been destroyed; subscribers added during
// a raise are first called by the next one. A subscriber that throws is logged and the others still run.
template <class... Args>
class EventList {
public:
    template <class T>
    void Add(T* owner, void (T::*method)(Args...)) {
        Add(owner, Identity(method), [owner, method](Args... a) { (owner->*method)(a...); });
    }
    template <class T>
    void Remove(T* owner, void (T::*method)(Args...)) {
        Remove(owner, Identity(method));
    }
    template <class T>
    bool Contains(T* owner, void (T::*method)(Args...)) const {
        return Find(owner, Identity(method)) >= 0;
    }

    // A free callback identified by a token of the caller's choosing.
    void Add(const void* token, std::function<void(Args...)> fn) { Add(token, std::string(), std::move(fn)); }
    void Remove(const void* token) { Remove(token, std::string()); }

    // Removes the oldest subscriber; false when the list was empty. Owners empty their lists with this,
    // one subscriber at a time, when the scene that fills them is created.
    bool RemoveOne() {
        if (_entries.empty()) return false;
        _entries.erase(_entries.begin());
        return true;
    }
    void Clear() {
        while (RemoveOne()) {
        }
    }
    std::size_t Count() const { return _entries.size(); }

    void Raise(Args... args) {
        auto snapshot = _entries;
        for (auto& e : snapshot) {
            if (!StillSubscribed(e.id)) continue;
            if (e.hasComponentOwner && !IsAlive(e.component)) continue;
            Dispatch::Guarded("an event subscriber", e.hasComponentOwner ? e.component.lock().get() : nullptr,
                              [&] { e.fn(args...); });
        }
    }

private:
    struct Entry {
        std::uint64_t id;
        const void* owner;
        std::string method;
        std::function<void(Args...)> fn;
        bool hasComponentOwner;
        std::weak_ptr<Component> component;
    };

    template <class M>
    static std::string Identity(M method) {
        std::string bytes(sizeof(M), '\0');
        std::memcpy(bytes.data(), &method, sizeof(M));
        return bytes;
    }

    template <class T>
    void Add(T* owner, std::string method, std::function<void(Args...)> fn) {
        Entry e{_nextId++, owner, std::move(method), std::move(fn), false, {}};
        if constexpr (std::is_base_of_v<Component, T>) {
            e.hasComponentOwner = true;
            e.component = WeakOf(static_cast<Component*>(owner));
        }
        _entries.push_back(std::move(e));
    }
    void Add(const void* token, std::string method, std::function<void(Args...)> fn) {
        _entries.push_back(Entry{_nextId++, token, std::move(method), std::move(fn), false, {}});
    }

    // Removes the most recently added matching subscriber, as multicast delegates do.
    void Remove(const void* owner, const std::string& method) {
        int i = Find(owner, method);
        if (i >= 0) _entries.erase(_entries.begin() + i);
    }
    int Find(const void* owner, const std::string& method) const {
        for (int i = static_cast<int>(_entries.size()) - 1; i >= 0; --i)
            if (_entries[i].owner == owner && _entries[i].method == method) return i;
        return -1;
    }
    bool StillSubscribed(std::uint64_t id) const {
        for (auto& e : _entries)
            if (e.id == id) return true;
        return false;
    }
    static bool IsAlive(const std::weak_ptr<Component>& c);

    std::vector<Entry> _entries;
    std::uint64_t _nextId = 1;
};

using Event = EventList<>;

bool ComponentAlive(const Component* c);

template <class... Args>
bool EventList<Args...>::IsAlive(const std::weak_ptr<Component>& c) {
    auto locked = c.lock();
    return locked && ComponentAlive(locked.get());
}

}  // namespace zt
