/*
 * Drives the name-analysis window through its real widgets and checks its fields, report lines and
 * the messages it raises. `initTestCase` installs three hooks once for the whole run: a fixed
 * today, a message collector and a save-file chooser. `init` builds a fresh fixture database and a
 * fresh shown window for each test, and `cleanup` destroys both afterwards. The helpers find child
 * widgets by object name, type Chinese text one key at a time, and click buttons.
 */
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "TestConfig.h"
#include "calendar/Clock.h"
#include "core/numerology_fixture.h"
#include "numerology/NameAnalysisReport.h"
#include "windows/InfoMessage.h"
#include "windows/NameAnalysisWindow.h"
#include "windows/QtText.h"
#include "windows/TextOutput.h"

using namespace zorvan;

namespace {
// Pins "today" so ages in the report are reproducible: the save test expects 44, which is 2024
// minus the default birth year 1980.
SolarDate FixedToday() { return SolarDate{2024, 6, 1}; }
}  // namespace

class NameWinTest : public QObject {
  Q_OBJECT

 private:
  // Rebuilt in each `init`, so a test that rewrites a table, as the unreadable-grade test does,
  // leaves the next test untouched.
  std::unique_ptr<testing::NumerologyFixtureDb> db_;
  // A `QPointer` becomes null once the window is destroyed, so `cleanup` deleting its `data()`
  // stays harmless even then.
  QPointer<TFrmmain> window_;
  // Filled by the message handler instead of a dialog, and cleared in `init`, so each test sees
  // only its own messages.
  QStringList messages_;
  // Returned as the chosen save path. It is not reset between tests and stays empty until the save
  // test sets it.
  QString chosenFile_;

  template <typename T>
  T* Field(const char* name) {
    T* widget = window_->findChild<T*>(QString::fromLatin1(name));
    // `qFatal` aborts the whole run, so a renamed widget cannot pass silently as a null field.
    if (widget == nullptr) qFatal("no field %s", name);
    return widget;
  }
  QComboBox* List(const char* name) { return Field<QComboBox>(name); }
  QPlainTextEdit* Pane() { return Field<QPlainTextEdit>("RzMemo1"); }

