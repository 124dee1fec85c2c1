#include "core/AutoSave.h"

#include "core/SaveSystem.h"
#include "core/StringKeys.h"
#include "platform/Application.h"
#include "platform/Preferences.h"

bool AutoSave::Saving() { return zt::Preferences::GetInt(StringKeys::FIRST_GAME) != 1; }

void AutoSave::Start() { StartCoroutine(SaveEveryInterval()); }

zt::Routine AutoSave::SaveEveryInterval() {
    for (;;) {
        co_await zt::WaitForSecondsRealtime{IntervalSeconds};
        if (Saving()) SaveSystem::SaveOnShutDown();
    }
}

// A quit after a focus loss has been saved by the focus loss already.
void AutoSave::OnApplicationQuit() {
    if (Saving() && zt::Application::isFocused()) SaveSystem::SaveOnShutDown();
}
