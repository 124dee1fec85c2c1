/*
 * Drives the world through its frames and holds the scene registry that refills it. A component
 * enters through Register, is woken at once or with the batch of the outermost build, and then
 * goes through ActivityChanged into the start queue and, once started, into the run lists for
 * Update and LateUpdate. Destruction has two stages: DestroyNow runs the callbacks and marks
 * things dead, and Sweep later purges the lists and frees the memory. The flags `stale`,
 * `_needsSweep` and `_destroyed` let quiet frames skip that clean-up, so code that ends something
 * has to set them.
 */
#include "platform/Scene.h"

#include <algorithm>
#include <exception>

#include "platform/Dispatch.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace zt {

// A function-local static is built on first use, so an order can be set from another file's static
// initialiser without depending on initialisation order.
std::unordered_map<std::type_index, int>& ExecutionOrder::Table() {
    static std::unordered_map<std::type_index, int> table;
    return table;
}

// A kind without an entry counts as 0, so negative orders run before it and positive ones after.
// Using find keeps a look-up from adding entries.
int ExecutionOrder::Of(std::type_index kind) {
    auto it = Table().find(kind);
    return it == Table().end() ? 0 : it->second;
}

Scene& Scene::Main() {
    static Scene scene;
    return scene;
}

// isActiveAndEnabled, in line: the frame asks it of every running component twice.
bool Scene::ActiveAndEnabled(const Component* c) { return c->_alive && c->_enabled && c->_gameObject->activeInHierarchy(); }

// Sequence numbers are handed out once each, so two components never tie and the sorted lists have
// one valid order. Order -5 with sequence 9 comes before order 0 with sequence 2. The binary
// searches and merges below depend on both fields staying fixed while a component is listed.
bool Scene::Earlier(const Component* a, const Component* b) {
    if (a->_order != b->_order) return a->_order < b->_order;
    return a->_sequence < b->_sequence;
}

GameObject& Scene::CreateObject(std::string objectName, GameObject* parent) {
    auto object = std::make_shared<GameObject>(*this, std::move(objectName));
    _objects.push_back(object);
    ++_objectsVersion;
    // Every new object starts as a root; UpdateRoot takes it off this list once it has a parent.
    _roots.push_back(object.get());
    if (parent) object->transform().SetParent(&parent->transform());
    return *object;
}

GameObject& Scene::Instantiate(const Template& from, GameObject* parent) {
    BeginBuild();
    GameObject* made = nullptr;
    try {
        made = &from(*this, parent);
    } catch (...) {
        // The depth must come down on failure too, or every later component would wait in
        // `_pendingAwake` for a build that never ends. Components made before the exception still
        // get their Awake here.
        EndBuild();
        throw;
    }
    EndBuild();
    return *made;
}

void Scene::Register(GameObject&, const std::shared_ptr<Component>& c, std::type_index kind) {
    c->_sequence = ++_sequence;
    // The order is copied from the table at this point, so it has to be set before components of
    // the kind are added.
    c->_order = ExecutionOrder::Of(kind);
    _newComponents.push_back(c.get());
    // Outside a build the component gets its Awake, and OnEnable if shown, before Register
    // returns.
    if (_buildDepth > 0) {
        _pendingAwake.push_back(c.get());
    } else {
        RunAwakes({c.get()});
    }
}

void Scene::BeginBuild() { ++_buildDepth; }

void Scene::EndBuild() {
    // An unmatched call is ignored, and an inner build only lowers the depth: from 2 to 1 nothing
    // runs, from 1 to 0 the batch does.
    if (_buildDepth == 0 || --_buildDepth > 0) return;
    // The batch is taken out first because an Awake may open a build of its own, which fills and
    // flushes `_pendingAwake` again.
    auto batch = std::move(_pendingAwake);
    _pendingAwake.clear();
    RunAwakes(std::move(batch));
}

// Separate passes let an OnEnable count on every living component of the batch having had its
// Awake. Each pass checks the state again, since an earlier callback may have destroyed, hidden or
// already notified a component. The flags are set before the call so that a nested path does not
// repeat it.
void Scene::RunAwakes(std::vector<Component*> batch) {
    std::stable_sort(batch.begin(), batch.end(), Earlier);
    for (Component* c : batch) {
        if (!c->_alive || c->_awoken) continue;
        c->_awoken = true;
        Dispatch::Guarded("Awake", c, [c] { c->Awake(); });
    }
    for (Component* c : batch) {
        if (!c->_alive || !c->_enabled || c->_enabledNotified || !c->_gameObject->activeInHierarchy()) continue;
        c->_enabledNotified = true;
        Dispatch::Guarded("OnEnable", c, [c] { c->OnEnable(); });
    }
    for (Component* c : batch)
        if (c->_alive) ActivityChanged(c);
}

