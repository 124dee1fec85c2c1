#pragma once
#include "platform/Event.h"

// Counts the raises of a static event list while it lives: `EventWatch w(Bank::OnRecieveIncome);`.
class EventWatch {
public:
    explicit EventWatch(zt::Event& event) : _event(event) {
        _event.Add(this, [this] { ++_count; });
    }
    ~EventWatch() { _event.Remove(this); }
    EventWatch(const EventWatch&) = delete;
    EventWatch& operator=(const EventWatch&) = delete;

    int count() const { return _count; }
    bool raisedOnce() const { return _count == 1; }
    bool raised() const { return _count > 0; }
    void reset() { _count = 0; }

private:
    zt::Event& _event;
    int _count = 0;
};
