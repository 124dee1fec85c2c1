#include "sim/Harness.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "tutorials/TutorialFlow.h"
#include "platform/Application.h"
#include "platform/BoxCollider.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/MemoryFolder.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/StopSignals.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "platform/Time.h"
#include "scene/Scenes.h"

Harness::Harness(Options options) : _options(std::move(options)), _previousEcho(zt::Log::EchoLevel()) {
    zt::Log::SetEchoLevel(_options.echo);
    zt::Log::messageReceived.Add(this, [this](const std::string& m, const std::string& s, zt::LogType t) { OnLog(m, s, t); });
    _dataDir = _options.dataDir;
    if (_dataDir.empty() && _options.inMemory) {
        // Never made on the disk: a name no other run shares, for the messages that name files.
        _dataDir = std::filesystem::temp_directory_path() / ("zentoria-in-memory-" + std::to_string(::getpid()));
        zt::MemoryFolder::Open(_dataDir);
        _ownsDataDir = _inMemory = true;
    } else if (_dataDir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "zentoria-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder");
        _dataDir = pattern;
        _ownsDataDir = true;
    }
    // A throwaway folder is no player's game: its saves need not wait for the disk. A folder that was
    // named may be the player's own, so its saves stay durable.
    _previousDiskSync = zt::TextFile::diskSync();
    zt::TextFile::SetDiskSync(!_ownsDataDir);
    zt::DataFolder::Override(_dataDir);
    zt::Preferences::Reload();
    zt::Engine::Reset();
    TutorialFlow::SkipTutorials = false;
    if (_options.systemClock)
        zt::Clock::UseSystem();
    else
        zt::Clock::UseManual(_options.startUtcTicks);
    zt::Screen::Set(_options.screenWidth, _options.screenHeight);
    zt::Random::Seed(_options.seed);
    RegisterScenes();
    if (!_options.scene.empty()) load(_options.scene);
}

Harness::~Harness() {
    zt::Engine::Reset();
    zt::Log::messageReceived.Remove(this);
    zt::Log::SetEchoLevel(_previousEcho);
    zt::Clock::UseSystem();
    zt::DataFolder::Override({});
    zt::TextFile::SetDiskSync(_previousDiskSync);
    if (_inMemory) {
        zt::MemoryFolder::Close();
    } else if (_ownsDataDir) {
        std::error_code ec;
        std::filesystem::remove_all(_dataDir, ec);
    }
    zt::Preferences::Reload();
}

void Harness::OnLog(const std::string& message, const std::string&, zt::LogType type) { _logs.emplace_back(type, message); }

std::vector<std::string> Harness::logs(zt::LogType least) const {
    std::vector<std::string> out;
    for (auto& [type, message] : _logs)
        if (static_cast<int>(type) >= static_cast<int>(least)) out.push_back(message);
    return out;
}

void Harness::advance(double seconds) {
    const double step = _options.frameSeconds;
    while (seconds > 1e-9 && !zt::StopSignals::Received()) {
        double dt = seconds < step ? seconds : step;
        const double played = Step(static_cast<float>(dt));
        seconds -= _options.frame ? played : dt;
    }
}

void Harness::frames(int count) {
    for (int i = 0; i < count && !zt::StopSignals::Received(); ++i) Step(_options.frameSeconds);
}

double Harness::Step(float seconds) {
    double played = seconds;
    if (_options.frame)
        played = _options.frame();
    else
        zt::Engine::Step(seconds);
    // As the window does: after the first frame of a start the app is in the foreground.
    if (_startPending) zt::Application::NotifyPause(false);
    _startPending = false;
    return played;
}

void Harness::load(const std::string& scene) {
    zt::SceneManager::LoadSceneNow(scene);
    _startPending = true;
}

void Harness::restart() {
    zt::Application::NotifyQuit();
    zt::Engine::Reset();
    zt::Preferences::Reload();
    zt::Random::Seed(_options.seed);
    if (!_options.scene.empty()) load(_options.scene);
}

void Harness::passWallTime(double seconds) {
    if (_options.systemClock) throw std::logic_error("the machine's wall clock cannot be moved");
    zt::Clock::AdvanceManual(seconds);
}

// Scripts and the autoplayer look the same few names up again and again, each time through every object
// of the scene: what was found is kept until an object is created or freed. A kept object that has
// been destroyed or renamed since is looked for afresh; another object renamed to a kept name meanwhile
// is not noticed (the scene's objects keep the names they are built with).
zt::GameObject* Harness::find(std::string_view name) const {
    const zt::Scene& scene = zt::Scene::Main();
    // An object made or freed, or a name given, may change which object answers to a name.
    if (_foundAt != scene.objectsVersion() || _renamingsAt != zt::ObjectName::Renamings()) {
        _found.clear();
        _foundAt = scene.objectsVersion();
        _renamingsAt = zt::ObjectName::Renamings();
    }
    if (auto it = _found.find(name); it != _found.end() && it->second->IsAlive() && it->second->name == name)
        return it->second;
    zt::GameObject* g = scene.FindIncludingHidden(name);
    if (g) _found.insert_or_assign(std::string(name), g);
    return g;
}

bool Harness::shown(std::string_view name) const {
    auto* g = find(name);
    return g && g->activeInHierarchy();
}

zt::Button* Harness::button(std::string_view name) const {
    auto* g = find(name);
    return g ? g->GetComponent<zt::Button>() : nullptr;
}

bool Harness::press(std::string_view name) {
    zt::Button* b = button(name);
    return b && b->Click();
}

// What the player reads: some texts are looks, written for a drawn frame.
std::string Harness::text(std::string_view name) const {
    zt::Scene::Main().PrepareToDraw();
    auto* g = find(name);
    if (!g) return {};
    auto* t = g->GetComponent<zt::Text>();
    if (!t) t = g->GetComponentInChildren<zt::Text>(true);
    return t ? t->text : std::string();
}

// A finger taps what it sees: the looks worked out for a drawn frame (the billboards over the world) are
// worked out before a tap is aimed, as the window draws a frame before the player can tap it.
void Harness::AimAtWhatIsShown() { zt::Scene::Main().PrepareToDraw(); }

void Harness::tapScreen(zt::Vec2 p) {
    AimAtWhatIsShown();
    zt::Input::SetMousePosition(p);
    zt::Input::SetMouseButton(0, true);
    frames(1);
    AimAtWhatIsShown();
    zt::Input::SetMouseButton(0, false);
    frames(1);
}

bool Harness::tapUi(std::string_view name) {
    auto* g = find(name);
    if (!g || !g->activeInHierarchy()) return false;
    AimAtWhatIsShown();
    auto* rt = g->GetComponent<zt::RectTransform>();
    if (!rt) return false;
    tapScreen(rt->ScreenRect().Center());
    return true;
}

bool Harness::tap(std::string_view worldObject) {
    auto* g = find(worldObject);
    zt::Camera* cam = zt::Camera::main();
    if (!g || !g->activeInHierarchy() || !cam) return false;
    zt::Vec3 at = g->transform().position();
    if (auto* c = g->GetComponent<zt::BoxCollider>()) {
        zt::Vec2 centre = c->WorldRect().Center();
        at = {centre.x, centre.y, at.z};
    }
    zt::Vec3 screen = cam->WorldToScreenPoint(at);
    tapScreen({screen.x, screen.y});
    return true;
}
