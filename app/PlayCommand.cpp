#include <filesystem>
#include <iostream>

#include "app/Commands.h"
#include "app/HeadlessSession.h"
#include "frontend/FrameLoop.h"
#include "frontend/GameWindow.h"
#include "frontend/Offscreen.h"
#include "platform/Scene.h"
#include "scene/Scenes.h"

namespace {

// A short look at the game where no window can be opened: long enough to see the first houses light.
constexpr double HeadlessSeconds = 20;
// The greeting of a first game comes up after a moment; the start button is pressed after it.
constexpr double StartPressedAfter = 2;
constexpr const char* StartButton = "FirstStartButton";
constexpr const char* ScreenshotFile = "zentoria-screenshot.png";

struct PlayOptions {
    int fps = 60;
    std::int64_t frames = 0;
    std::string size = "540x960";
};

void PlayHeadless(int w, int h) {
    HeadlessSession session({w, h});
    session.Play(StartPressedAfter);
    const bool started = session.Press(StartButton);
    session.Play(HeadlessSeconds - StartPressedAfter);
    std::cout << "Played " << HeadlessSeconds << " s of the game without a window"
              << (started ? ", with the first-run start pressed" : "") << ".\n";
    frontend::Offscreen screen(w, h);
    screen.Draw();
    const auto file = std::filesystem::absolute(ScreenshotFile);
    if (!screen.SavePng(file)) throw CLI::RuntimeError(1);
    std::cout << "Screenshot: " << file.string() << "\n";
}

void Play(const PlayOptions& o) {
    int w = 0, h = 0;
    if (!ParseSize(o.size, w, h)) {
        std::cerr << "--size wants WIDTHxHEIGHT in window points, such as 540x960\n";
        throw CLI::RuntimeError(2);
    }
    if (frontend::GameWindow::DisplayAvailable()) {
        try {
            frontend::GameWindow window({w, h, true});
            RegisterScenes();
            zt::SceneManager::LoadSceneNow(0);
            frontend::FrameLoop(window, {o.fps, o.frames}).Run();
            return;
        } catch (const frontend::GameWindow::NoDisplay& e) {
            std::cerr << e.what() << "; playing without a window instead\n";
        }
    } else {
        std::cout << "No display found; playing without a window.\n";
    }
    PlayHeadless(w, h);
}

const Commands::Registrar registrar([](CLI::App& app) {
    auto opts = std::make_shared<PlayOptions>();
    auto* cmd = app.add_subcommand("play", "Open the game's window (without a display: a short headless session and a screenshot)");
    cmd->add_option("--fps", opts->fps, "frames per second: 60, or 30 to save battery")->check(CLI::IsMember({30, 60}))->capture_default_str();
    cmd->add_option("--frames", opts->frames, "quit after this many frames (start-up timing)")->check(CLI::PositiveNumber);
    cmd->add_option("--size", opts->size, "window size in points, WIDTHxHEIGHT")->capture_default_str();
    cmd->callback([opts] { Play(*opts); });
});

}  // namespace
