#ifdef ZENTORIA_WITH_FRONTEND
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "boost/CarStation.h"
#include "economy/Distribution.h"
#include "frontend/Offscreen.h"
#include "frontend/SceneDrawer.h"
#include "frontend/SdlRenderer.h"
#include "platform/Scene.h"
#include "ui/UIUpgrade.h"
#include "sim/DebugActions.h"
#include "sim/Harness.h"
#include "sim/ScriptRunner.h"

namespace {

constexpr int Width = 1080, Height = 1920;

Harness::Options PhoneScreen() {
    Harness::Options o;
    o.screenWidth = Width;
    o.screenHeight = Height;
    return o;
}

// A late game, reached through the game's own buttons as a returning player: the plant upgraded region
// after region, every region bought; then any house still dark is lit through its region.
constexpr const char* LateGameScript = R"(
wait 3
press FirstStartButton
skip-tutorials
wait 2
pref int FirstGame 0
focus lost
restart
wait 6
press CloseAwayScreen
money 1e15
press UpgradeBtn
press ProductionTabButton
repeat 40 press PowerPlantUpgradeBtn
press DistributionTabButton
press Region02UnlockBTN
press ProductionTabButton
repeat 40 press PowerPlantUpgradeBtn
press DistributionTabButton
press Region03UnlockBTN
press ProductionTabButton
repeat 40 press PowerPlantUpgradeBtn
press DistributionTabButton
press Region04UnlockBTN
press ProductionTabButton
repeat 40 press PowerPlantUpgradeBtn
press UpgradeBtn
)";

void LateGame(Harness& game) {
    std::istringstream script(LateGameScript);
    std::ostringstream notes;  // presses on the plant's button once a region is full are expected
    ScriptRunner::Run(game, ScriptRunner::Parse(script), notes);
    for (Distribution* d : zt::Scene::Main().FindObjectsOfType<Distribution>(true))
        while (d->OnCounts < d->HouseCounts) d->LightUpNewHouse();
    game.advance(3);
}

// The first screen of a first game, past the greeting: the plant and the first region's dark houses.
void FirstStart(Harness& game) {
    game.advance(5);
}

enum class Frame { FirstStart, LateGame, LateGameEffects };

// Every effect at once: region 2 burning, the car stations bought, and the handle tapped every frame of
// region 1, so the boost, its wind and the boosted cables run beside the fire.
void EveryEffect(Harness& game) {
    DebugActions::SetFire(2);
    for (int r = 1; r <= 4; ++r)
        if (CarStation* s = UIUpgrade::instance->CarStationOf(r)) s->Upgrade();
    game.press("SwitchBTN_Region01");
    game.advance(2);
}

// A frame of the game, set up and drawn once so that its art is painted; `Next` plays a frame of the
// game and `Draw` draws it.
struct GameFrame {
    frontend::Offscreen screen{Width, Height};
    Harness game{PhoneScreen()};
    Frame frame;

    // `layer`: whether what stays put is drawn once into the kept layer, as the game does.
    GameFrame(Frame f, bool layer) : frame(f) {
        screen.drawer().staticLayer = layer;
        if (frame == Frame::FirstStart) FirstStart(game);
        else LateGame(game);
        if (frame == Frame::LateGameEffects) EveryEffect(game);
        // The first frame paints the art, and the world's pictures that stay put go into the kept
        // layer after a while: the benchmarks measure the frames of a game played for a moment.
        for (int i = 0; i < 2 * frontend::SceneDrawer::StillFrames; ++i) {
            Next();
            screen.Draw();
        }
    }
    void Next() {
        if (frame == Frame::LateGameEffects) game.press("PowerHandleButton");
        game.frames(1);  // the rotors turn and the money counts between frames, as in play
    }
    void Draw() { screen.Draw(); }
    // The pixels of the frame's picture: what drawing it whole writes, with or without the layer.
    const frontend::SdlRenderer::PixelCounts& Counts() { return screen.renderer().LastPictureCounts(); }
};

void DrawFrame(benchmark::State& state, Frame frame, bool layer = true) {
    GameFrame f(frame, layer);
    for (auto _ : state) {
        state.PauseTiming();
        f.Next();
        state.ResumeTiming();
        f.Draw();
    }
}

// The floor a frame is measured against: what a bare SDL program takes to draw the same pixels with
// SDL's software renderer into a picture of the same size: a fill of the whole picture, then copies of
// an opaque texture and blends of a translucent one (alpha of every value), in whole rows, as many
// pixels of each as the frame wrote.
class BlitFloor {
public:
    BlitFloor(int w, int h) : _w(w), _h(h) {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        _sdl = _surface ? SDL_CreateSoftwareRenderer(_surface) : nullptr;
        if (!_sdl) throw std::runtime_error(std::string("cannot make the floor's renderer: ") + SDL_GetError());
        std::vector<std::uint32_t> opaque(static_cast<std::size_t>(w) * h), translucent(opaque.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::uint32_t a = static_cast<std::uint32_t>(x * 7 + y * 13) & 0xff, c = static_cast<std::uint32_t>(x * 3 + y) & 0xff;
                opaque[static_cast<std::size_t>(y) * w + x] = 0xff000000u | c << 16 | (255 - c) << 8 | (c ^ 0x5a);
                translucent[static_cast<std::size_t>(y) * w + x] = a << 24 | (255 - c) << 16 | c << 8 | (c ^ 0xa5);
            }
        _opaque = Texture(opaque, SDL_BLENDMODE_NONE);
        _translucent = Texture(translucent, SDL_BLENDMODE_BLEND);
    }
    ~BlitFloor() {
        SDL_DestroyTexture(_opaque);
        SDL_DestroyTexture(_translucent);
        SDL_DestroyRenderer(_sdl);
        SDL_FreeSurface(_surface);
    }
    BlitFloor(const BlitFloor&) = delete;
    BlitFloor& operator=(const BlitFloor&) = delete;

