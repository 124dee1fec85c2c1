#pragma once
#include <exception>

namespace zt {

class Component;

// The engine's one answer to an exception thrown by game code it calls (a lifecycle method, an event
// subscriber, a click handler, a delayed call, a routine): it is logged with where it happened, and the
// engine goes on with the next callback, the rest of the frame and the save.
class Dispatch {
public:
    // Calls `fn`; false when it threw. `where` names the entry point ("Update", "a delayed call"), and
    // `owner`, when given, the component it was called on.
    template <class F>
    static bool Guarded(const char* where, const Component* owner, F&& fn) noexcept {
        try {
            fn();
            return true;
        } catch (...) {
            Report(where, owner, std::current_exception());
            return false;
        }
    }

    // Logs an exception caught elsewhere (a routine keeps the one that ended it).
    static void Report(const char* where, const Component* owner, std::exception_ptr error) noexcept;
};

}  // namespace zt
