#include <benchmark/benchmark.h>

#include "core/SaveSystem.h"
#include "core/StringKeys.h"
#include "platform/Preferences.h"
#include "sim/Harness.h"
#include "tests/SampleRecords.h"

// Restoring a late-game save into a fresh GameScene: the first frame of a later game, in which every
// manager starts and the game manager reads the save and replays it (plant level 100, all regions).
// Building the scene's objects comes before and is not counted.
namespace {

Harness::Options Quiet() {
    Harness::Options options;
    options.scene = "";
    options.echo = zt::LogType::Exception;
    return options;
}

void RestoreLateGame(benchmark::State& state) {
    Harness game{Quiet()};
    zt::Preferences::SetInt(StringKeys::FIRST_GAME, 0);
    SaveSystem::SaveOnShutDown(LateGameRecord(), 7200);
    game.passWallTime(3600);
    for (auto _ : state) {
        state.PauseTiming();
        game.load("GameScene");
        state.ResumeTiming();
        game.frames(1);
    }
}
BENCHMARK(RestoreLateGame)->Unit(benchmark::kMillisecond);

// The scene build alone, for comparison.
void BuildGameScene(benchmark::State& state) {
    Harness game{Quiet()};
    for (auto _ : state) game.load("GameScene");
}
BENCHMARK(BuildGameScene)->Unit(benchmark::kMillisecond);

}  // namespace