void Scene::ActivityChanged(Component* c) {
    // The result is cached because Walk reads only `_live` and does not ask the hierarchy again. A
    // change that bypasses this method would leave Walk acting on the old value.
    c->_live = ActiveAndEnabled(c);
    if (!c->_live) {
        // The entry is only marked here; Settle removes it later, because erasing now could shift
        // the list under a running walk.
        if (c->_updateListed) _updating.stale = true;
        if (c->_lateListed) _lateUpdating.stale = true;
        return;
    }
    // A component that has not started may not join the run lists yet. RunStarts calls back here
    // once `_started` is set. The `_toStart` flag keeps it from being queued twice, and one that
    // is not awoken is left for RunAwakes to bring back.
    if (!c->_started) {
        if (c->_awoken && !c->_toStart) {
            c->_toStart = true;
            _toStart.push_back(c);
        }
        return;
    }
    Join(_updating, c);
    Join(_lateUpdating, c);
}

void Scene::Join(RunList& list, Component* c) {
    // `listed` stays set while a switched-off component awaits settling. Switching it on again
    // before then adds nothing: Settle finds that it runs and leaves the entry in place, so there
    // is no duplicate.
    if (c->*list.listed || c->*list.lacks) return;
    c->*list.listed = true;
    list.adds.push_back(c);
}

void Scene::MergeNewComponents() {
    if (_newComponents.empty()) return;
    for (Component* c : _newComponents) {
        // Inserting at the upper bound keeps both lists sorted without sorting them again.
        // Broadcasts and OnWillRender draw on these lists, so a new component becomes reachable to
        // them only through this merge.
        _sorted.insert(std::upper_bound(_sorted.begin(), _sorted.end(), c, Earlier), c);
        _lookers.insert(std::upper_bound(_lookers.begin(), _lookers.end(), c, Earlier), c);
    }
    _newComponents.clear();
}

void Scene::RunStarts() {
    MergeNewComponents();
    // A Start may show further objects; they start in the same frame, before their first Update.
    for (int pass = 0; pass < 64 && !_toStart.empty(); ++pass) {
        // The queue is emptied into `due` before any Start runs, since a Start may append to it;
        // the next pass takes those. After 64 passes the rest stays queued for the next frame, so
        // Starts that keep creating objects cannot hold the frame forever.
        std::vector<Component*> due;
        for (Component* c : _toStart) {
            c->_toStart = false;
            // One that is hidden or disabled now is dropped from the queue; ActivityChanged queues
            // it again when it is shown.
            if (c->_alive && !c->_started && c->_awoken && ActiveAndEnabled(c)) due.push_back(c);
        }
        _toStart.clear();
        std::stable_sort(due.begin(), due.end(), Earlier);
        for (Component* c : due) {
            // An earlier Start in this pass may have switched off or destroyed this component, so
            // it is checked again.
            if (c->_started || !ActiveAndEnabled(c)) continue;
            c->_started = true;
            Dispatch::Guarded("Start", c, [c] { c->Start(); });
            // With `_started` set, this call gets past the start queue and joins the run lists,
            // which gives the component its first Update in the same frame.
            ActivityChanged(c);
        }
        MergeNewComponents();
    }
}

bool Scene::Runs(const RunList& list, const Component* c) {
    return c->_started && !(c->*list.lacks) && ActiveAndEnabled(c);
}

void Scene::Settle(RunList& list) {
    // This predicate also has an effect: it clears `listed` on whatever it removes, without which
    // Join would refuse that component for good. Null entries are those Forget emptied during a
    // walk.
    const auto leaves = [&list](Component* c) {
        if (c && Runs(list, c)) return false;
        if (c) c->*list.listed = false;
        return true;
    };
    if (list.stale) {
        std::erase_if(list.entries, leaves);
        list.stale = false;
    }
    if (list.adds.empty()) return;
    // Those turned on and off again since they were added do not join.
    std::erase_if(list.adds, leaves);
    std::sort(list.adds.begin(), list.adds.end(), Earlier);
    // `middle` separates two sorted runs, the old entries and the additions, which are merged in
    // place. As (order, sequence), entries (0,1), (0,7) and additions (-5,9), (0,4) become (-5,9),
    // (0,1), (0,4), (0,7).
    const auto middle = static_cast<std::ptrdiff_t>(list.entries.size());
    list.entries.insert(list.entries.end(), list.adds.begin(), list.adds.end());
    std::inplace_merge(list.entries.begin(), list.entries.begin() + middle, list.entries.end(), Earlier);
    list.adds.clear();
}

