/*
 * Moves between named states in two ways: a set trigger that matches a transition, or a timed
 * state running out in Update. Both go through Play, which restarts the state's clock and calls
 * the enter hook. The hooks may call back into the animator, so its own state is settled before
 * they run.
 */
#include "platform/Animator.h"

#include "platform/Time.h"

namespace zt {

void Animator::AddState(const std::string& name, float length, const std::string& next) {
    _states[name] = State{length, next};
    // The playing state's length is cached, so defining it after Play must refresh the cache or it
    // would not end.
    if (name == _state) _length = length;
}

void Animator::AddTransition(const std::string& from, const std::string& trigger, const std::string& to) {
    _transitions.push_back({from, trigger, to});
    // A trigger set before its transition existed is still waiting and may fire now.
    TryTransitions();
}

void Animator::Play(const std::string& state) {
    _state = state;
    _length = StateLength(state);
    _stateTime = 0;
    _ended = false;
    if (onStateEnter) onStateEnter(state);
}

float Animator::StateLength(const std::string& state) const {
    auto it = _states.find(state);
    return it == _states.end() ? 0.f : it->second.length;
}

void Animator::SetTrigger(const std::string& name) {
    _triggers[name] = true;
    ++_triggerCounts[name];
    TryTransitions();
}

void Animator::ResetTrigger(const std::string& name) { _triggers.erase(name); }

int Animator::TriggerCount(const std::string& name) const {
    auto it = _triggerCounts.find(name);
    return it == _triggerCounts.end() ? 0 : it->second;
}

float Animator::GetFloat(const std::string& name) const {
    auto it = _floats.find(name);
    return it == _floats.end() ? 0.f : it->second;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = _bools.find(name);
    return it != _bools.end() && it->second;
}

bool Animator::TryTransitions() {
    for (const Transition& t : _transitions)
        if ((t.from.empty() || t.from == _state) && IsTriggerSet(t.trigger)) {
            // Used up before Play, whose enter hook may set triggers and come back here; otherwise
            // this one could fire twice.
            _triggers.erase(t.trigger);
            Play(t.to);
            return true;
        }
    return false;
}

void Animator::OnEnable() {
    if (!defaultState.empty()) Play(defaultState);
}

void Animator::Update() {
    _stateTime += Time::deltaTime() * speed;
    if (_ended || _length <= 0 || _stateTime < _length) return;
    _ended = true;
    std::string ended = _state;
    std::string next = _states[ended].next;
    if (onStateExit) onStateExit(ended);
    // An exit hook that called Play has cleared _ended, even for the same state, and its choice
    // wins over next.
    if (_state == ended && _ended && !next.empty()) Play(next);
}

}  // namespace zt
