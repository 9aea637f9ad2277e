// Cost of the eight-characters reading on the generated databases: the
// Tgcode.dll and dream.dll lookups share one open connection per file, and a
// whole report makes some 130 of them (the pillars are computed twice, once
// more for the personality section).

#include <benchmark/benchmark.h>

#include "bazi/BaziReport.h"
#include "bazi/PillarLookups.h"
#include "bazi/Pillars.h"
#include "text/Gbk.h"

namespace {

using namespace zorvan;

void BM_NaYinLookup(benchmark::State& state) {
  const std::string pillar = Gbk("丁巳");
  for (auto _ : state) benchmark::DoNotOptimize(NaYinOf(pillar));
}
BENCHMARK(BM_NaYinLookup);

void BM_CharacterElementLookup(benchmark::State& state) {  // a like pattern
  const std::string branch = Gbk("辰");
  for (auto _ : state) benchmark::DoNotOptimize(CharacterElement(branch));
}
BENCHMARK(BM_CharacterElementLookup);

void BM_FourPillars(benchmark::State& state) {  // 20 lookups and two term scans
  const std::string sex = Gbk("男");
  FourPillars record;
  for (auto _ : state) benchmark::DoNotOptimize(ComputeFourPillars(1984, 2, 4, 12, sex, record));
}
BENCHMARK(BM_FourPillars)->Unit(benchmark::kMillisecond);

void BM_WholeReport(benchmark::State& state) {
  const BaziInputs inputs{Gbk("欧阳"), "2009", "12", "28", Gbk("午 12"), "30", Gbk("女"), 1};
  for (auto _ : state) benchmark::DoNotOptimize(BuildBaziReport(inputs, SolarDate{2026, 12, 12}));
}
BENCHMARK(BM_WholeReport)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
