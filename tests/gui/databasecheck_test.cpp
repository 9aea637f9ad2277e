// The windows on damaged reference databases: the start-up check is told once,
// and a command that needs a failed file says so instead of showing an empty
// pane, half a report or a made-up score.

#include "data/DatabaseCheck.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <memory>

#include "app/AppSetup.h"
#include "app/ZorvanMain.h"
#include "bazi/BaziReport.h"
#include "core/program_dir.h"
#include "text/Gbk.h"
#include "windows/AlmanacWindow.h"
#include "windows/ArticleWindow.h"
#include "windows/BaziReportWindow.h"
#include "windows/CommandGuard.h"
#include "windows/DreamWindow.h"
#include "windows/InfoMessage.h"
#include "windows/NameAnalysisWindow.h"
#include "windows/NumberWindow.h"

using namespace zorvan;

class DatabaseCheckTest : public QObject {
  Q_OBJECT

 private:
  QStringList messages_;

  // One damaged copy among the generated databases, checked as at start.
  std::unique_ptr<testing::ProgramDir> Damaged(std::string_view file, const std::string& sql) {
    auto dir = std::make_unique<testing::ProgramDir>();
    dir->Damage(file, sql);
    RunStartupCheck();
    return dir;
  }

 private Q_SLOTS:
  void initTestCase() {
    SetInfoMessageHandler([this](const QString& text) { messages_ << text; });
    TFrmQiming::SetProcessEnd([] {});
  }
  void cleanupTestCase() { SetInfoMessageHandler({}); }
  void init() { messages_.clear(); }

  void startTellsOnceInTheStatusBarAndAMessage() {
    auto dir = Damaged("VelFile.dll", "DROP TABLE sancai2009");
    const std::vector<DatabaseHealth> results = RunStartupCheck();
    TFrmQiming window;
    window.show();
    TellDatabaseCheck(window, results);
    QTRY_COMPARE(messages_.size(), 1);
    QCOMPARE(messages_[0],
             QStringLiteral("错误：参考数据库 VelFile.dll 已损坏（缺少表 sancai2009），请重新安装 "
                            "Zorvan。"));
    auto* notice = window.statusBar()->findChild<QLabel*>(QStringLiteral("StatusDatabase"));
    QVERIFY(notice != nullptr);
    QCOMPARE(notice->text(), QStringLiteral("参考数据库有问题：VelFile.dll"));
    QTest::qWait(50);
    QCOMPARE(messages_.size(), 1);  // once
  }

  void soundDatabasesTellNothing() {
    testing::ProgramDir dir;
    const std::vector<DatabaseHealth> results = RunStartupCheck();
    TFrmQiming window;
    window.show();
    TellDatabaseCheck(window, results);
    QTest::qWait(50);
    QCOMPARE(messages_, QStringList());
    QVERIFY(window.statusBar()->findChild<QLabel*>(QStringLiteral("StatusDatabase")) == nullptr);
  }

  // 姓名分析 of 王明 with a grade table of NULLs: the message, no report, no score.
  void nameAnalysisShowsNoMadeUpScore() {
    auto dir = Damaged("VelFile.dll", "UPDATE sancai SET djc = NULL");
    TFrmmain window;
    window.show();
    window.findChild<QLineEdit*>(QStringLiteral("NameA"))->setText(QStringLiteral("王"));
    window.findChild<QLineEdit*>(QStringLiteral("NameB"))->setText(QStringLiteral("明"));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("RzButton1")), Qt::LeftButton);
    QCOMPARE(messages_,
             QStringList{QStringLiteral("错误：参考数据库 VelFile.dll 已损坏（表 sancai 的列 djc "
                                        "有 125 个空值），请重新安装 Zorvan。")});
    QCOMPARE(window.findChild<QPlainTextEdit*>(QStringLiteral("RzMemo1"))->toPlainText(),
             QString());
  }

  // The naming run, the dream and the almanac windows refuse to start; the
  // eight-characters reading says why instead of showing a reading.
  void commandsOnAFailedFileSaySo() {
    {
      auto dir = Damaged("Zorvan.dll", "DELETE FROM word");
      TFrmQiming window;
      window.show();
      QTest::qWait(20);
      QCOMPARE(messages_, QStringList());  // the start-up check tells it, not the window
      window.StartButton->click();
      QCOMPARE(messages_.size(), 1);
      QVERIFY(
          messages_[0].contains(QStringLiteral("参考数据库 Zorvan.dll 已损坏（表 word 是空的）")));
    }
    messages_.clear();
    {
      auto dir = Damaged("dream.dll", "DELETE FROM Tclass");
      RunGuarded(nullptr, [] { TFrmheartJx window; });
      QCOMPARE(messages_.size(), 1);
      QVERIFY(
          messages_[0].contains(QStringLiteral("参考数据库 dream.dll 已损坏（表 Tclass 是空的）")));
    }
    messages_.clear();
    {
      auto dir = Damaged("VelBirth.dll", "UPDATE Noter SET Cid = NULL");
      RunGuarded(nullptr, [] { TFormHuangdao window; });
      QCOMPARE(messages_.size(), 1);
      QVERIFY(messages_[0].contains(QStringLiteral("参考数据库 VelBirth.dll 已损坏")));
    }
    messages_.clear();
    {
      // A knowledge article and the phone reading on files that failed.
      auto birth = Damaged("VelBirth.dll", "DROP TABLE Noter");
      RunGuarded(nullptr, [] { OpenArticle(nullptr, "XM016"); });
      QCOMPARE(messages_.size(), 1);
      QVERIFY(
          messages_[0].contains(QStringLiteral("参考数据库 VelBirth.dll 已损坏（缺少表 Noter）")));
    }
    messages_.clear();
    {
      auto dream = Damaged("dream.dll", "UPDATE shouji SET title = NULL");
      TFrm_SJcs window;
      window.show();
      const QString before = window.NumberLine->text();
      window.Number->setText(QStringLiteral("13912345678"));
      QTest::keyClick(window.Number, Qt::Key_Return);
      QCOMPARE(messages_.size(), 1);
      QVERIFY(messages_[0].contains(
          QStringLiteral("参考数据库 dream.dll 已损坏（表 shouji 的列 title")));
      QCOMPARE(window.NumberLine->text(), before);
    }
    messages_.clear();
    {
      // 八字奥秘 with an emptied nayin table: no reading with empty columns.
      auto dir = Damaged("Tgcode.dll", "DELETE FROM jiazi");
      QPlainTextEdit pane;
      pane.setPlainText(QStringLiteral("上一次的内容"));
      const BaziInputs inputs{Gbk("李"), "1984", "02", "04", Gbk("午 12"), "00", Gbk("男"), 0};
      QVERIFY(ShowBaziReport(nullptr, inputs, &pane, nullptr) == nullptr);
      QCOMPARE(messages_.size(), 1);
      QVERIFY(
          messages_[0].contains(QStringLiteral("参考数据库 Tgcode.dll 已损坏（表 jiazi 是空的）")));
      QCOMPARE(pane.toPlainText(), QStringLiteral("上一次的内容"));
    }
  }

  void theSurnameFieldTakesFourCharacters() {
    testing::ProgramDir dir;
    TFrmQiming window;
    auto* surname = window.findChild<QLineEdit*>(QStringLiteral("Xing"));
    surname->setText(QString(2000, QChar(u'王')));
    QCOMPARE(surname->text(), QStringLiteral("王王王王"));
  }
};

QTEST_MAIN(DatabaseCheckTest)
#include "databasecheck_test.moc"
