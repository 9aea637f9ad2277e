#include "windows/CommandGuard.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <stdexcept>

#include "data/ReferenceStore.h"
#include "text/Text.h"
#include "windows/InfoMessage.h"

using namespace zorvan;

// Whatever a command throws ends that command only: the error report (through
// the message seam here) or nothing for a silent abort; the program goes on.
class CommandGuardTest : public QObject {
  Q_OBJECT

 private:
  QStringList messages_;

 private Q_SLOTS:
  void initTestCase() {
    SetInfoMessageHandler([this](const QString& text) { messages_ << text; });
  }
  void cleanupTestCase() { SetInfoMessageHandler({}); }
  void init() { messages_.clear(); }

  void escapedErrorsBecomeTheErrorReport_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("report");
    QTest::newRow("conversion") << 0 << QStringLiteral("错误：'x' is not a valid integer value");
    QTest::newRow("data access") << 1 << QStringLiteral("错误：Field 'djc' not found");
    QTest::newRow("silent abort") << 2 << QString();
    QTest::newRow("not an exception class") << 3 << QStringLiteral("错误：未知错误");
  }
  void escapedErrorsBecomeTheErrorReport() {
    QFETCH(int, kind);
    QFETCH(QString, report);
    QWidget window;
    auto* button = new QPushButton(&window);
    int runs = 0;
    QObject::connect(button, &QPushButton::clicked, &window, Guarded(&window, [&runs, kind] {
                       ++runs;
                       if (kind == 0) throw ConversionError("'x' is not a valid integer value");
                       if (kind == 1) throw DataError("Field 'djc' not found");
                       if (kind == 2) throw SilentAbort();
                       throw 42;
                     }));
    button->click();
    button->click();  // the window is still usable
    QCOMPARE(runs, 2);
    const QStringList expected = report.isEmpty() ? QStringList() : QStringList{report, report};
    QCOMPARE(messages_, expected);
  }

  void signalArgumentsReachTheCommand() {
    QWidget window;
    auto* spin = new QSpinBox(&window);
    int seen = 0;
    QObject::connect(spin, &QSpinBox::valueChanged, &window, Guarded(&window, [&seen](int value) {
                       seen = value;
                       if (value == 7) throw std::runtime_error("seven");
                     }));
    spin->setValue(5);
    QCOMPARE(seen, 5);
    spin->setValue(7);
    QCOMPARE(messages_, QStringList{QStringLiteral("错误：seven")});
  }
};

QTEST_MAIN(CommandGuardTest)
#include "commandguard_test.moc"
