#ifdef ZENTORIA_WITH_FRONTEND
#include <benchmark/benchmark.h>

#include "economy/Distribution.h"
#include "economy/ElectricityManagement.h"
#include "frontend/Offscreen.h"
#include "platform/Scene.h"
#include "sim/DebugActions.h"
#include "sim/Harness.h"

namespace {

constexpr int Width = 1080, Height = 1920;

Harness::Options PhoneScreen() {
    Harness::Options o;
    o.screenWidth = Width;
    o.screenHeight = Height;
    return o;
}

// A late game: the plant upgraded through its own operation as far as the regions allow, then every
// house of every region lit.
void LateGame(Harness& game) {
    game.advance(2);
    game.press("StartButton");
    for (int i = 0; i < 100; ++i) {
        DebugActions::SetMoney(1e15);
        if (auto* plant = ElectricityManagement::instance.get()) plant->Upgrade();
        game.frames(1);
    }
    for (Distribution* d : zt::Scene::Main().FindObjectsOfType<Distribution>(true))
        while (d->OnCounts < d->HouseCounts) d->LightUpNewHouse();
    game.advance(2);
}

void DrawFrame(benchmark::State& state, bool late) {
    frontend::Offscreen screen(Width, Height);
    Harness game(PhoneScreen());
    if (late) LateGame(game);
    else game.advance(3);
    screen.Draw();  // the first frame paints the art; the benchmark measures the frames after it
    for (auto _ : state) {
        state.PauseTiming();
        game.frames(1);  // the rotors turn and the money counts between frames, as in play
        state.ResumeTiming();
        screen.Draw();
    }
}

// Drawing one frame of the window at 1080 x 1920 with SDL's software renderer.
void BM_FrameLateGame(benchmark::State& state) { DrawFrame(state, true); }
void BM_FrameFirstStart(benchmark::State& state) { DrawFrame(state, false); }
BENCHMARK(BM_FrameLateGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameFirstStart)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
