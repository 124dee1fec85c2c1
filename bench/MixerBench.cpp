#ifdef ZENTORIA_WITH_FRONTEND
#include <benchmark/benchmark.h>

#include <vector>

#include "frontend/Mixer.h"

namespace {

// One second of sound as the audio thread renders it, in buffers of 1024 frames: the ambient bed at
// full boost under a tap every buffer and a purchase every tenth. Its time against one second is the
// share of a core the sound takes.
void BM_MixerRenderOneSecond(benchmark::State& state)
{
    frontend::Mixer mixer;
    mixer.SetAmbience(1);
    std::vector<float> buffer(1024 * frontend::Mixer::Channels);
    const int buffers = frontend::Mixer::SampleRate / 1024;
    for (auto _ : state) {
        for (int b = 0; b < buffers; ++b) {
            mixer.Play(zt::SoundCue::Tap);
            if (b % 10 == 0) mixer.Play(zt::SoundCue::Purchase);
            mixer.Render(buffer.data(), 1024);
        }
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_MixerRenderOneSecond)->Unit(benchmark::kMillisecond);

// The synthesis of every effect, as the window does once when it opens.
void BM_SoundBankAtStartUp(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(frontend::SoundBank(frontend::Mixer::SampleRate));
}
BENCHMARK(BM_SoundBankAtStartUp)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