std::vector<Component*> Scene::Snapshot(const RunList& list) const {
    std::vector<Component*> out;
    for (Component* c : list.entries)
        if (c && Runs(list, c)) out.push_back(c);
    for (Component* c : list.adds)
        if (Runs(list, c)) out.insert(std::upper_bound(out.begin(), out.end(), c, Earlier), c);
    return out;
}

void Scene::Forget(RunList& list) {
    std::erase_if(list.adds, [](Component* c) { return !c->_alive; });
    // Walk goes by index up to a size it read at the start, so during a walk a dead entry is
    // overwritten with null and the others keep their places.
    if (_walking)
        std::replace_if(list.entries.begin(), list.entries.end(), [](Component* c) { return c && !c->_alive; }, nullptr);
    else
        std::erase_if(list.entries, [](Component* c) { return !c->_alive; });
}

void Scene::Walk(RunList& list, const char* what, void (Component::*call)()) {
    if (list.stale || !list.adds.empty()) Settle(list);
    _walking = true;
    for (std::size_t i = 0, n = list.entries.size(); i < n; ++i) {
        Component* c = list.entries[i];
        if (!c || c->*list.lacks || !c->_live) continue;
        Dispatch::Guarded(what, c, [c, call] { (c->*call)(); });
        if (c->*list.lacks) list.stale = true;  // its kind has none: it leaves at the next settling
    }
}

void Scene::Tick() {
    RunStarts();
    if (_walking) {
        // A frame played from inside a frame (only a test might): it walks copies, and the outer
        // frame's lists stay as they are.
        for (Component* c : Snapshot(_updating))
            if (!c->_noUpdate && ActiveAndEnabled(c)) Dispatch::Guarded("Update", c, [c] { c->Update(); });
        RunInvokes();
        RunRoutines();
        for (Component* c : Snapshot(_lateUpdating))
            if (!c->_noLateUpdate && ActiveAndEnabled(c)) Dispatch::Guarded("LateUpdate", c, [c] { c->LateUpdate(); });
        Sweep();
        return;
    }
    // Each list holds still while it is walked: what an Update turns on waits for the next settling,
    // what it turns off or destroys is skipped by the check (every change of a component's activity
    // reaches ActivityChanged, which keeps `_live`), and a freed entry is left empty.
    Walk(_updating, "Update", &Component::Update);
    RunInvokes();
    RunRoutines();
    _walking = false;
    // This list settles only now, so a started component that an Update, delayed call or routine
    // switched on still gets its LateUpdate this frame. One created meanwhile has yet to start and
    // waits for the next RunStarts.
    Walk(_lateUpdating, "LateUpdate", &Component::LateUpdate);
    _walking = false;
    Sweep();
}

void Scene::PrepareToDraw() {
    std::erase_if(_lookers, [](Component* c) { return c->_noWillRender; });
    for (Component* c : std::vector<Component*>(_lookers))
        if (c->_alive && c->_started && !c->_noWillRender && ActiveAndEnabled(c))
            Dispatch::Guarded("OnWillRender", c, [c] { c->OnWillRender(); });
}

void Scene::Destroy(GameObject* object) {
    if (!object || !object->_alive) return;
    DestroyNow(*object);
    _needsSweep = true;
}

void Scene::DestroyNow(GameObject& object) {
    // Children go first, each with its whole subtree. The loop uses a copy because callbacks may
    // change the parent's list of children.
    for (Transform* child : std::vector<Transform*>(object.transform().children()))
        if (child->gameObject()._alive) DestroyNow(child->gameObject());
    for (auto& c : object._components) {
        if (!c->_alive) continue;
        // OnDisable runs only where OnEnable ran before, and OnDestroy below only where Awake did,
        // so the callbacks stay paired.
        if (c->_enabledNotified) {
            c->_enabledNotified = false;
            Dispatch::Guarded("OnDisable", c.get(), [&c] { c->OnDisable(); });
        }
        c->_alive = false;
        c->_live = false;
        // Destruction does not pass through ActivityChanged, so the run lists are marked here
        // directly.
        if (c->_updateListed) _updating.stale = true;
        if (c->_lateListed) _lateUpdating.stale = true;
        CancelInvoke(c.get(), nullptr);
        StopRoutines(c.get());
        if (c->_awoken) Dispatch::Guarded("OnDestroy", c.get(), [&c] { c->OnDestroy(); });
    }
    object._alive = false;
    _destroyed = true;
    GameObject::HierarchyChanged();
}

