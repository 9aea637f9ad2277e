#include <QDir>
#include <QFontMetricsF>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "windows/Fonts.h"
#include "windows/TextOutput.h"

using namespace zorvan;

// Printed pages as a reader holds them: the PDF the printing helper writes,
// read back with poppler's pdftohtml (text lines and font sizes in points).
class PrintingTest : public QObject {
  Q_OBJECT

 private:
  struct Line {
    int page;
    double top, left, width, height, fontSize;
    QString text;
  };

  static QList<Line> Lines(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftohtml"),
                  {QStringLiteral("-xml"), QStringLiteral("-zoom"), QStringLiteral("1"),
                   QStringLiteral("-i"), QStringLiteral("-stdout"), pdf});
    if (!process.waitForFinished(60000)) return {};
    const QString xml = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression kFont(
        QStringLiteral(R"re(<fontspec id="(\d+)" size="([\d.]+)")re"));
    static const QRegularExpression kText(QStringLiteral(
        R"re(<text top="([\d.]+)" left="([\d.]+)" width="([\d.]+)" height="([\d.]+)" font="(\d+)">(.*)</text>)re"));
    QMap<QString, double> fontSizes;
    QList<Line> lines;
    int page = 0;
    for (const QString& row : xml.split(QChar(u'\n'))) {
      if (row.startsWith(QStringLiteral("<page "))) ++page;
      if (auto font = kFont.match(row); font.hasMatch()) {
        fontSizes[font.captured(1)] = font.captured(2).toDouble();
      }
      auto text = kText.match(row);
      if (!text.hasMatch()) continue;
      lines.append({page, text.captured(1).toDouble(), text.captured(2).toDouble(),
                    text.captured(3).toDouble(), text.captured(4).toDouble(),
                    fontSizes.value(text.captured(5)), text.captured(6)});
    }
    return lines;
  }

 private Q_SLOTS:
  void initTestCase() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftohtml")).isEmpty())
      QFAIL("pdftohtml (poppler-utils) is needed: scripts/install-deps.sh installs it");
  }

  void theFontHasHalfWidthCells() {
    QCOMPARE(QFontInfo(PaddedTextFont()).family(), PaddedTextFamily());
    QVERIFY(HasHalfWidthCells(PaddedTextFont()));
    QCOMPARE(PrintFont().pointSizeF(), 11.25);
  }

  // 2,000 rows of a listing: an 11 pt font inside the 12.7 mm (36 pt) margins
  // of a 215.9 x 279.4 mm (612 x 792 pt) page, every row once and whole, in
  // order, and as many pages as rows of that height need.
  void longListingsPrintReadablyOnEveryPage() {
    QStringList rows;
    for (int i = 1; i <= 2000; ++i) {
      rows << QStringLiteral("#%1 王明(95分)      王晓华(90分)    欧阳明(88分)")
                  .arg(i, 4, 10, QChar(u'0'));
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("listing.pdf"));
    LinePrinter printer;
    QCOMPARE(printer.WritePdf(pdf, rows), QString());
    if (!qEnvironmentVariableIsEmpty("ZORVAN_PRINT_SAMPLE")) {
      QFile::copy(pdf, qEnvironmentVariable("ZORVAN_PRINT_SAMPLE"));
    }
    const QList<Line> lines = Lines(pdf);
    QCOMPARE(lines.size(), 2000);
    for (int i = 0; i < lines.size(); ++i) {
      const Line& line = lines[i];
      QVERIFY2(line.text.startsWith(QStringLiteral("#%1 ").arg(i + 1, 4, 10, QChar(u'0'))),
               qPrintable(line.text));
      QVERIFY2(line.fontSize >= 10 && line.fontSize <= 12,
               qPrintable(QString::number(line.fontSize)));
      QVERIFY(line.left >= 36 - 0.5 && line.left + line.width <= 612 - 36 + 0.5);
      QVERIFY(line.top >= 36 - 0.5 && line.top + line.height <= 792 - 36 + 0.5);
    }
    // Rows are the same height everywhere; a page holds as many as fit, and
    // breaks come only between rows.
    const auto perPage = static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [](const Line& line) { return line.page == 1; }));
    const double pitch = (lines[perPage - 1].top - lines[0].top) / (perPage - 1);
    QVERIFY2(pitch >= 11 && pitch <= 11.25 * 1.6, qPrintable(QString::number(pitch)));
    QCOMPARE(perPage, static_cast<int>((792 - 72) / pitch));
    QCOMPARE(lines.last().page, (2000 + perPage - 1) / perPage);
    for (int i = 0; i < lines.size(); ++i) {
      QCOMPARE(lines[i].page, i / perPage + 1);
      QVERIFY(qAbs(lines[i].top - lines[i - i % perPage].top - (i % perPage) * pitch) <= 1);
    }
  }

  // A line wider than the page goes on below instead of off the paper.
  void aLongLineContinuesOnTheNextLine() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("wide.pdf"));
    LinePrinter printer;
    QCOMPARE(printer.WritePdf(pdf, {QString(150, QChar(u'名'))}), QString());
    const QList<Line> lines = Lines(pdf);
    QVERIFY(lines.size() >= 2);
    int characters = 0;
    for (const Line& line : lines) {
      QVERIFY(line.left + line.width <= 612 - 36 + 0.5);
      characters += static_cast<int>(line.text.size());
    }
    QCOMPARE(characters, 150);
  }
};

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
