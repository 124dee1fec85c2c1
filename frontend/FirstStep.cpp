#include "frontend/FirstStep.h"

#include <locale.h>

#include <system_error>
#include <utility>

#include "platform/Engine.h"

namespace frontend {

FirstStep::FirstStep(float seconds) : _seconds(seconds) {
    try {
        _helper = std::thread([this] {
            // SDL sets the process's locale to the user's while it opens the keyboard's input method,
            // and back to C after; the step keeps to C throughout, as it would after the window opened.
            const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
            if (c) uselocale(c);
            Take();
            if (c) {
                uselocale(LC_GLOBAL_LOCALE);
                freelocale(c);
            }
        });
    } catch (const std::system_error&) {  // no thread to spare: the window opens after the step
        Take();
    }
}

FirstStep::~FirstStep() {
    if (_helper.joinable()) _helper.join();
}

void FirstStep::Take() {
    try {
        zt::Engine::Step(_seconds);
    } catch (...) {
        _failure = std::current_exception();
    }
}

float FirstStep::Taken() {
    if (_helper.joinable()) _helper.join();
    if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
    return _seconds;
}

}  // namespace frontend
