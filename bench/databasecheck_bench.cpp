// The start-up check of the five reference databases beside the program, as
// the desktop program runs it before its main window opens: all five files,
// and each file alone.

#include <benchmark/benchmark.h>

#include <string>

#include "data/DatabaseCheck.h"

namespace {

using namespace zorvan;

void BM_StartupCheck(benchmark::State& state) {
  for (auto _ : state) {
    for (const DatabaseHealth& health : RunStartupCheck()) {
      if (!health.Sound()) state.SkipWithError(health.file.c_str());
    }
  }
}
BENCHMARK(BM_StartupCheck)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_CheckOneFile(benchmark::State& state) {
  const std::string_view file = ReferenceDatabaseFiles()[static_cast<size_t>(state.range(0))];
  state.SetLabel(std::string(file));
  for (auto _ : state) benchmark::DoNotOptimize(CheckDatabase(file));
}
BENCHMARK(BM_CheckOneFile)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
