#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include "TestConfig.h"
#include "app/ZorvanMain.h"
#include "data/ReferenceStore.h"
#include "windows/InfoMessage.h"
#include "windows/QtText.h"
#include "windows/TextOutput.h"

using namespace zorvan;

// The naming run as a person drives it, on the generated databases.
class NamingWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TFrmQiming> window_;
  QStringList messages_;

  void TypeSurname(const QString& surname) {
    window_->Xing->setFocus();
    window_->Xing->setText(surname);   // as an input method commits it
    window_->StartButton->setFocus();  // leaving the field refreshes the list
    QApplication::processEvents();
  }

  // The names of MemoSuccess, in order, without their padding.
  QStringList ListedNames() const {
    return window_->MemoSuccess->toPlainText().split(QRegularExpression(QStringLiteral("\\s+")),
                                                     Qt::SkipEmptyParts);
  }

  void WaitForRunEnd() {
    QTRY_VERIFY_WITH_TIMEOUT(!window_->NamingInProgress(), 60000);
    window_->WaitForNaming();
  }

 private Q_SLOTS:
  void initTestCase() {
    SetProgramDirectory(ZORVAN_BIN_DIR);
    SetInfoMessageHandler([this](const QString& text) { messages_ << text; });
    TFrmQiming::SetProcessEnd([] {});
  }

  void init() {
    messages_.clear();
    window_ = std::make_unique<TFrmQiming>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  void cleanup() { window_.reset(); }

  void surnameFillsTheCombinations() {
    TypeSurname(QStringLiteral("王"));
    QVERIFY(window_->CBCode->count() > 1);
    QCOMPARE(window_->CBCode->currentIndex(), 0);
    QCOMPARE(window_->CBCode->itemText(0), QStringLiteral("电脑全自动"));
    QVERIFY(window_->CBCode->itemText(1).startsWith(QStringLiteral("4|")));
    QCOMPARE(window_->nameFormCode(), 12);
    QVERIFY(messages_.isEmpty());
  }

  void runListsNamesSixToARow() {
    TypeSurname(QStringLiteral("王"));
    window_->StartButton->click();
    WaitForRunEnd();
    QStringList rows = window_->MemoSuccess->toPlainText().split(QChar(u'\n'));
    QVERIFY(rows.size() > 10);
    QVERIFY(rows.first().startsWith(QStringLiteral("王")));
    QCOMPARE(rows.first().count(QStringLiteral("王")), 6);
    QStringList good = window_->GoodName->toPlainText().split(QChar(u'\n'), Qt::SkipEmptyParts);
    for (const QString& name : good)
      QVERIFY2(name.contains(QStringLiteral("分)")), qPrintable(name));
    // The listing is read from its top, and the status bar says how it ended.
    for (QPlainTextEdit* pane : {window_->MemoSuccess, window_->GoodName}) {
      QCOMPARE(pane->verticalScrollBar()->value(), 0);
      QCOMPARE(pane->cursorForPosition(QPoint(0, 0)).blockNumber(), 0);
    }
    QVERIFY(window_->MemoSuccess->verticalScrollBar()->maximum() > 0);
    QCOMPARE(window_->StatusRun->text(),
             QStringLiteral("起名完成，共列出 %1 个名字").arg(ListedNames().size()));
  }

  // "精选佳名": best first, each name's meaning and source in the status bar
  // when the caret stands on it, and saved after each name.
  void chosenNamesCarryTheirNotes() {
    QCOMPARE(window_->CBLaiyuan->accessibleName(), QStringLiteral("名字来源"));
    QCOMPARE(window_->CBLaiyuan->currentText(), QStringLiteral("笔画组合"));
    TypeSurname(QStringLiteral("王"));
    window_->CBLaiyuan->setCurrentIndex(1);
    window_->StartButton->click();
    WaitForRunEnd();
    const QStringList names = ListedNames();
    QVERIFY2(names.size() >= 300, qPrintable(QString::number(names.size())));
    // The end of the run is told, not the note of the name the caret was put on.
    QVERIFY(window_->statusBar()->currentMessage().isEmpty());
    QVERIFY(window_->StatusRun->isVisible());
    int previous = 100;
    for (const QString& name : names) {
      QVERIFY2(name.startsWith(QStringLiteral("王")) && name.endsWith(QStringLiteral("分)")),
               qPrintable(name));
      const int score = name.mid(name.indexOf(QChar(u'(')) + 1, 2).toInt();
      QVERIFY2(score >= 80 && score <= previous, qPrintable(name));
      previous = score;
    }

    QTextCursor cursor = window_->MemoSuccess->textCursor();
    cursor.movePosition(QTextCursor::Start);
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 1);
    window_->MemoSuccess->setTextCursor(cursor);
    const QString first = names.first().left(names.first().indexOf(QChar(u'(')));
    QVERIFY2(window_->statusBar()->currentMessage().startsWith(first + QStringLiteral("：")),
             qPrintable(window_->statusBar()->currentMessage()));

    QTemporaryDir dir;
    SetSaveFileChooser([&](QWidget*, const QString&, const QString&, const QString&) {
      return dir.filePath(QStringLiteral("王"));  // ".txt" is appended
    });
    window_->SaveNaming();
    QFile file(dir.filePath(QStringLiteral("王.txt")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList saved =
        FromGbk(file.readAll().toStdString()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(saved.size(), names.size());
    QVERIFY2(saved.first().startsWith(names.first() + QStringLiteral("：")),
             qPrintable(saved.first()));
    QVERIFY(saved.first().endsWith(QStringLiteral("。")));
    file.close();

    // 新建起名 forgets the listing: the introduction is what is saved then.
    SetQuestionHandler([](const QString&) { return true; });
    window_->NewNaming();
    window_->SaveNaming();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!FromGbk(file.readAll().toStdString()).contains(names.first()));
    file.close();

    // Back to the stroke combinations: the grid is saved as it stands.
    window_->CBLaiyuan->setCurrentIndex(0);
    window_->StartButton->click();
    WaitForRunEnd();
    window_->MemoSuccess->moveCursor(QTextCursor::Start);
    QVERIFY(window_->statusBar()->currentMessage().isEmpty());
  }

  void stopEndsTheRunAndKeepsTheNames() {
    TypeSurname(QStringLiteral("欧阳"));
    window_->StartButton->click();
    window_->StopButton->click();
    WaitForRunEnd();
    QVERIFY(!window_->RunFlag().load());
    // The reading ends after the first group of nine: one full row and the flushed rest.
    QString listing = window_->MemoSuccess->toPlainText();
    QCOMPARE(listing.count(QStringLiteral("分)")), 9);
    QVERIFY(!listing.contains(QStringLiteral("Zorvan起名软件")));
  }

  // To the user the listing is the run: the worker is long done while its rows
  // are still being shown, and 停止起名 ends what is shown after the current
  // group of nine; the high-score list holds exactly the names listed.
  void stopEndsTheListingTheUserSees() {
    TypeSurname(QStringLiteral("王"));
    window_->StartButton->click();
    WaitForRunEnd();
    const QStringList full = ListedNames();
    QVERIFY(full.size() > 5000);

    window_->MemoSuccess->clear();  // as the run will: only its own rows count below
    window_->StartButton->click();
    // Stop once a few rows are on screen and many more are queued.
    while (window_->MemoSuccess->toPlainText().count(QStringLiteral("分)")) < 60 &&
           window_->NamingInProgress())
      QCoreApplication::processEvents();
    QVERIFY(window_->NamingInProgress());
    window_->StopButton->click();
    WaitForRunEnd();
    const QStringList listed = ListedNames();
    qInfo("stopped after %lld of %lld names", static_cast<long long>(listed.size()),
          static_cast<long long>(full.size()));
    QVERIFY(listed.size() < full.size());
    QCOMPARE(listed.size() % 9, 0);
    QCOMPARE(window_->StatusRun->text(),
             QStringLiteral("起名已停止，列出 %1 个名字").arg(listed.size()));
    QCOMPARE(listed, full.mid(0, listed.size()));
    const QStringList rows = window_->MemoSuccess->toPlainText().split(QChar(u'\n'));
    for (int i = 0; i + 1 < rows.size(); ++i) QCOMPARE(rows[i].count(QStringLiteral("分)")), 6);
    QStringList high;
    for (const QString& name : listed) {
      if (name.contains(QStringLiteral("100")) ||
          name.section(QChar(u'('), 1).left(2).toInt() >= 95)
        high << name;
    }
    QCOMPARE(window_->GoodName->toPlainText().split(QChar(u'\n'), Qt::SkipEmptyParts), high);
  }

  void aNewRunDropsWhatTheOldOneLeftQueued() {
    TypeSurname(QStringLiteral("王"));
    window_->StartButton->click();
    while (!window_->MemoSuccess->toPlainText().contains(QStringLiteral("分)")))
      QCoreApplication::processEvents();
    TypeSurname(QStringLiteral("欧阳"));
    window_->StartButton->click();
    WaitForRunEnd();
    const QStringList listed = ListedNames();
    QVERIFY(!listed.isEmpty());
    for (const QString& name : listed)
      QVERIFY2(name.startsWith(QStringLiteral("欧阳")), qPrintable(name));
    for (const QString& name :
         window_->GoodName->toPlainText().split(QChar(u'\n'), Qt::SkipEmptyParts))
      QVERIFY2(name.startsWith(QStringLiteral("欧阳")), qPrintable(name));
  }

  void startingTwiceRunsOneAfterTheOther() {
    TypeSurname(QStringLiteral("李"));
    window_->StartButton->click();
    window_->StartButton->click();
    WaitForRunEnd();
    QString text = window_->MemoSuccess->toPlainText();
    QString first = text.section(QChar(u'\n'), 0, 0);
    // The second run cleared the pane: its first row stands only once.
    QCOMPARE(text.count(first), 1);
  }

  void measuresTheWindowWhileItFills() {
    TypeSurname(QStringLiteral("王"));
    qint64 longest = 0;
    QElapsedTimer sinceTick;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this,
            [&] { longest = std::max(longest, sinceTick.restart()); });
    ticker.start(10);
    sinceTick.start();
    QElapsedTimer run;
    run.start();
    window_->StartButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window_->NamingInProgress(), 60000);
    qint64 shown = run.elapsed();
    ticker.stop();
    window_->WaitForNaming();
    qInfo(
        "listing of %d rows and %d high-score names shown %lld ms after the start; longest pause "
        "of the event loop while filling: %lld ms",
        window_->MemoSuccess->blockCount(), window_->GoodName->blockCount(), shown, longest);
    // The figures are a measurement for the record, not a pass mark.
    QVERIFY(window_->GoodName->blockCount() > 1);
  }

  void exitDuringARunEndsAtOnce() {
    TypeSurname(QStringLiteral("欧阳"));
    bool ended = false;
    TFrmQiming::SetProcessEnd([&ended] { ended = true; });
    window_->StartButton->click();
    window_->ExitButton->click();
    QVERIFY(ended);
    TFrmQiming::SetProcessEnd([] {});
  }

  void badSurnamesNeverBreakAStatement_data() {
    QTest::addColumn<QString>("surname");
    QTest::newRow("quote") << QStringLiteral("王'");
    QTest::newRow("percent") << QStringLiteral("%");
    QTest::newRow("underscore") << QStringLiteral("_");
    QTest::newRow("backslash") << QStringLiteral("\\");
    QTest::newRow("unknown") << QStringLiteral("𠀀");
  }

  void badSurnamesNeverBreakAStatement() {
    QFETCH(QString, surname);
    window_->Gudingzi->setText(surname);
    window_->CBzhishukongz->setChecked(true);
    TypeSurname(surname);
    QCOMPARE(window_->CBCode->itemText(0), QStringLiteral("电脑全自动"));
    // Set into the fields from outside, a character GBK lacks is still told
    // about, once for each of the two fields; nothing else is.
    QStringList told;
    if (ToGbk(surname).find('?') != std::string::npos) {
      const QString refusal =
          QStringLiteral("刚输入的字“%1”不在本软件所用的汉字字库中，无法输入，请换一个字。")
              .arg(surname);
      told << refusal << refusal;
    }
    QCOMPARE(messages_, told);
    window_->StartButton->click();
    WaitForRunEnd();
  }
};

QTEST_MAIN(NamingWindowTest)
#include "naming_window_test.moc"
