/*
 * Runs one frame in a fixed order, and clears the state that outlasts a frame. The clocks move
 * first, so that pointer handling and the scene already see the new time.
 */
#include "platform/Engine.h"

#include "platform/AnalyticsService.h"
#include "platform/Application.h"
#include "platform/EventSystem.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/SocialService.h"
#include "platform/Time.h"

namespace zt {

void Engine::Step(float realSeconds) {
    Time::BeginFrame(realSeconds);
    if (Clock::IsManual()) Clock::AdvanceManual(realSeconds);
    if (EventSystem* es = EventSystem::current.get()) es->Process();
    Scene::Main().Tick();
    SceneManager::ProcessPendingLoad();
    // Comes last, after the pointer handling and the scene's tick have had this frame's input.
    Input::EndFrame();
}

void Engine::Reset() {
    SceneManager::ForgetPendingLoad();
    Scene::Main().Clear(true);
    Time::Reset();
    Input::Reset();
    Application::Reset();
    AnalyticsService::Current().NewLaunch();
    SocialService::Current().NewLaunch();
}

}  // namespace zt