    void Draw(const frontend::SdlRenderer::PixelCounts& counts) {
        SDL_SetRenderDrawBlendMode(_sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_sdl, 40, 60, 90, 255);
        SDL_RenderClear(_sdl);
        Copy(_opaque, counts.opaque);
        Copy(_translucent, counts.blended);
        SDL_RenderPresent(_sdl);
    }

private:
    SDL_Texture* Texture(const std::vector<std::uint32_t>& pixels, SDL_BlendMode mode) {
        SDL_Texture* t = SDL_CreateTexture(_sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, _w, _h);
        if (!t) throw std::runtime_error(std::string("cannot make the floor's texture: ") + SDL_GetError());
        SDL_UpdateTexture(t, nullptr, pixels.data(), _w * 4);
        SDL_SetTextureBlendMode(t, mode);
        return t;
    }
    // Copies `pixels` pixels of the texture: whole screens, then whole rows, then the rest of a row.
    void Copy(SDL_Texture* t, std::int64_t pixels) {
        const std::int64_t screen = static_cast<std::int64_t>(_w) * _h;
        for (; pixels >= screen; pixels -= screen) SDL_RenderCopy(_sdl, t, nullptr, nullptr);
        const int rows = static_cast<int>(pixels / _w), rest = static_cast<int>(pixels % _w);
        if (rows > 0) {
            SDL_Rect r{0, 0, _w, rows};
            SDL_RenderCopy(_sdl, t, &r, &r);
        }
        if (rest > 0) {
            SDL_Rect r{0, rows, rest, 1};
            SDL_RenderCopy(_sdl, t, &r, &r);
        }
    }

    int _w, _h;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _sdl = nullptr;
    SDL_Texture* _opaque = nullptr;
    SDL_Texture* _translucent = nullptr;
};

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A frame beside its floor, in turns within one loop, so both see the same machine: every frame is
// followed by the floor of that frame's own picture (the pixels that drawing it whole writes, whether
// or not it was drawn over the kept layer). The counters give the processor time of each per frame
// and their ratio, the figure to read.
void FrameToFloor(benchmark::State& state, Frame frame, bool layer) {
    GameFrame f(frame, layer);
    BlitFloor floor(Width, Height);
    double frameSeconds = 0, floorSeconds = 0;
    frontend::SdlRenderer::PixelCounts last;
    double written = 0;  // pixels blended in by the frames themselves
    for (auto _ : state) {
        state.PauseTiming();
        f.Next();
        state.ResumeTiming();
        const double t0 = ThreadSeconds();
        f.Draw();
        const double t1 = ThreadSeconds();
        floor.Draw(f.Counts());
        const double t2 = ThreadSeconds();
        frameSeconds += t1 - t0;
        floorSeconds += t2 - t1;
        last = f.Counts();
        written += f.screen.renderer().LastFrameCounts().blended;
    }
    const double n = static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    state.counters["frame_ms"] = frameSeconds / n * 1e3;
    state.counters["floor_ms"] = floorSeconds / n * 1e3;
    state.counters["ratio"] = floorSeconds > 0 ? frameSeconds / floorSeconds : 0;
    state.counters["opaque_px"] = static_cast<double>(last.opaque);
    state.counters["blended_px"] = static_cast<double>(last.blended);
    state.counters["blended_written_px"] = written / n;
}

// Drawing one frame of the window at 1080 x 1920 with SDL's software renderer.
void BM_FrameLateGame(benchmark::State& state) { DrawFrame(state, Frame::LateGame); }
void BM_FrameLateGameEveryEffect(benchmark::State& state) { DrawFrame(state, Frame::LateGameEffects); }
void BM_FrameFirstStart(benchmark::State& state) { DrawFrame(state, Frame::FirstStart); }
// Every picture drawn every frame, without the kept layer.
void BM_FrameLateGameEveryEffectWhole(benchmark::State& state) { DrawFrame(state, Frame::LateGameEffects, false); }
BENCHMARK(BM_FrameLateGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameLateGameEveryEffect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameFirstStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameLateGameEveryEffectWhole)->Unit(benchmark::kMillisecond);
// The same frames against their floors (the time shown is of a frame and its floor together).
void BM_FrameToFloorLateGame(benchmark::State& state) { FrameToFloor(state, Frame::LateGame, true); }
void BM_FrameToFloorLateGameEveryEffect(benchmark::State& state) { FrameToFloor(state, Frame::LateGameEffects, true); }
void BM_FrameToFloorLateGameEveryEffectWhole(benchmark::State& state) { FrameToFloor(state, Frame::LateGameEffects, false); }
BENCHMARK(BM_FrameToFloorLateGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameToFloorLateGameEveryEffect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameToFloorLateGameEveryEffectWhole)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
