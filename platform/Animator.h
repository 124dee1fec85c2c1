#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace zt {

// A small state machine of named animation states: triggers and parameters move it between states,
// a state with a length ends by itself (its exit hook runs, then it goes on to its next state), and
// the hooks tell the scene which state is playing. It draws nothing; what a state looks like is up to
// the components that read it.
class Animator : public Component {
public:
    float speed = 1;  // how fast state time runs
    // Played each time the animator becomes active, as an animation restarts when its object is shown.
    std::string defaultState;
    // Called when a state is entered and when a timed state ends, with the state's name.
    std::function<void(const std::string& state)> onStateEnter;
    std::function<void(const std::string& state)> onStateExit;

    // A state that ends after `length` seconds of state time (0: never) and then plays `next` (if any).
    void AddState(const std::string& name, float length = 0, const std::string& next = "");
    // Setting `trigger` in state `from` (empty: any state) plays `to`; the trigger is used up.
    void AddTransition(const std::string& from, const std::string& trigger, const std::string& to);

    void Play(const std::string& state);
    const std::string& currentState() const { return _state; }
    float stateTime() const { return _stateTime; }
    // The state's length, 0 when it has none.
    float StateLength(const std::string& state) const;
    // Whether the present state is a timed one that has not reached its end yet.
    bool Playing() const { return !_ended && StateLength(_state) > 0; }

    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const { return _triggers.count(name) > 0; }
    // How often each trigger has been set, for whoever wants to know what was asked of the animator.
    int TriggerCount(const std::string& name) const;

    void SetFloat(const std::string& name, float value) { _floats[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetBool(const std::string& name, bool value) { _bools[name] = value; }
    bool GetBool(const std::string& name) const;

    void OnEnable() override;
    void Update() override;

private:
    struct State {
        float length = 0;
        std::string next;
    };
    struct Transition {
        std::string from, trigger, to;
    };
    bool TryTransitions();

    std::map<std::string, State> _states;
    std::vector<Transition> _transitions;
    std::map<std::string, bool> _triggers;
    std::map<std::string, int> _triggerCounts;
    std::map<std::string, float> _floats;
    std::map<std::string, bool> _bools;
    std::string _state;
    float _length = 0;  // the present state's
    float _stateTime = 0;
    bool _ended = false;  // the timed state has run its exit hook
};

}  // namespace zt
