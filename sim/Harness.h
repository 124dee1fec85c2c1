#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Scene.h"

namespace zt {
class Button;
}

// Runs the real game scene without a window: fixed frame steps, a manual wall clock (or the machine's), its
// own data folder, and the player's hands (pressing buttons by name, tapping the world), for tests and
// simulations.
class Harness {
public:
    struct Options {
        std::string scene = "GameScene";
        float frameSeconds = 1.f / 30.f;
        int screenWidth = 1080, screenHeight = 1920;
        std::uint32_t seed = 1;
        // The data folder; empty makes a fresh temporary one, removed again with the harness.
        std::filesystem::path dataDir;
        // The fresh temporary folder is kept in memory (no dataDir): the saves, preferences and logs
        // run all their code but nothing reaches the disk. For a headless command's throwaway run,
        // whose files nobody reads; tests that look at the files leave it off.
        bool inMemory = false;
        // The manual wall clock at the start: 15 January 2026, 12:00 UTC.
        std::int64_t startUtcTicks = 639'040'320'000'000'000;
        // The machine's wall clock instead of the manual one: for a run on a player's own data folder,
        // where the offline time credited at the start and the shutdown time saved at the end must be
        // true. passWallTime cannot move it.
        bool systemClock = false;
        // Log kinds at or above this reach standard error.
        zt::LogType echo = zt::LogType::Error;
        // Plays one frame and gives the seconds it played; empty for a fixed step of frameSeconds. The
        // window plays a script in real time through it.
        std::function<double()> frame;
    };

    // Options for a harness that loads no scene: the test loads one itself (`load`) once the data folder
    // holds what it needs.
    static Options WithoutScene() {
        Options o;
        o.scene.clear();
        return o;
    }

    Harness() : Harness(Options{}) {}
    explicit Harness(Options options);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Plays `seconds` of real time in fixed frames (the last one shorter when needed). Once a stop signal
    // has come (Ctrl+C on a command that watches them), neither plays any more frames, so that a long
    // run ends soon and cleanly.
    void advance(double seconds);
    void frames(int count = 1);
    // Plays frames until `done` holds or `maxSeconds` have passed; returns whether it held.
    template <class Pred>
    bool advanceUntil(Pred done, double maxSeconds) {
        for (double t = 0; t < maxSeconds; t += _options.frameSeconds) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }

    // Loads a scene now, as at a start of the game (the first frame has not run yet).
    void load(const std::string& scene);
    // Plays a quit and a new start: every object and all time are gone, the preferences are read again
    // from the same data folder, and the scene is loaded anew; the wall clock keeps running.
    void restart();
    // Moves the manual wall clock, as if the game had been closed for that long; throws std::logic_error
    // on the machine's clock.
    void passWallTime(double seconds);

    // A click on the shown button of that name, if it is interactable (true when it ran).
    bool press(std::string_view name);
    // A tap at the centre of a user-interface element through the pointer, so blockers in front catch it.
    bool tapUi(std::string_view name);
    // A tap at a world object (its collider, else its position) through the main camera.
    bool tap(std::string_view worldObject);
    void tapScreen(zt::Vec2 screenPoint);

    zt::GameObject* find(std::string_view name) const;  // hidden ones included
    bool shown(std::string_view name) const;
    zt::Button* button(std::string_view name) const;
    // The text of the object's Text component (or its first Text child) as a drawn frame shows it; empty
    // when none.
    std::string text(std::string_view name) const;
    template <class T>
    T* get() const {
        return zt::Scene::Main().FindObjectOfType<T>(true);
    }

    const std::filesystem::path& dataDir() const { return _dataDir; }
    const Options& options() const { return _options; }
    // Messages logged at `least` or above since the harness started.
    std::vector<std::string> logs(zt::LogType least = zt::LogType::Warning) const;
    void clearLogs() { _logs.clear(); }

private:
    void OnLog(const std::string& message, const std::string& stack, zt::LogType type);
    void AimAtWhatIsShown();
    // One frame of `seconds` (or whatever the options' frame plays); the seconds it played.
    double Step(float seconds);

    Options _options;
    std::filesystem::path _dataDir;
    bool _ownsDataDir = false;
    bool _inMemory = false;
    bool _previousDiskSync = true;
    bool _startPending = false;  // the app has not yet been told that it is in the foreground
    zt::LogType _previousEcho;
    std::vector<std::pair<zt::LogType, std::string>> _logs;
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    mutable std::unordered_map<std::string, zt::GameObject*, NameHash, std::equal_to<>> _found;  // by find
    mutable std::uint64_t _foundAt = ~std::uint64_t{0};
    mutable std::uint64_t _renamingsAt = 0;
};
