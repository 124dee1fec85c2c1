/*
 * Sets the game up in a fresh temporary data folder with a manual clock, steps it by hand and
 * takes it all down again. The data folder, clock, screen and scene are shared by the whole
 * process, so two sessions must not overlap.
 */
#include "app/HeadlessSession.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "scene/Scenes.h"

HeadlessSession::HeadlessSession(Options options) : _options(options) {
    std::string pattern = (std::filesystem::temp_directory_path() / "zentoria-headless-XXXXXX").string();
    // mkdtemp makes the folder and writes its real name over the X's in the pattern.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder");
    _dataDir = pattern;
    // The folder is switched before the preferences are reloaded and the scene is built, so that
    // both start from the temporary folder.
    zt::DataFolder::Override(_dataDir);
    zt::Preferences::Reload();
    zt::Clock::UseManual(zt::Clock::UtcTicks());
    zt::Screen::Set(_options.width, _options.height);
    RegisterScenes();
    zt::SceneManager::LoadSceneNow(0);
    zt::Engine::Step(_options.frameSeconds);
    zt::Application::NotifyPause(false);
}

HeadlessSession::~HeadlessSession() {
    // Quit is announced while the temporary folder is still in use, so anything saved on quitting
    // lands there and not in the player's folder.
    zt::Application::NotifyQuit();
    zt::Engine::Reset();
    zt::Clock::UseSystem();
    zt::DataFolder::Override({});
    std::error_code ec;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(_dataDir, ec);
}

void HeadlessSession::Play(double seconds) {
    // With 1/30 s frames, 0.05 s gives one full step and one of about 0.0167 s; the small limit
    // keeps a rounding remainder from adding another. The frame length must be above zero for the
    // loop to end.
    while (seconds > 1e-9) {
        double dt = seconds < _options.frameSeconds ? seconds : _options.frameSeconds;
        zt::Engine::Step(static_cast<float>(dt));
        seconds -= dt;
    }
}

bool HeadlessSession::Press(std::string_view name) {
    zt::GameObject* g = zt::Scene::Main().Find(name);
    zt::Button* b = g ? g->GetComponent<zt::Button>() : nullptr;
    return b && b->Click();
}

bool ParseSize(const std::string& text, int& width, int& height) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    char* end = nullptr;
    long w = std::strtol(text.c_str(), &end, 10);
    if (end != text.c_str() + x) return false;
    long h = std::strtol(text.c_str() + x + 1, &end, 10);
    // An empty side reads as 0, so "x960" and "540x" are refused here, and the outputs stay
    // unchanged on every failure.
    if (*end != '\0' || w <= 0 || h <= 0 || w > 8192 || h > 8192) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}
