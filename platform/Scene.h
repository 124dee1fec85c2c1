#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"

namespace zt {

// Execution order per component kind: lower values run their Awake, Start and Update first; equal
// values keep scene order (the order in which components were added).
class ExecutionOrder {
public:
    template <class T>
    static void Set(int order) {
        Table()[std::type_index(typeid(T))] = order;
    }
    static int Of(std::type_index kind);
    static void Clear() { Table().clear(); }

private:
    static std::unordered_map<std::type_index, int>& Table();
};

// The world of scene objects: their lifecycle, the frame step and the scheduler of delayed calls and
// timed routines. There is one world; loading a scene destroys every object not kept across loads and
// builds the new scene's objects. Static fields of components (single instances, event lists) live on.
class Scene {
public:
    static Scene& Main();

    const std::string& name() const { return _name; }
    int buildIndex() const { return _buildIndex; }

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // A template is a function that builds an object (and its children) under a parent.
    using Template = std::function<GameObject&(Scene&, GameObject* parent)>;
    // Builds the object; the creation steps of all its components run after it is complete.
    GameObject& Instantiate(const Template& from, GameObject* parent = nullptr);

    // The object and its children stop being alive at once (OnDisable, OnDestroy); memory is released
    // at the end of the frame.
    void Destroy(GameObject* object);
    void DontDestroyOnLoad(GameObject* object);

    // Building batches component creation: Awake runs for the whole batch, by execution order, when the
    // outermost build ends, then OnEnable for those shown.
    void BeginBuild();
    void EndBuild();

    // Scene-wide look-ups, in creation order. Find sees shown objects only.
    GameObject* Find(std::string_view name) const;
    GameObject* FindIncludingHidden(std::string_view name) const;
    template <class T>
    T* FindObjectOfType(bool includeHidden = false) const {
        for (auto& o : _objects)
            if (o->IsAlive() && (includeHidden || o->activeInHierarchy()))
                if (auto* c = o->GetComponent<T>(); c && (includeHidden || c->enabled())) return c;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeHidden = false) const {
        std::vector<T*> out;
        for (auto& o : _objects)
            if (o->IsAlive() && (includeHidden || o->activeInHierarchy()))
                for (auto* c : o->GetComponents<T>())
                    if (includeHidden || c->enabled()) out.push_back(c);
        return out;
    }
    const std::vector<GameObject*>& roots() const { return _roots; }
    std::size_t objectCount() const { return _objects.size(); }
    // Moves whenever an object is created or freed: a pointer to an object found while it stays the
    // same still points at a live or destroyed (not yet freed) object.
    std::uint64_t objectsVersion() const { return _objectsVersion; }

    // One frame: pending Starts, Update, due delayed calls, timed routines, LateUpdate, then the release
    // of destroyed objects.
    void Tick();
    // Before a frame is drawn: OnWillRender of every started, shown and enabled component, by execution
    // order. The window and the screenshots call it; a headless run never draws.
    void PrepareToDraw();

    // Removes every object (kept-across-loads ones too when `includePersistent`), runs their OnDestroy.
    void Clear(bool includePersistent);
    // Clears and builds a scene with the given name and build index.
    void Load(const std::string& name, int buildIndex, const std::function<void(Scene&)>& build);

    // Notices of the app that reach every live, shown component.
    void BroadcastFocus(bool hasFocus);
    void BroadcastPause(bool paused);
    void BroadcastQuit();

    // Scheduler (reached through Component).
    void AddInvoke(Component* owner, const std::string& name, float delay, float rate, bool repeating,
                   std::function<void()> fn);
    void CancelInvoke(Component* owner, const std::string* name);
    bool IsInvoking(const Component* owner, const std::string& name) const;
    RoutineId AddRoutine(Component* owner, Routine routine);
    void StopRoutine(Component* owner, RoutineId id);
    void StopRoutines(Component* owner);
    std::size_t invokeCount() const { return _invokes.size(); }
    std::size_t routineCount() const;