  // Types Chinese text one key at a time (keyClicks takes Latin-1 only).
  static void Type(QWidget* widget, const QString& text) {
    for (QChar c : text) {
      // Each character goes in as the text of a key event, so the line edit's own length limit and
      // input handling apply as they would for a user.
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }

  void Click(const char* button) { QTest::mouseClick(Field<QPushButton>(button), Qt::LeftButton); }

 private Q_SLOTS:
  void initTestCase() {
    SetTodayFunction(&FixedToday);
    SetInfoMessageHandler([this](const QString& text) { messages_ << text; });
    // Ignores the caption, directory and filter, and returns whatever `chosenFile_` holds when the
    // dialog would open.
    SetSaveFileChooser(
        [this](QWidget*, const QString&, const QString&, const QString&) { return chosenFile_; });
  }
  void cleanupTestCase() {
    // Put the default hooks back so later code in the process does not call into this destroyed
    // test object.
    SetTodayFunction(nullptr);
    SetInfoMessageHandler({});
    SetSaveFileChooser({});
  }
  void init() {
    db_ = std::make_unique<testing::NumerologyFixtureDb>();
    db_->Strokes("李", 7);
    db_->Strokes("华", 14);
    // Following the grid rule the `张三` comment below shows, 李 7 and 华 14 give grids 8, 15, 21, 21
    // and 2. That is why exactly 2, 8, 15 and 21 get readings here.
    for (int n : {2, 8, 15, 21}) db_->Number(n, "数" + std::to_string(n) + "：", "吉", "暗示。");
    db_->Grade("金木土", 2);
    messages_.clear();
    window_ = new TFrmmain;
    // Shown so that focus and visibility checks have a real window to test.
    window_->show();
  }
  void cleanup() {
    delete window_.data();
    db_.reset();
  }

  void prefillSetsTheFieldsButNotTheGivenName_data() {
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("dateKind");
    QTest::addColumn<QString>("kindShown");
    QTest::newRow("male gregorian")
        << QStringLiteral("男") << QStringLiteral("男") << 0 << QStringLiteral("公历");
    QTest::newRow("female lunar") << QStringLiteral("女") << QStringLiteral("女") << 1
                                  << QStringLiteral("农历");
    // Any sex text other than 男 is shown as 女; here `"?"` maps to 女.
    QTest::newRow("anything else is female")
        << QStringLiteral("?") << QStringLiteral("女") << 0 << QStringLiteral("公历");
  }
  void prefillSetsTheFieldsButNotTheGivenName() {
    QFETCH(QString, sex);
    QFETCH(QString, shown);
    QFETCH(int, dateKind);
    QFETCH(QString, kindShown);
    // Preset so the test can prove that `Prefill` leaves the given name alone.
    Field<QLineEdit>("NameB")->setText(QStringLiteral("旧"));
    window_->Prefill(QStringLiteral("李"), sex, QStringLiteral("1990"), QStringLiteral("7"),
                     QStringLiteral("15"), QStringLiteral("午 12"), QStringLiteral("05"), dateKind);
    QCOMPARE(Field<QLineEdit>("NameA")->text(), QStringLiteral("李"));
    QCOMPARE(List("Sex")->currentText(), shown);
    QCOMPARE(List("ComDate")->currentText(), kindShown);
    QCOMPARE(List("SYear")->currentText(), QStringLiteral("1990"));
    QCOMPARE(List("SMonth")->currentText(), QStringLiteral("7"));
    QCOMPARE(List("Sday")->currentText(), QStringLiteral("15"));
    QCOMPARE(List("Shour")->currentText(), QStringLiteral("午 12"));
    QCOMPARE(List("RzComboBox8")->currentText(), QStringLiteral("05"));
    QCOMPARE(Field<QLineEdit>("NameB")->text(), QStringLiteral("旧"));
  }

  void startsWithTheDefaultsAndFocusOnTheSurname() {
    QCOMPARE(window_->windowTitle(), QStringLiteral("姓名分析"));
    QCOMPARE(window_->size(), QSize(675, 502));
    QCOMPARE(List("SYear")->currentText(), QStringLiteral("1980"));
    QCOMPARE(List("Shour")->count(), 24);
    QCOMPARE(List("Shour")->currentText(), QStringLiteral("子 0"));
    QCOMPARE(List("RzComboBox8")->currentText(), QStringLiteral("0"));
    QCOMPARE(window_->focusWidget(), Field<QLineEdit>("NameA"));
    QCOMPARE(Field<QLineEdit>("NameA")->accessibleName(), QStringLiteral("姓"));
  }

  // A three-talent grade that is no integer ends the analysis silently with
  // the first five lines; the program and the window carry on.
  void anUnreadableGradeEndsTheAnalysisQuietly() {
    // Makes every grade non-numeric text, so reading it fails partway through the report.
    db_->Exec("UPDATE sancai SET djc = 'two'");
    Field<QLineEdit>("NameA")->setText(QStringLiteral("李"));
    Field<QLineEdit>("NameB")->setText(QStringLiteral("华"));
    Click("RzButton1");
    QVERIFY(messages_.isEmpty());
    // Exactly five lines remain, which shows the report stopped early rather than being cleared.
    QCOMPARE(Pane()->toPlainText().split(QChar(u'\n')).size(), 5);
    QVERIFY(window_->isVisible());
  }

  void typedNamesStopAtTwoCharacters() {
    Type(Field<QLineEdit>("NameB"), QStringLiteral("子涵华"));
    // The third character is refused, so names hold at most two characters.
    QCOMPARE(Field<QLineEdit>("NameB")->text(), QStringLiteral("子涵"));
  }

  void missingInputShowsTheMessageAndKeepsThePane() {
    Pane()->setPlainText(QStringLiteral("上一次的分析"));
    // Surname still empty here, which raises the first message. The second click below has a
    // surname but no given name.
    Click("RzButton1");
    Field<QLineEdit>("NameA")->setText(QStringLiteral("李"));
    Click("RzButton1");
    QCOMPARE(messages_,
             QStringList({QStringLiteral("姓不能为空!"), QStringLiteral("名不能为空!")}));
    QCOMPARE(Pane()->toPlainText(), QStringLiteral("上一次的分析"));
  }

  void analysisShowsTheReportFromTheTop() {
    // Date kind 1 is lunar, so lunar 1980-1-1 is converted, giving the Gregorian 1980-02-16
    // checked below.
    window_->Prefill(QStringLiteral("李"), QStringLiteral("男"), QStringLiteral("1980"),
                     QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("子 0"),
                     QStringLiteral("0"), 1);
    Type(Field<QLineEdit>("NameB"), QStringLiteral("华"));
    Click("RzButton1");
    QVERIFY(messages_.isEmpty());
    // The strings are converted to GBK as the report function expects, and the window's report
    // must match the direct call's lines exactly.
    NameAnalysisInputs inputs{Gbk("李"), Gbk("华"),   Gbk("男"), "1980", "1",
                              "1",       Gbk("子 0"), "0",       1};
    const QStringList expected = FromGbkLines(AnalyseName(inputs, FixedToday()).lines);
    QCOMPARE(window_->ReportLines(), expected);
    QCOMPARE(expected.value(1), QStringLiteral("您出生公历: 1980年02月16日0点0分"));
    // A caret at position 0 means the pane shows the report from its first line.
    QCOMPARE(Pane()->textCursor().position(), 0);

    // An invalid lunar date stops with a message and leaves the report.
    List("Sday")->setCurrentText(QStringLiteral("31"));
    // Day 31 is not a valid lunar day, so one message appears and the earlier report survives.
    Click("RzButton1");
    QCOMPARE(messages_.size(), 1);
    QCOMPARE(window_->ReportLines(), expected);
  }

  // The generated reference data: 张三 (張 11, 三 3) gives grids 12, 4, 14, 14, 2,
  // all of the third class (56), and 木火火 of grade 2 (18).
  void analysisOnTheGeneratedData() {
    // Makes the analysis read the generated reference data described above instead of the fixture.
    SetProgramDirectory(ZORVAN_BIN_DIR);
    window_->Prefill(QStringLiteral("张"), QStringLiteral("男"), QStringLiteral("1990"),
                     QStringLiteral("5"), QStringLiteral("20"), QStringLiteral("午 11"),
                     QStringLiteral("30"), 0);
    Type(Field<QLineEdit>("NameB"), QStringLiteral("三"));
    Click("RzButton1");
    QVERIFY(messages_.isEmpty());
    const QStringList lines = window_->ReportLines();
    QCOMPARE(lines.value(5), QStringLiteral("综合评分: 74分"));
    QCOMPARE(lines.value(7),
             QStringLiteral("【天格12的解析】：天格数是先祖留传下来的，其数理对人影响不大。"));
    QVERIFY(
        lines.contains(QStringLiteral("【三才数理分析】：您的姓名三才配置为：木火火。它具有如下数理"
                                      "诱导力，据此会对人生产生一定的影响。")));
    // Every grid has its reading and its hint.
    QVERIFY(!lines.contains(QStringLiteral(" ")));
    // A lone space or two spaces would mark a grid whose reading or hint came out empty.
    QVERIFY(!lines.contains(QStringLiteral("  ")));
    // When the variable is set, it names the file the window image is saved to.
    if (qEnvironmentVariableIsSet("ZORVAN_SCREENSHOT")) {
      window_->grab().save(qEnvironmentVariable("ZORVAN_SCREENSHOT"));
    }
  }

  void saveAndPrintTheReport() {
    QTemporaryDir dir;
    chosenFile_ = dir.filePath(QStringLiteral("李华"));
    Click("BitBtnsave");
    Click("RzBitBtnprint");
    // With no report yet, both save and print only raise a message each and write nothing.
    QCOMPARE(messages_.size(), 2);  // nothing to save or print yet
    QVERIFY(!QFile::exists(chosenFile_ + QStringLiteral(".txt")));

    Field<QLineEdit>("NameA")->setText(QStringLiteral("李"));
    Field<QLineEdit>("NameB")->setText(QStringLiteral("华"));
    Click("RzButton1");
    messages_.clear();
    Click("BitBtnsave");
    QFile saved(chosenFile_ + QStringLiteral(".txt"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // The file is GBK-encoded and starts with the name and the age, here 2024 − 1980 = 44.
    QVERIFY(bytes.startsWith(QByteArray::fromStdString(Gbk("李华,您今年:44岁"))));

    Click("RzBitBtnprint");
    const QStringList pdfs = QDir(dir.path()).entryList({QStringLiteral("*.pdf")});
    // Printing writes exactly one PDF into the same temporary directory.
    QCOMPARE(pdfs.size(), 1);
  }

  void openNameAnalysisShowsAPrefilledModalWindowAndDestroysIt() {
    QPointer<TFrmmain> opened;
    QStringList seen;
    // `OpenNameAnalysis` blocks in a modal loop, so this zero-delay timer only fires inside that
    // loop. There it reads the modal window and then closes it with Escape.
    QTimer::singleShot(0, this, [&] {
      opened = qobject_cast<TFrmmain*>(QApplication::activeModalWidget());
      // Without a modal window, `seen` stays empty and the comparison below fails.
      if (opened.isNull()) return;
      for (const char* name : {"NameA", "NameB"}) {
        seen << opened->findChild<QLineEdit*>(QString::fromLatin1(name))->text();
      }
      for (const char* name : {"Sex", "ComDate", "SYear", "Shour", "RzComboBox8"}) {
        seen << opened->findChild<QComboBox*>(QString::fromLatin1(name))->currentText();
      }
      seen << (opened->focusWidget() ? opened->focusWidget()->objectName() : QString());
      QTest::keyClick(opened, Qt::Key_Escape);
    });
    OpenNameAnalysis(window_, QStringLiteral("欧阳"), QStringLiteral("女"), QStringLiteral("1990"),
                     QStringLiteral("7"), QStringLiteral("15"), QStringLiteral("午 12"),
                     QStringLiteral("05"), 1);
    // The given name comes through empty, and focus lands on the surname field.
    QCOMPARE(seen,
             QStringList({QStringLiteral("欧阳"), QString(), QStringLiteral("女"),
                          QStringLiteral("农历"), QStringLiteral("1990"), QStringLiteral("午 12"),
                          QStringLiteral("05"), QStringLiteral("NameA")}));
    // Null here proves the modal window was destroyed after it closed.
    QVERIFY(opened.isNull());
  }

  void exitClosesTheWindow() {
    // The exit button only has to hide the window; `cleanup` still deletes it.
    Click("RzBitBtn4");
    QVERIFY(!window_->isVisible());
  }
};

QTEST_MAIN(NameWinTest)
#include "namewin_test.moc"
