#include <benchmark/benchmark.h>

#include <array>

#include "ui/AbbrevationUtility.h"
#include "ui/Settings.h"

namespace {

// A spread of HUD amounts: pop-up sized sums, every suffix, and negative costs.
constexpr std::array kAmounts{12.5, 999.96, 4'321.0, 1'234'567.0, 9.87e9, 2.5e12, 1.5e15, 3.25e18, -5'500.0};

void BM_AbbreviateNumber(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(AbbrevationUtility::AbbreviateNumber(kAmounts[i]));
        i = (i + 1) % kAmounts.size();
    }
}
BENCHMARK(BM_AbbreviateNumber);

// The same amounts in a notation given by the caller: beside the one above, what reading the
// player's notation setting costs each call, and what the scientific form costs.
void BM_AbbreviateNumberIn(benchmark::State& state)
{
    const auto notation = state.range(0) == 0 ? Settings::Notation::Letters : Settings::Notation::Scientific;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(AbbrevationUtility::AbbreviateNumber(kAmounts[i], notation));
        i = (i + 1) % kAmounts.size();
    }
}
BENCHMARK(BM_AbbreviateNumberIn)->Arg(0)->Arg(1)->ArgName("scientific");

void BM_FormatNumber(benchmark::State& state)
{
    constexpr std::array<std::int64_t, 4> values{9'999, 12'345, 1'234'567, 123'456'789};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(AbbrevationUtility::FormatNumber(values[i]));
        i = (i + 1) % values.size();
    }
}
BENCHMARK(BM_FormatNumber);

} // namespace