    // Called by objects and transforms.
    void Register(GameObject& object, const std::shared_ptr<Component>& c, std::type_index kind);
    // The component may have been turned on or off (enabled, disabled, shown, hidden, started): it is
    // queued to start, put on the run list or marked to leave it.
    void ActivityChanged(Component* c);
    void UpdateRoot(GameObject& object);
    int RootIndex(const GameObject& object) const;
    void SetRootIndex(GameObject& object, int index);

private:
    struct Invocation {
        Component* owner;
        std::string name;
        double due;
        float rate;
        bool repeating;
        std::int64_t lastFrame;
        std::uint64_t sequence;
        std::function<void()> fn;
        bool cancelled = false;
    };
    struct RoutineEntry {
        Component* owner;
        RoutineId id;
        Routine routine;
        bool stopped = false;
    };

    void RunAwakes(std::vector<Component*> batch);
    void RunStarts();
    void RunInvokes();
    void RunRoutines();
    void MergeNewComponents();
    // The components a frame walks for one of its two calls (Update or LateUpdate), by (order, sequence):
    // started ones that have that call, shown and enabled when the list was last settled. One turned
    // off since stays until the next settling (the walk checks each entry); one turned on waits in
    // `adds`. A component's flag `listed` says it is on the list or about to join it; its flag `lacks`
    // that its kind turned out not to have the call.
    struct RunList {
        bool Component::*listed;
        bool Component::*lacks;
        std::vector<Component*> entries;
        std::vector<Component*> adds;
        bool stale = false;  // an entry may have stopped running
    };
    static bool Runs(const RunList& list, const Component* c);
    void Join(RunList& list, Component* c);
    // Drops what stopped running, merges in what began. Only between walks, so that a walk never
    // sees its list move.
    void Settle(RunList& list);
    // The list with what began merged in, for a frame played from inside a frame.
    std::vector<Component*> Snapshot(const RunList& list) const;
    void Forget(RunList& list);  // drops the destroyed before they are freed
    // Settles the list and calls `call` on each entry that still runs, marking the walk under way
    // (`_walking`), which the caller ends once what must not move the lists is done too.
    void Walk(RunList& list, const char* what, void (Component::*call)());
    void Sweep();
    void DestroyNow(GameObject& object);
    static bool Earlier(const Component* a, const Component* b);
    static bool ActiveAndEnabled(const Component* c);

    std::string _name;
    int _buildIndex = -1;
    std::vector<std::shared_ptr<GameObject>> _objects;
    std::vector<GameObject*> _roots;
    std::vector<Component*> _sorted;      // every component by (order, sequence)
    std::vector<Component*> _newComponents;
    std::vector<Component*> _lookers;     // those of _sorted that may have an OnWillRender
    // Those that may have become due to start since the last frame began: awoken, enabled or shown.
    std::vector<Component*> _toStart;
    RunList _updating{&Component::_updateListed, &Component::_noUpdate, {}, {}};
    RunList _lateUpdating{&Component::_lateListed, &Component::_noLateUpdate, {}, {}};
    bool _walking = false;  // a frame is walking the run lists: they must not move
    std::vector<Component*> _pendingAwake;
    int _buildDepth = 0;
    bool _needsSweep = false;
    bool _destroyed = false;  // an object was destroyed since the last sweep
    std::uint64_t _sequence = 0;
    std::uint64_t _objectsVersion = 0;

    std::vector<Invocation> _invokes;
    std::vector<std::unique_ptr<RoutineEntry>> _routines;
    RoutineId _nextRoutine = 1;
    std::uint64_t _invokeSequence = 0;
};

// Scenes by name and build index, and the deferred load: a load asked for during a frame happens once
// the frame has finished, so the caller (often a button of the old scene) is never destroyed under it.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static void Register(const std::string& name, int buildIndex, Builder build);
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    static void LoadSceneNow(const std::string& name);
    static void LoadSceneNow(int buildIndex);
    // Performs a pending load; true when one happened.
    static bool ProcessPendingLoad();
    static bool HasPendingLoad() { return !_pending.empty(); }
    // Drops a load that was asked for but has not happened yet.
    static void ForgetPendingLoad() { _pending.clear(); }
    static int loadCount() { return _loadCount; }

private:
    struct Entry {
        std::string name;
        int buildIndex;
        Builder build;
    };
    static const Entry* ByName(const std::string& name);
    static const Entry* ByIndex(int index);
    static inline std::vector<Entry> _entries;
    static inline std::string _pending;
    static inline int _loadCount = 0;
};

}  // namespace zt
