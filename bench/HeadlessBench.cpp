#include <benchmark/benchmark.h>

#include <ctime>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "sim/Autoplayer.h"
#include "sim/Harness.h"
#include "sim/Milestones.h"
#include "sim/ScriptRunner.h"

// Headless play beside the bare engine: what the game's frame costs over a frame of an empty scene.
namespace {

constexpr float FrameSeconds = ScriptRunner::SimulateFrameSeconds;
constexpr double TwelveHours = 12 * 3600;

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The engine stepping a scene with no objects: time, input, the scheduler, the scene's frame.
class EmptyScene {
public:
    EmptyScene() {
        zt::Engine::Reset();
        zt::Scene::Main().Load("Empty", 0, [](zt::Scene&) {});
    }
    ~EmptyScene() { zt::Engine::Reset(); }
    void Step() { zt::Engine::Step(FrameSeconds); }
};

// CPU seconds of one empty frame, measured over enough frames to read a clock.
double EmptyFrameSeconds() {
    EmptyScene scene;
    constexpr int Frames = 2'000'000;
    const double start = CpuSeconds();
    for (int i = 0; i < Frames; ++i) scene.Step();
    return (CpuSeconds() - start) / Frames;
}

void BM_EmptySceneFrame(benchmark::State& state) {
    EmptyScene scene;
    for (auto _ : state) scene.Step();
}
BENCHMARK(BM_EmptySceneFrame);

// Twelve hours of greedy play as `zentoria simulate --seconds 43200 --strategy greedy` plays it, in a fresh
// temporary data folder. `frame_ns` is the game's CPU time per frame, `x_empty_frame` that over an empty
// frame measured in the same run, `x_real_time` the game seconds played per CPU second.
void BM_GreedyTwelveHours(benchmark::State& state) {
    const double empty = EmptyFrameSeconds();
    double cpu = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const double start = CpuSeconds();
        Harness::Options options;
        options.frameSeconds = FrameSeconds;
        options.echo = zt::LogType::Exception;
        Harness game(options);
        game.frames(1);
        Autoplayer player(Autoplayer::Strategy::Greedy);
        Milestones milestones;
        const double begin = zt::Time::time();
        for (double t = 0; t < TwelveHours; t += 1) {
            player.Step(game);
            game.advance(1);
            player.ChaseThieves(zt::Time::time() - begin);
            milestones.Observe(zt::Time::time() - begin);
        }
        benchmark::DoNotOptimize(milestones.entries().size());
        cpu += CpuSeconds() - start;
        frames += static_cast<std::int64_t>(TwelveHours / FrameSeconds) + 1;
    }
    const double perFrame = cpu / static_cast<double>(frames);
    state.counters["frame_ns"] = perFrame * 1e9;
    state.counters["empty_frame_ns"] = empty * 1e9;
    state.counters["x_empty_frame"] = perFrame / empty;
    state.counters["x_real_time"] = FrameSeconds / perFrame;
}
BENCHMARK(BM_GreedyTwelveHours)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
