#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "frontend/FrameLoop.h"
#include "frontend/InputMapper.h"
#include "frontend/RendererChoice.h"

struct SDL_Window;
struct SDL_Renderer;

namespace frontend {

class SdlRenderer;

// The game's window: portrait by default, resizable, sharp on high-density screens, F11 for full
// screen. It keeps the engine's screen size and the input mapping in step with its drawable size and
// passes focus and visibility changes on to the game.
class GameWindow : public FrameHost {
public:
    struct Options {
        int width = 540, height = 960;  // in window points
        bool vsync = true;
        RendererChoice::Wish renderer = RendererChoice::Wish::Automatic;
    };
    // Thrown when no window can be opened (no display, or the video driver fails).
    struct NoDisplay : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    explicit GameWindow(Options options);
    ~GameWindow() override;
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    bool Poll() override;
    bool Visible() const override { return !_hidden; }
    Renderer& renderer() override;
    void Present() override;
    double Now() const override;
    void WaitUntil(double seconds) override;
    bool Focused() const override { return _focused; }
    double LastInput() const override { return _lastInput; }
    double VsyncInterval() const override { return _vsyncInterval; }

    // Which renderer draws and why, for the log: "Drawing with the software renderer: ...".
    const std::string& rendererNote() const { return _rendererNote; }
    // When the first frame was presented, on the wall clock in seconds since the epoch (0 before it):
    // the end of the start-up, for its timing.
    double firstShown() const { return _firstShown; }

    // Told whether the game may be heard: only while the window is shown and has the focus.
    void OnAudible(std::function<void(bool)> listener);
    // Done once, right after the first frame was presented: what the start leaves until the game can
    // be seen (opening the sound).
    void AfterFirstFrame(std::function<void()> task) { _afterFirstFrame = std::move(task); }

    // Whether a display is there to open a window on at all.
    static bool DisplayAvailable();

private:
    void OpenWindow(int width, int height);
    void SyncSizes();
    void TellAudible();
    void WarmPicture();
    void WarmedPicture();

    SDL_Window* _window = nullptr;
    SDL_Renderer* _sdl = nullptr;
    std::unique_ptr<SdlRenderer> _renderer;
    InputMapper _input;
    bool _hidden = false;
    bool _focused = true;
    std::function<void(bool)> _onAudible;
    std::function<void()> _afterFirstFrame;
    float _density = 0;
    double _lastInput = Now();
    double _vsyncInterval = 0;
    double _firstShown = 0;
    std::string _rendererNote;
    std::vector<std::thread> _warming;
};

}  // namespace frontend