void Scene::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // The mark goes on the topmost parent because Clear looks at `_persistent` on roots only; the
    // whole tree is therefore kept.
    Transform* t = &object->transform();
    while (t->parent()) t = t->parent();
    t->gameObject()._persistent = true;
}

void Scene::Sweep() {
    if (!_needsSweep) return;
    // An object put under a parent after the parent was destroyed goes with it; by index, because an
    // OnDestroy may create objects.
    if (_destroyed)
        for (std::size_t i = 0; i < _objects.size(); ++i)
            if (!_objects[i]->_alive)
                for (Transform* child : std::vector<Transform*>(_objects[i]->transform().children()))
                    if (child->gameObject()._alive) DestroyNow(child->gameObject());
    // This is reset only after the loop above, because DestroyNow can set it again through
    // CancelInvoke and StopRoutines.
    _needsSweep = false;
    std::erase_if(_invokes, [](const Invocation& i) { return i.cancelled; });
    std::erase_if(_routines, [](const std::unique_ptr<RoutineEntry>& r) { return r->stopped; });
    // Ended calls and routines alone leave the objects and components as they were.
    if (!_destroyed) return;
    _destroyed = false;
    // These lists hold raw pointers and the predicates read `_alive`, so they must be purged
    // before `_objects` releases its owners further down.
    std::erase_if(_sorted, [](Component* c) { return !c->_alive; });
    std::erase_if(_lookers, [](Component* c) { return !c->_alive; });
    std::erase_if(_newComponents, [](Component* c) { return !c->_alive; });
    std::erase_if(_toStart, [](Component* c) { return !c->_alive; });
    // The destroyed are freed below: off the run lists, or, while a frame walks them, left as empty entries.
    Forget(_updating);
    Forget(_lateUpdating);
    std::erase_if(_roots, [](GameObject* g) { return !g->_alive; });
    // Every dead object is detached before the first one is released, while the transforms it may
    // be linked to still exist.
    for (auto& o : _objects)
        if (!o->_alive) o->transform().DetachForDestroy();
    std::erase_if(_objects, [](const std::shared_ptr<GameObject>& o) { return !o->_alive; });
    ++_objectsVersion;
}

void Scene::Clear(bool includePersistent) {
    for (GameObject* root : std::vector<GameObject*>(_roots))
        if (root->_alive && (includePersistent || !root->_persistent)) DestroyNow(*root);
    // DestroyNow does not set this flag by itself, and without it Sweep would return at once and
    // free nothing.
    _needsSweep = true;
    Sweep();
    if (includePersistent) {
        _invokes.clear();
        _routines.clear();
    }
}

void Scene::Load(const std::string& sceneName, int index, const std::function<void(Scene&)>& build) {
    // The old scene is cleared before the name and index change, so its OnDisable and OnDestroy
    // callbacks still read the old values.
    Clear(false);
    _name = sceneName;
    _buildIndex = index;
    BeginBuild();
    try {
        build(*this);
    } catch (...) {
        EndBuild();
        throw;
    }
    EndBuild();
}

