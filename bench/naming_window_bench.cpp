// The naming run as the user sees it: from the click on "马上起名" for 王, 男,
// "双字名", all combinations, until the whole listing and the high-score list
// are in the panes and painted. The window runs offscreen on the generated
// Zorvan.dll beside the program.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>

#include "app/ZorvanMain.h"

namespace {

using namespace zorvan;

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
  for (auto _ : state) {
    window.StartButton->click();
    while (window.NamingInProgress()) QCoreApplication::processEvents();
    window.MemoSuccess->viewport()->repaint();
    window.GoodName->viewport()->repaint();
    lines = window.MemoSuccess->document()->blockCount();
  }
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
