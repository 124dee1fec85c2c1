/*
 * Times the save path in pieces, on the record LateGameRecord gives: whole saves, an encode with a
 * file replacement, the encode alone, then a load and a decode. Records, folders and input files
 * are prepared before each loop, so only the loop bodies are timed.
 */
#include <benchmark/benchmark.h>

#include <sstream>

#include "core/SaveSystem.h"
#include "platform/Log.h"
#include "platform/TextFile.h"
#include "tests/SampleRecords.h"
#include "tests/TempDataFolder.h"

// Saving and loading a late-game record. The real save path syncs the file and the folder to the
// disk; the variants without the sync and without the file show where the time goes.
namespace {

void SavePlayer(benchmark::State& state) {
    TempDataFolder folder;
    const Data record = LateGameRecord();
    for (auto _ : state) SaveSystem::SavePlayer(record);
}
BENCHMARK(SavePlayer)->Unit(benchmark::kMillisecond);

void SaveOnShutDown(benchmark::State& state) {
    zt::Log::SetEchoLevel(zt::LogType::Warning);  // no "__SAVING" line per iteration
    TempDataFolder folder;
    const Data record = LateGameRecord();
    for (auto _ : state) SaveSystem::SaveOnShutDown(record, 600);
    // The echo level is global and outlives this function, so it is put back for the benchmarks
    // that run later.
    zt::Log::SetEchoLevel(zt::LogType::Log);
}
BENCHMARK(SaveOnShutDown)->Unit(benchmark::kMillisecond);

// The text is built inside the loop as well, so this time less that of EncodeOnly is roughly the
// file replacement.
void SaveWithoutDiskSync(benchmark::State& state) {
    TempDataFolder folder;
    const Data record = LateGameRecord();
    for (auto _ : state) {
        std::ostringstream line;
        SaveSystem::ConvertStringToBase64(line, record.ToJsonText());
        zt::TextFile::Replace(SaveSystem::SaveFile(), line.str(), zt::Durability::Atomic);
    }
}
BENCHMARK(SaveWithoutDiskSync)->Unit(benchmark::kMicrosecond);

void EncodeOnly(benchmark::State& state) {
    const Data record = LateGameRecord();
    for (auto _ : state) {
        // A fresh stream per iteration; a shared one would keep the earlier text and grow with
        // each round.
        std::ostringstream line;
        SaveSystem::ConvertStringToBase64(line, record.ToJsonText());
        benchmark::DoNotOptimize(line.str());
    }
}
BENCHMARK(EncodeOnly)->Unit(benchmark::kMicrosecond);

void LoadPlayer(benchmark::State& state) {
    TempDataFolder folder;
    SaveSystem::SavePlayer(LateGameRecord());
    for (auto _ : state) {
        auto loaded = SaveSystem::TryLoadPlayer();
        // A failed load reports its reason as an error, so the time of a failure does not pass for
        // a load time.
        if (!loaded) state.SkipWithError(loaded.reason.c_str());
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(LoadPlayer)->Unit(benchmark::kMicrosecond);

void DecodeOnly(benchmark::State& state) {
    std::ostringstream line;
    SaveSystem::ConvertStringToBase64(line, LateGameRecord().ToJsonText());
    const std::string file = line.str();
    for (auto _ : state) benchmark::DoNotOptimize(SaveSystem::Decode(file));
}
BENCHMARK(DecodeOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