GameObject* Scene::Find(std::string_view wanted) const {
    // Destroyed objects stay in `_objects` until the sweep, hence the check for being alive. When
    // several share a name, the earliest created wins.
    for (auto& o : _objects)
        if (o->IsAlive() && o->name == wanted && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* Scene::FindIncludingHidden(std::string_view wanted) const {
    for (auto& o : _objects)
        if (o->IsAlive() && o->name == wanted) return o.get();
    return nullptr;
}

void Scene::BroadcastFocus(bool hasFocus) {
    // A copy is walked because a callback may lead to a merge that moves `_sorted`.
    for (Component* c : std::vector<Component*>(_sorted))
        if (c->_started && ActiveAndEnabled(c))
            Dispatch::Guarded("OnApplicationFocus", c, [c, hasFocus] { c->OnApplicationFocus(hasFocus); });
}

void Scene::BroadcastPause(bool paused) {
    for (Component* c : std::vector<Component*>(_sorted))
        if (c->_started && ActiveAndEnabled(c))
            Dispatch::Guarded("OnApplicationPause", c, [c, paused] { c->OnApplicationPause(paused); });
}

// Unlike focus and pause, this also reaches components that are hidden, disabled or not yet
// started, as long as they had their Awake.
void Scene::BroadcastQuit() {
    for (Component* c : std::vector<Component*>(_sorted))
        if (c->_alive && c->_awoken) Dispatch::Guarded("OnApplicationQuit", c, [c] { c->OnApplicationQuit(); });
}

// Brings the list in line with the object's current parent; repeating the call changes nothing. An
// object that becomes a root goes to the end.
void Scene::UpdateRoot(GameObject& object) {
    bool isRoot = object.transform().parent() == nullptr;
    auto it = std::find(_roots.begin(), _roots.end(), &object);
    if (isRoot && it == _roots.end()) _roots.push_back(&object);
    if (!isRoot && it != _roots.end()) _roots.erase(it);
}

int Scene::RootIndex(const GameObject& object) const {
    auto it = std::find(_roots.begin(), _roots.end(), &object);
    return it == _roots.end() ? -1 : static_cast<int>(it - _roots.begin());
}

void Scene::SetRootIndex(GameObject& object, int index) {
    std::erase(_roots, &object);
    // The index is clamped after the removal, so it refers to the shortened list. With roots A, B,
    // C, moving A to 2 gives B, C, A, and so does moving it to 9.
    index = std::clamp(index, 0, static_cast<int>(_roots.size()));
    _roots.insert(_roots.begin() + index, &object);
}

// ---- scheduler ----

void Scene::AddInvoke(Component* owner, const std::string& invokeName, float delay, float rate, bool repeating,
                      std::function<void()> fn) {
    if (!owner->IsAlive()) return;
    // A negative delay counts as zero. The -1 stands for "has not run in a frame yet", and the
    // sequence settles which of two calls with the same due time goes first.
    _invokes.push_back(Invocation{owner, invokeName, Time::time() + std::max(0.f, delay), rate, repeating,
                                  -1, ++_invokeSequence, std::move(fn)});
}

void Scene::CancelInvoke(Component* owner, const std::string* invokeName) {
    for (auto& i : _invokes)
        if (i.owner == owner && (!invokeName || i.name == *invokeName)) {
            // The entry is only marked, because RunInvokes may be looping over the list when a
            // call cancels something; Sweep removes it.
            i.cancelled = true;
            _needsSweep = true;
        }
}

bool Scene::IsInvoking(const Component* owner, const std::string& invokeName) const {
    for (auto& i : _invokes)
        if (!i.cancelled && i.owner == owner && i.name == invokeName) return true;
    return false;
}

// Due calls run in the order of their due time. A repeating call whose period has passed several times
// during one long frame runs once for each period (no payment is lost); one with no period runs once a frame.
void Scene::RunInvokes() {
    const double now = Time::time();
    const std::int64_t frame = Time::frameCount();
    for (int guard = 0; guard < 1'000'000; ++guard) {
        Invocation* next = nullptr;
        // The list is searched afresh before every call, since the previous one may have added or
        // cancelled entries.
        for (auto& i : _invokes) {
            if (i.cancelled || i.due > now || (i.lastFrame == frame && i.rate <= 0)) continue;
            if (!next || i.due < next->due || (i.due == next->due && i.sequence < next->sequence)) next = &i;
        }
        if (!next) return;
        auto fn = next->fn;  // the call may add invokes, which moves the list
        Component* owner = next->owner;
        // The entry is updated before the call runs, as `next` may dangle afterwards. A one-time
        // call is therefore already off when its function runs, and IsInvoking no longer reports
        // it.
        if (next->repeating) {
            next->lastFrame = frame;
            // Stepping from the due time, not from now, keeps the periods exact. With rate 0.5,
            // due 1.0 and now 2.2 it runs for 1.0, 1.5 and 2.0, then waits for 2.5. Without a
            // period, `lastFrame` holds it back until the next frame.
            next->due = next->rate > 0 ? next->due + next->rate : now;
        } else {
            next->cancelled = true;
            _needsSweep = true;
        }
        if (!owner->IsAlive()) continue;
        Dispatch::Guarded("a delayed call", owner, fn);
    }
    // Reached when calls keep adding others that are already due; what is left waits for the next
    // frame.
    Log::Error("Delayed calls did not settle within one frame");
}

RoutineId Scene::AddRoutine(Component* owner, Routine routine) {
    auto entry = std::make_unique<RoutineEntry>(RoutineEntry{owner, _nextRoutine++, std::move(routine)});
    RoutineEntry* e = entry.get();
    _routines.push_back(std::move(entry));
    // The routine runs up to its first wait before its id is returned, so the id may belong to one
    // that has already ended. The entry is listed beforehand so that the body can stop its owner's
    // routines, and `e` survives growth of the list because entries are held by pointer.
    if (!e->routine.Resume()) {
        if (auto error = e->routine.Error()) Dispatch::Report("a routine", owner, error);
        e->stopped = true;
        _needsSweep = true;
    }
    return e->id;
}

void Scene::StopRoutine(Component* owner, RoutineId id) {
    for (auto& r : _routines)
        if (r->owner == owner && r->id == id) {
            r->stopped = true;
            _needsSweep = true;
        }
}

void Scene::StopRoutines(Component* owner) {
    for (auto& r : _routines)
        if (r->owner == owner) {
            r->stopped = true;
            _needsSweep = true;
        }
}

std::size_t Scene::routineCount() const {
    return static_cast<std::size_t>(
        std::count_if(_routines.begin(), _routines.end(), [](const auto& r) { return !r->stopped; }));
}

void Scene::RunRoutines() {
    const double game = Time::time(), real = Time::realtimeSinceStartup();
    const std::int64_t frame = Time::frameCount();
    // The count is fixed up front: a routine added during the loop already ran its first stretch
    // in AddRoutine and is first asked whether it is ready next frame.
    std::size_t n = _routines.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry* e = _routines[i].get();
        if (e->stopped || !e->owner->IsAlive()) continue;
        bool ready = false;  // a WaitUntil's condition is game code too
        if (!Dispatch::Guarded("a routine's wait condition", e->owner, [&] { ready = e->routine.Ready(game, real, frame); })) {
            // A condition that throws ends the routine; otherwise it would fail again every frame.
            e->stopped = true;
            _needsSweep = true;
            continue;
        }
        if (!ready) continue;
        if (!e->routine.Resume()) {
            if (auto error = e->routine.Error()) Dispatch::Report("a routine", e->owner, error);
            e->stopped = true;
            _needsSweep = true;
        }
    }
}

// ---- scene manager ----

void SceneManager::Register(const std::string& name, int buildIndex, Builder build) {
    // One registration can replace two entries. With A at 0 and B at 1, registering A at 1 removes
    // both, so names and indices stay unique.
    std::erase_if(_entries, [&](const Entry& e) { return e.name == name || e.buildIndex == buildIndex; });
    _entries.push_back({name, buildIndex, std::move(build)});
}

// The pointer leads into `_entries` and holds only until the next Register.
const SceneManager::Entry* SceneManager::ByName(const std::string& name) {
    for (auto& e : _entries)
        if (e.name == name) return &e;
    return nullptr;
}

const SceneManager::Entry* SceneManager::ByIndex(int index) {
    for (auto& e : _entries)
        if (e.buildIndex == index) return &e;
    return nullptr;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!ByName(name)) {
        Log::Error("Scene \"" + name + "\" is not registered");
        return;
    }
    // Only the name is kept, so the last valid request wins; an unknown name leaves an earlier
    // request standing.
    _pending = name;
}

