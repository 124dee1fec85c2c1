#ifdef ZENTORIA_WITH_FRONTEND
#include <benchmark/benchmark.h>

#include <sstream>

#include "boost/CarStation.h"
#include "economy/Distribution.h"
#include "frontend/Offscreen.h"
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

void DrawFrame(benchmark::State& state, Frame frame) {
    frontend::Offscreen screen(Width, Height);
    Harness game(PhoneScreen());
    if (frame == Frame::FirstStart) FirstStart(game);
    else LateGame(game);
    if (frame == Frame::LateGameEffects) EveryEffect(game);
    screen.Draw();  // the first frame paints the art; the benchmark measures the frames after it
    for (auto _ : state) {
        state.PauseTiming();
        if (frame == Frame::LateGameEffects) game.press("PowerHandleButton");
        game.frames(1);  // the rotors turn and the money counts between frames, as in play
        state.ResumeTiming();
        screen.Draw();
    }
}

// Drawing one frame of the window at 1080 x 1920 with SDL's software renderer.
void BM_FrameLateGame(benchmark::State& state) { DrawFrame(state, Frame::LateGame); }
void BM_FrameLateGameEveryEffect(benchmark::State& state) { DrawFrame(state, Frame::LateGameEffects); }
void BM_FrameFirstStart(benchmark::State& state) { DrawFrame(state, Frame::FirstStart); }
BENCHMARK(BM_FrameLateGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameLateGameEveryEffect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameFirstStart)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
