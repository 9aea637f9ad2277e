#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "TestConfig.h"
#include "calendar/Clock.h"
#include "data/ReferenceStore.h"
#include "gui/open_windows.h"
#include "windows/AlmanacWindow.h"
#include "windows/ArticleWindow.h"
#include "windows/DayFinderWindow.h"
#include "windows/InfoMessage.h"

using namespace zorvan;
using zorvan::testing::OpenWindows;

// The almanac window and the day finder on the generated VelBirth.dll.
class DayWinTest : public QObject {
  Q_OBJECT

 private:
  QStringList messages_;

  // The dates `zorvan-cli almanac --find` lists, one per line.
  static QStringList CliFoundDays(const QString& activity, const QString& from, const QString& to) {
    QProcess cli;
    cli.start(QStringLiteral(ZORVAN_BIN_DIR "/zorvan-cli"),
              {QStringLiteral("almanac"), QStringLiteral("--find"), activity,
               QStringLiteral("--from"), from, QStringLiteral("--to"), to});
    if (!cli.waitForFinished(20000)) return {QStringLiteral("failed")};
    // A range without such a day ends with 1 and says so.
    if (cli.exitCode() == 1 && QString::fromUtf8(cli.readAllStandardError()).contains(u"没有宜")) {
      return {};
    }
    if (cli.exitCode() != 0) return {QStringLiteral("failed")};
    QStringList days;
    const QStringList lines =
        QString::fromUtf8(cli.readAllStandardOutput()).split(QChar(u'\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) days << line.section(QStringLiteral("  "), 0, 0);
    return days;
  }

 private Q_SLOTS:
  void initTestCase() {
    SetProgramDirectory(ZORVAN_BIN_DIR);
    SetInfoMessageHandler([this](const QString& text) { messages_ << text; });
    SetTodayFunction([] { return SolarDate{2010, 3, 7}; });
  }

  void init() { messages_.clear(); }

  void cleanup() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->isVisible()) widget->close();
    }
    QApplication::processEvents();
  }

  // The year list holds the almanac's years with the current one selected.
  void almanacListsItsYearsWithTheCurrentOneSelected() {
    TFormHuangdao* window = OpenAlmanacWindow(nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->CBYear->itemText(0), QStringLiteral("1901"));
    QCOMPARE(window->CBYear->itemText(window->CBYear->count() - 1), QStringLiteral("2100"));
    QCOMPARE(window->CBYear->currentIndex(), 2010 - 1901);
    QCOMPARE(window->CBMonth->currentIndex(), 2);
    QCOMPARE(window->CBDay->currentIndex(), 6);
    QVERIFY(window->LbOverview->text().startsWith(QStringLiteral("2010-03-07  ")));
  }

  // A typed day outside the almanac gets a message; the window keeps what it showed.
  void almanacDayOutsideGetsAMessage() {
    TFormHuangdao* window = OpenAlmanacWindow(nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QString overview = window->LbOverview->text();
    window->CBYear->setEditText(QStringLiteral("2101"));
    window->RzBitBtn1Click();
    QCOMPARE(
        messages_,
        QStringList{QStringLiteral("本黄历收录1901-01-01至2100-12-31的日子，请在此范围内选择!")});
    QCOMPARE(window->LbOverview->text(), overview);
  }

  // At the default size a whole day is in view, the longest lists of the almanac
  // included, and a list wraps only at a blank between two entries.
  void almanacShowsAWholeDayWrappingBetweenEntries_data() {
    QTest::addColumn<SolarDate>("day");
    QTest::newRow("longest 宜") << SolarDate{1903, 12, 4};
    QTest::newRow("longest 吉神宜趋") << SolarDate{1901, 4, 18};
    QTest::newRow("longest 凶神宜忌") << SolarDate{1905, 8, 5};
    QTest::newRow("longest 忌") << SolarDate{1902, 6, 6};
    QTest::newRow("long lists together") << SolarDate{1901, 1, 2};
  }

  void almanacShowsAWholeDayWrappingBetweenEntries() {
    QFETCH(SolarDate, day);
    TFormHuangdao* window = OpenAlmanacWindow(nullptr, day);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QPlainTextEdit* pane = window->MemoResult;
    QCOMPARE(pane->document()->blockCount(), 17);
    QCOMPARE(pane->verticalScrollBar()->maximum(), 0);
    int wrapped = 0;
    for (QTextBlock block = pane->document()->firstBlock(); block.isValid(); block = block.next()) {
      const QTextLayout* layout = block.layout();
      QVERIFY(layout != nullptr && layout->lineCount() > 0);
      for (int i = 1; i < layout->lineCount(); ++i) {
        const int start = layout->lineAt(i).textStart();
        QVERIFY2(block.text().at(start - 1).isSpace(), qPrintable(block.text().left(start)));
        ++wrapped;
      }
    }
    QVERIFY(pane->document()->documentLayout()->documentSize().height() <=
            pane->viewport()->height());

    // Narrowed by the user, the lists wrap more, still only between entries.
    const int wrappedAtDefaultSize = wrapped;
    pane->setMinimumSize(0, 0);
    pane->setFixedWidth(300);
    QApplication::processEvents();
    for (QTextBlock block = pane->document()->firstBlock(); block.isValid(); block = block.next()) {
      pane->document()->documentLayout()->blockBoundingRect(block);  // laid out now
      const QTextLayout* layout = block.layout();
      for (int i = 1; layout != nullptr && i < layout->lineCount(); ++i) {
        const int start = layout->lineAt(i).textStart();
        QVERIFY2(block.text().at(start - 1).isSpace(), qPrintable(block.text().left(start)));
        ++wrapped;
      }
    }
    QVERIFY(wrapped > wrappedAtDefaultSize);
  }

  // The finder lists the days `almanac --find` lists, with their lunar date,
  // officer and spirit, and a click on one opens its almanac.
  void finderAgreesWithTheCommandLineAndOpensADay() {
    TFormDayFinder* finder = OpenDayFinder(nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(finder));
    // Today and the next three months, the activities from the almanac's 宜 lists.
    QCOMPARE(finder->DateFrom->date(), QDate(2010, 3, 7));
    QCOMPARE(finder->DateTo->date(), QDate(2010, 6, 7));
    QVERIFY(finder->CBActivity->count() > 50);
    QVERIFY(finder->CBActivity->findText(QStringLiteral("嫁娶")) >= 0);
    QCOMPARE(finder->CBActivity->findText(QStringLiteral("馀事勿取")), -1);

    for (const QString& activity : {QStringLiteral("嫁娶"), QStringLiteral("开市")}) {
      finder->CBActivity->setCurrentText(activity);
      finder->RzBitBtn1Click();
      QStringList listed;
      for (int row = 0; row < finder->GridDays->rowCount(); ++row) {
        listed << finder->GridDays->item(row, 0)->text();
        QVERIFY(finder->GridDays->item(row, 2)->text().startsWith(QStringLiteral("农历")));
        QVERIFY(finder->GridDays->item(row, 3)->text().endsWith(QStringLiteral("日")));
        QVERIFY(finder->GridDays->item(row, 4)->text().contains(QStringLiteral("道")));
      }
      QVERIFY(!listed.isEmpty());
      QCOMPARE(listed,
               CliFoundDays(activity, QStringLiteral("2010-03-07"), QStringLiteral("2010-06-07")));
      QVERIFY(finder->LbCount->text().contains(QString::number(listed.size())));
    }

    const QString day = finder->GridDays->item(1, 0)->text();
    QTest::mouseClick(finder->GridDays->viewport(), Qt::LeftButton, {},
                      finder->GridDays->visualItemRect(finder->GridDays->item(1, 0)).center());
    QApplication::processEvents();
    const QList<TFormHuangdao*> almanacs = OpenWindows<TFormHuangdao>();
    QCOMPARE(almanacs.size(), 1);
    QVERIFY2(almanacs[0]->LbOverview->text().startsWith(day + QStringLiteral("  ")),
             qPrintable(almanacs[0]->LbOverview->text()));
  }

  // A finder's range never runs backwards, and a range without such a day says so.
  void finderRangeAndEmptyResult() {
    TFormDayFinder* finder = OpenDayFinder(nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(finder));
    finder->DateFrom->setDate(QDate(2010, 8, 1));
    QCOMPARE(finder->DateTo->date(), QDate(2010, 8, 1));  // was 2010-06-07
    finder->CBActivity->setCurrentText(QStringLiteral("嫁娶"));
    finder->RzBitBtn1Click();
    QCOMPARE(CliFoundDays(QStringLiteral("嫁娶"), QStringLiteral("2010-08-01"),
                          QStringLiteral("2010-08-01")),
             QStringList());
    QCOMPARE(finder->GridDays->rowCount(), 0);
    QCOMPARE(finder->LbCount->text(), QStringLiteral("这段日子里没有宜嫁娶的日子。"));
  }

  // A new window of a kind steps down and right from the last one still open;
  // an article window opens over the window it belongs to.
  void newWindowsStepFromTheLastOfTheirKind() {
    TFormHuangdao* first = OpenAlmanacWindow(nullptr);
    TFormHuangdao* second = OpenAlmanacWindow(nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(second));
    const QPoint firstPlace = first->pos();
    QCOMPARE(second->pos() - firstPlace, QPoint(28, 28));
    second->close();
    first->close();
    QApplication::processEvents();
    TFormHuangdao* again = OpenAlmanacWindow(nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(again));
    QCOMPARE(again->pos(), firstPlace);  // none of its kind is open: centred again

    QWidget owner;
    owner.resize(500, 400);
    owner.move(owner.screen()->availableGeometry().center() - owner.rect().center());
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    TFrmNote* note = ShowTextWindow(&owner, QStringLiteral("一"), QStringLiteral("一"));
    TFrmNote* next = ShowTextWindow(&owner, QStringLiteral("二"), QStringLiteral("二"));
    // Centred to within the window frame's few pixels.
    QVERIFY2((note->geometry().center() - owner.geometry().center()).manhattanLength() <= 8,
             qPrintable(QStringLiteral("%1,%2 %3x%4 over %5,%6 %7x%8")
                            .arg(note->x())
                            .arg(note->y())
                            .arg(note->width())
                            .arg(note->height())
                            .arg(owner.x())
                            .arg(owner.y())
                            .arg(owner.width())
                            .arg(owner.height())));
    QCOMPARE(next->pos() - note->pos(), QPoint(28, 28));
  }
};

QTEST_MAIN(DayWinTest)
#include "daywin_test.moc"
