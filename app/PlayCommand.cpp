#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <sstream>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "app/Commands.h"
#include "app/CommandLine.h"
#include "core/StringKeys.h"
#include "economy/Bank.h"
#include "economy/Distribution.h"
#include "economy/ElectricityManagement.h"
#include "frontend/AudioDevice.h"
#include "frontend/FirstStep.h"
#include "frontend/FrameLoop.h"
#include "frontend/GameWindow.h"
#include "frontend/Offscreen.h"
#include "frontend/SdlClipboard.h"
#include "platform/Application.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/StopSignals.h"
#include "platform/Time.h"
#include "scene/Scenes.h"
#include "sim/Harness.h"
#include "sim/ScriptRunner.h"
#include "ui/AbbrevationUtility.h"
#include "ui/Settings.h"

namespace {

// A short look at the game where no window can be opened: long enough to see the first houses light.
constexpr double HeadlessSeconds = 20;
// A first game's guide greets the player after a moment; the greeting is tapped away, then the start
// pressed.
constexpr double GreetingAnsweredAfter = 2;
constexpr double StartPressedAfter = 4;
// The session looks for a stop signal this often (in game seconds).
constexpr double HeadlessChunk = 0.5;
constexpr const char* GuidePanel = "TutorialPanel";  // a tap on the guide's message ends it
constexpr const char* StartButton = "FirstStartButton";
constexpr const char* ScreenshotFile = "zentoria-screenshot.png";
// The most frames --frames asks for: a week at 60 frames a second, as long as any headless run plays.
constexpr std::int64_t MostFrames = static_cast<std::int64_t>(ScriptRunner::MostPlaySeconds) * 60;

struct PlayOptions {
    int fps = 0;  // the player's setting unless --fps is given
    std::int64_t frames = 0;
    CommandLine::Size size{540, 960};
    frontend::RendererChoice::Wish renderer = frontend::RendererChoice::Wish::Automatic;
    Harness::Options headless;
    std::string script;
};

// With --frames, the moment the first frame was shown, for timing the start-up from the launch
// (scripts/bench-startup): seconds since the epoch, on the clock the shell's EPOCHREALTIME reads.
void NoteFirstFrame(const PlayOptions& o, const frontend::GameWindow& window) {
    if (o.frames <= 0 || window.firstShown() <= 0) return;
    char line[64];
    std::snprintf(line, sizeof line, "First frame shown at %.6f\n", window.firstShown());
    std::cerr << line;
}

// A note of the start (where the game keeps its files, how it draws) that reaches the terminal, or the
// desktop session's journal, whatever the log's echo level.
void StartNote(const std::string& message) {
    const zt::LogType echo = zt::Log::EchoLevel();
    zt::Log::SetEchoLevel(zt::LogType::Log);
    zt::Log::Info(message);
    zt::Log::SetEchoLevel(echo);
}

// The headless session: 20 s of play, or exactly `frames` frames when --frames asks for them (a start-up
// timing gives the same count with or without a display). The greeting and the start button are pressed
// when the session lasts long enough to reach them.
void PlayHeadless(int w, int h, Harness::Options options, int fps, std::int64_t frames) {
    const auto file = std::filesystem::absolute(ScreenshotFile);
    CommandLine::CheckWritable("the screenshot", file);  // before anything is played
    options.screenWidth = w;
    options.screenHeight = h;
    if (fps > 0) options.frameSeconds = 1.f / static_cast<float>(fps);
    const double frameSeconds = options.frameSeconds;
    const std::int64_t sessionFrames = frames > 0 ? frames : static_cast<std::int64_t>(std::llround(HeadlessSeconds / frameSeconds));
    Harness game(options);
    StartNote("Data folder: " + game.dataDir().string() + (options.dataDir.empty() ? " (temporary, removed at the end)" : ""));
    const bool firstGame = zt::Preferences::GetInt(StringKeys::FIRST_GAME, 1) == 1;
    // Plays on to `seconds` into the session, never past its last frame; true when that moment was reached.
    // A stop signal cuts the session short; the game then leaves as at its end, saving.
    std::int64_t played = 0;
    auto playTo = [&](double seconds) {
        const std::int64_t until = std::min<std::int64_t>(sessionFrames, std::llround(seconds / frameSeconds));
        for (; played < until && !zt::StopSignals::Received(); ++played) game.frames(1);
        return played == until && until == std::llround(seconds / frameSeconds);
    };
    const bool greeted = playTo(GreetingAnsweredAfter);
    Commands::NoteUnreadSave(game);
    if (greeted) game.press(GuidePanel);
    const bool reachedStart = playTo(StartPressedAfter);
    const bool started = reachedStart && game.press(StartButton);
    playTo(static_cast<double>(sessionFrames) * frameSeconds);
    int lit = 0, houses = 0;
    for (Distribution* d : zt::Scene::Main().FindObjectsOfType<Distribution>(true)) {
        lit += d->OnCounts;
        houses += d->HouseCounts;
    }
    // The session ends as a closed window does, so a saved game is saved again.
    zt::Application::NotifyFocus(false);
    zt::Application::NotifyQuit();
    if (zt::StopSignals::Received()) {
        std::cout << "Stopped by a signal; the game is saved.\n";
        return;
    }
    std::ostringstream length;
    length << std::setprecision(3) << static_cast<double>(played) * frameSeconds;
    std::cout << "Played " << length.str() << " s ("
              << played << (played == 1 ? " frame" : " frames") << ") of " << (firstGame ? "a first game" : "the saved game")
              << " without a window";
    if (firstGame)
        std::cout << (started ? " (start button pressed)" : reachedStart ? " (no start button to press)" : " (too short to reach the start button)");
    std::cout << ":\n";
    if (Bank* bank = Bank::instance.get()) std::cout << "  money:       " << AbbrevationUtility::AbbreviateNumber(bank->CurrentTotal()) << "\n";
    if (auto* plant = ElectricityManagement::instance.get()) std::cout << "  plant level: " << plant->CurrentUpgradeLevel << "\n";
    std::cout << "  houses lit:  " << lit << " of " << houses << "\n";
    frontend::Offscreen screen(w, h);
    screen.Draw();
    if (!screen.SavePng(file)) throw std::runtime_error("cannot write the screenshot \"" + file.string() + "\"");
    std::cout << "Screenshot:  " << file.string() << "\n";
}

// A script played in the window in real time, as a player's hands would (a demonstration, or a
// recording of the game's sound); afterwards the game plays on until the window is closed. Like
// `simulate`, it plays in a fresh temporary folder unless a data folder was named.
void PlayScript(frontend::GameWindow& window, const PlayOptions& o, int w, int h, const std::vector<ScriptRunner::Step>& steps) {
    struct WindowClosed {};
    frontend::FrameLoop loop(window, {o.fps, o.frames});
    Harness::Options options = o.headless;
    // A script that moves the wall clock plays on the manual clock, which starts at the real now for a
    // named data folder.
    if (ScriptRunner::MovesWallClock(steps)) options.systemClock = false;
    options.screenWidth = w;
    options.screenHeight = h;
    options.echo = zt::LogType::Warning;
    options.frame = [&loop] {
        const double before = zt::Time::realtimeSinceStartup();
        if (!loop.Turn()) throw WindowClosed{};
        return zt::Time::realtimeSinceStartup() - before;
    };
    Harness game(options);
    StartNote("Data folder: " + game.dataDir().string() + (options.dataDir.empty() ? " (temporary, removed at the end)" : ""));
    try {
        ScriptRunner::Run(game, steps, std::cerr);
        while (loop.Turn()) {
        }
    } catch (const WindowClosed&) {
    } catch (const ScriptError& e) {
        throw CommandLine::UsageError(o.script + ": " + e.what());
    }
    zt::Application::NotifyFocus(false);
    zt::Application::NotifyQuit();
}

void Play(const PlayOptions& o) {
    const int w = o.size.width, h = o.size.height;
    const std::vector<ScriptRunner::Step> steps = Commands::ReadScript(o.script);
    if (frontend::GameWindow::DisplayAvailable()) {
        try {
            // A script plays in a folder of its own, which it names when it starts.
            if (o.script.empty()) StartNote("Data folder: " + zt::DataFolder::Path().string());
            // The window goes last of all: it is opened while the game takes its first step, so
            // whatever the game may reach is set up before (the clipboard, the scenes). The sound waits
            // until the first frame is shown, as nothing is heard before it.
            std::optional<frontend::GameWindow> window;
            std::optional<frontend::AudioDevice> audio;
            frontend::SdlClipboard clipboard;
            RegisterScenes();
            auto open = [&] { window.emplace(frontend::GameWindow::Options{w, h, true, o.renderer}); };
            // The sound card, the effects' synthesis and the player's volumes.
            auto hear = [&] {
                audio.emplace();
                Settings::ApplySound();
                window->OnAudible([&audio](bool audible) { audio->SetAudible(audible); });
            };
            if (!o.script.empty()) {
                open();
                StartNote(window->rendererNote());
                hear();
                PlayScript(*window, o, w, h, steps);
                NoteFirstFrame(o, *window);
                return;
            }
            zt::SceneManager::LoadSceneNow(0);
            frontend::FirstStep first(frontend::FrameLoop::FirstStepSeconds(o.fps));
            open();
            const float stepped = first.Taken();
            StartNote(window->rendererNote());
            window->AfterFirstFrame(hear);
            frontend::FrameLoop(*window, {o.fps, o.frames, stepped}).Run();
            NoteFirstFrame(o, *window);
            return;
        } catch (const frontend::GameWindow::NoDisplay& e) {
            std::cerr << "zentoria: " << e.what() << "; playing without a window instead\n";
        }
    } else {
        std::cout << "No display found; playing without a window.\n";
    }
    if (!o.script.empty())
        throw CommandLine::UsageError("play --script needs a display; zentoria simulate --script plays a script without one");
    PlayHeadless(w, h, o.headless, o.fps, o.frames);
}

const Commands::Registrar registrar([](CLI::App& app) {
    auto opts = std::make_shared<PlayOptions>();
    auto* cmd = app.add_subcommand("play", "Open the game's window (without a display: 20 s of headless play and a screenshot, "
                                                 "zentoria-screenshot.png in the current folder)");
    CommandLine::Add(*cmd, "--fps", [opts](const std::string& text) {
        if (text != "30" && text != "60") throw CommandLine::UsageError("--fps wants 30 or 60 (not \"" + text + "\")");
        opts->fps = text == "30" ? 30 : 60;
    }, "frames per second: 60 or 30 (default: the frame rate chosen in the settings, 60 at first)", "30|60");
    CommandLine::Add(*cmd, "--frames", [opts](const std::string& text) {
        opts->frames = CommandLine::ReadWhole("--frames", text, 1, MostFrames, "a whole number of frames from 1 to " + std::to_string(MostFrames) + " (a week at 60 frames a second)");
    }, "quit after this many frames, noting on standard error when the first was shown (start-up timing; without a display, the headless session plays this many instead of 20 s; at most " + std::to_string(MostFrames) + ", a week at 60 a second)", "N");
    CommandLine::Add(*cmd, "--size", [opts](const std::string& text) { opts->size = CommandLine::ReadSize("--size", text); },
                     "window size in points (default 540x960; each side at most " + std::to_string(CommandLine::MaxSide) + ")",
                     "WIDTHxHEIGHT");
    CommandLine::Add(*cmd, "--renderer", [opts](const std::string& text) {
        const auto wish = frontend::RendererChoice::Parse(text);
        if (!wish) throw CommandLine::UsageError("--renderer wants software, accelerated or auto (not \"" + text + "\")");
        opts->renderer = *wish;
    }, "how the window draws: auto (the default: the graphics card when there is a real one), software or accelerated",
       "auto|software|accelerated");
    cmd->add_option("--script", opts->script, "play a script of actions in the window in real time (see the README)")->type_name("FILE");
    cmd->callback([opts, &app] {
        zt::Log::SetEchoLevel(zt::LogType::Warning);  // the game's own notes stay out of the player's terminal
        // A logout, Ctrl+C or a closed terminal saves the game before it ends.
        zt::StopSignals::Watch();
        // The headless session plays in a temporary data folder unless the player named one.
        opts->headless = Commands::HeadlessOptions(app, false);
        Play(*opts);
        zt::StopSignals::EndByReceived();
    });
});

}  // namespace
