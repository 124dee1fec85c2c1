#include <benchmark/benchmark.h>

#include "analytics/LogHandler.h"
#include "platform/Engine.h"
#include "platform/LocalEventFile.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "tests/TempDataFolder.h"

// What a logged message costs with the play log copying it to its file, beside the same message with no
// play log (the baseline), and what one line of the analytics record costs.
namespace {

void LogWithoutPlayLog(benchmark::State& state) {
    zt::Log::SetEchoLevel(zt::LogType::Exception);  // nothing on the terminal
    TempDataFolder folder;
    for (auto _ : state) zt::Log::Info("TRAVELING 10 MINS");
    zt::Log::SetEchoLevel(zt::LogType::Log);
}
BENCHMARK(LogWithoutPlayLog)->Unit(benchmark::kMicrosecond);

void LogIntoPlayLog(benchmark::State& state) {
    zt::Log::SetEchoLevel(zt::LogType::Exception);
    TempDataFolder folder;
    zt::Scene::Main().CreateObject("LogHandler").AddComponent<LogHandler>();
    for (auto _ : state) zt::Log::Info("TRAVELING 10 MINS");
    zt::Engine::Reset();
    zt::Log::SetEchoLevel(zt::LogType::Log);
}
BENCHMARK(LogIntoPlayLog)->Unit(benchmark::kMicrosecond);

void RecordAnEvent(benchmark::State& state) {
    TempDataFolder folder;
    for (auto _ : state) zt::LocalEventFile::Append("progression", "Level_1loop0", "start");
}
BENCHMARK(RecordAnEvent)->Unit(benchmark::kMicrosecond);

}  // namespace
