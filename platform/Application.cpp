/*
 * Passes focus, pause and quit notices to the main scene, dropping a focus notice that changes
 * nothing.
 */
#include "platform/Application.h"

#include "platform/Scene.h"

namespace zt {

void Application::NotifyFocus(bool hasFocus) {
    if (_focused == hasFocus) return;
    _focused = hasFocus;
    Scene::Main().BroadcastFocus(hasFocus);
}

void Application::NotifyPause(bool paused) { Scene::Main().BroadcastPause(paused); }

void Application::NotifyQuit() { Scene::Main().BroadcastQuit(); }

}  // namespace zt
