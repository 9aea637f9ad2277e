// The naming run as the user sees it: from the click on "马上起名" for 王, 男,
// "双字名", all combinations, until the whole listing and the high-score list
// are in the panes and painted. The window runs offscreen on the generated
// Zorvan.dll beside the program. "CPU" is the window's thread; process_cpu_ms
// adds the run's thread, which on a busy machine says more than the wall clock.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>

#include "app/ZorvanMain.h"

namespace {

using namespace zorvan;

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_ListingFromClickToPainted(benchmark::State& state) {
  TFrmQiming::SetProcessEnd([] {});
  TFrmQiming window;
  window.show();
  QElapsedTimer waited;
  waited.start();
  while (!window.windowHandle()->isExposed() && waited.elapsed() < 5000) {
    QCoreApplication::processEvents();
  }
  window.Xing->setText(QStringLiteral("王"));
  window.RefreshCombinations(QStringLiteral("王"));
  int lines = 0;
  const double processStart = ProcessCpuSeconds();
  for (auto _ : state) {
    window.StartButton->click();
    while (window.NamingInProgress()) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    window.MemoSuccess->viewport()->repaint();
    window.GoodName->viewport()->repaint();
    lines = window.MemoSuccess->document()->blockCount();
  }
  // Both threads, the run's and the window's: close to the time on an idle machine.
  state.counters["process_cpu_ms"] = benchmark::Counter(
      (ProcessCpuSeconds() - processStart) * 1000.0 / static_cast<double>(state.iterations()));
  state.counters["rows"] = lines;
  state.counters["high"] = window.GoodName->document()->blockCount();
}
BENCHMARK(BM_ListingFromClickToPainted)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