void SceneManager::LoadScene(int buildIndex) {
    if (auto* e = ByIndex(buildIndex))
        _pending = e->name;
    else
        Log::Error("No scene with build index " + std::to_string(buildIndex));
}

void SceneManager::LoadSceneNow(const std::string& name) {
    const Entry* e = ByName(name);
    if (!e) {
        Log::Error("Scene \"" + name + "\" is not registered");
        return;
    }
    // Cleared before the load, so that a LoadScene asked for by the new scene's builder or Awakes
    // stays pending for the next ProcessPendingLoad.
    _pending.clear();
    ++_loadCount;
    // The builder runs from a copy because it may register scenes, which can move or erase the
    // entry it came from.
    Entry copy = *e;
    Scene::Main().Load(copy.name, copy.buildIndex, copy.build);
}

void SceneManager::LoadSceneNow(int buildIndex) {
    // An unknown index is ignored here without a log entry, unlike in LoadScene.
    if (auto* e = ByIndex(buildIndex)) LoadSceneNow(std::string(e->name));
}

bool SceneManager::ProcessPendingLoad() {
    if (_pending.empty()) return false;
    // LoadSceneNow takes its name by reference and clears `_pending`, so it is given a copy.
    std::string name = _pending;
    LoadSceneNow(name);
    return true;
}

}  // namespace zt
