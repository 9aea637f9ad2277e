/*
 * Drives the dream window TFrmheartJx against a small fixture database with two categories and
 * three entries. initTestCase builds that database once, points the program directory at it, and
 * swaps the message and save-file dialogs for lambdas that record into messages_ and proposed_ and
 * answer with nextFile_. init clears messages_ and nextFile_ and shows a new window for each test,
 * and cleanup destroys it, so every test starts with an empty pane and no last topic.
 */
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/fixture_db.h"
#include "data/ReferenceStore.h"
#include "reports/DreamBook.h"
#include "text/Gbk.h"
#include "text/Text.h"
#include "windows/DreamWindow.h"
#include "windows/InfoMessage.h"
#include "windows/TextOutput.h"

using namespace zorvan;

class DreamWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testing::FixtureDb> db_;
  std::unique_ptr<TFrmheartJx> window_;
  QStringList messages_;
  QString proposed_;
  // Path the fake save dialog returns; left empty, it stands for a cancelled dialog.
  QString nextFile_;

  // Writes one JMTable row: the title goes through QuotedSql, the text is converted to GBK and
  // then by EncodeDreamText before it is put between quotes, and the category is the numeric id
  // matched against Tclass.ZMID.
  void Add(const char* title, const char* text, int category) {
    db_->Exec("INSERT INTO JMTable VALUES (" + QuotedSql(title) + ", '" +
              EncodeDreamText(Gbk(text)) + "', " + std::to_string(category) + ")");
  }

  // Splits on newlines only, so blank lines and a trailing newline show up as empty strings in
  // comparisons.
  QStringList PaneLines() const { return window_->MemoResult->toPlainText().split(QChar(u'\n')); }

 private Q_SLOTS:
  void initTestCase() {
    db_ = std::make_unique<testing::FixtureDb>("dreamwin", "dream.dll");
    db_->Exec("CREATE TABLE Tclass (ZMID INTEGER, ZMCLASS TEXT)");
    db_->Exec("CREATE TABLE JMTable (TITLE TEXT, CONENT TEXT, CLASEID INTEGER)");
    // Category 2 is inserted first, yet the window lists 天象 at index 0, so its list does not
    // follow insertion order.
    db_->Exec("INSERT INTO Tclass VALUES (2, '动物'), (1, '天象')");
    Add("下雨", "梦见下雨，主家中添喜。", 1);
    Add("大雨", "梦见大雨，诸事顺遂。", 1);
    Add("老虎", "梦见老虎，主得贵人。", 2);
    SetProgramDirectory(db_->Dir().string() + "/");
    SetInfoMessageHandler([this](const QString& text) { messages_ << text; });
    SetSaveFileChooser(
        [this](QWidget*, const QString&, const QString& proposed, const QString&) -> QString {
          proposed_ = proposed;
          return nextFile_;
        });
  }

  void init() {
    messages_.clear();
    nextFile_.clear();
    window_ = std::make_unique<TFrmheartJx>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  void cleanup() { window_.reset(); }

  void opensWithTheCategoriesAndSubstringPreset() {
    QCOMPARE(window_->CBClass->count(), 2);
    QCOMPARE(window_->CBClass->itemText(0), QStringLiteral("天象"));
    QVERIFY(window_->RBLike->isChecked());
    QCOMPARE(window_->CBItem->count(), 0);
    QCOMPARE(window_->LastTopic(), QString());
  }

  void leavingTheCategoryListsItsEntries() {
    window_->CBClass->setCurrentText(QStringLiteral("天象"));
    window_->CBClassExit();
    QCOMPARE(window_->CBItem->count(), 2);
    window_->CBClass->setCurrentText(QString());
    window_->CBClassExit();  // empty: the entries stay
    QCOMPARE(window_->CBItem->count(), 2);
    window_->CBItem->setCurrentIndex(1);
    window_->CBItemClick();
    // Index 1 is 大雨, the second entry of category 1; choosing it shows its text alone, without
    // title or indent.
    QCOMPARE(PaneLines(), QStringList{QStringLiteral("梦见大雨，诸事顺遂。")});
    QCOMPARE(window_->LastTopic(), QStringLiteral("大雨"));
  }

  void focusLeavingTheCategoryListsItsEntries() {
    // Focus-out events are delivered only inside the active window, so the window is activated
    // before the focus moves.
    window_->activateWindow();
    window_->CBClass->setFocus();
    window_->CBClass->setCurrentText(QStringLiteral("动物"));
    QApplication::processEvents();
    window_->Theme->setFocus();
    // QTRY_COMPARE polls, because the item list is filled only once the focus-out event has been
    // handled.
    QTRY_COMPARE(window_->CBItem->count(), 1);
    QCOMPARE(window_->CBItem->itemText(0), QStringLiteral("老虎"));
  }

  void substringSearchWithTwoMatches() {
    // The blanks around 雨 are trimmed, and the default substring mode matches both rain entries.
    window_->Theme->setText(QStringLiteral(" 雨 "));
    window_->RzBitBtn1Click();
    QCOMPARE(messages_, QStringList{QStringLiteral("共找到2记录！")});
    // Each match gives its title, a blank line, its text indented by four blanks and a blank line;
    // one more blank line separates the two matches.
    QCOMPARE(PaneLines(), (QStringList{QStringLiteral("下雨"), QString(),
                                       QStringLiteral("    梦见下雨，主家中添喜。"), QString(),
                                       QString(), QStringLiteral("大雨"), QString(),
                                       QStringLiteral("    梦见大雨，诸事顺遂。"), QString()}));
  }

  void apostropheAndNoMatch() {
    // An apostrophe in the searched text must not break the query: the search ends in one no-match
    // message and an empty pane.
    window_->Theme->setText(QStringLiteral("a'b"));
    window_->RzBitBtn1Click();
    QCOMPARE(messages_.size(), 1);
    QVERIFY(messages_[0].startsWith(QStringLiteral("没有找到结果")));
    QCOMPARE(window_->MemoResult->toPlainText(), QString());
  }

  void saveProposesTheTopicAndAppendsTxt() {
    QTemporaryDir dir;
    window_->Theme->setText(QStringLiteral("老虎"));
    window_->RBExact->setChecked(true);
    window_->RzBitBtn1Click();
    // Choosing a.txt still gets .txt appended, so the GBK text with its CRLF ending lands in
    // a.txt.txt.
    nextFile_ = dir.filePath(QStringLiteral("a.txt"));
    window_->RzBitBtn2Click();
    QCOMPARE(proposed_, QStringLiteral("老虎"));
    QFile saved(dir.filePath(QStringLiteral("a.txt.txt")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray::fromStdString(Gbk("梦见老虎，主得贵人。") + "\r\n"));

    // With 雨? as the searched text the dialog proposes the *.txt pattern instead of a topic; the
    // empty nextFile_ then cancels it.
    window_->Theme->setText(QStringLiteral("雨?"));
    window_->RzBitBtn1Click();
    nextFile_.clear();
    window_->RzBitBtn2Click();
    QCOMPARE(proposed_, QStringLiteral("*.txt"));
  }
};

QTEST_MAIN(DreamWindowTest)
#include "dreamwin_test.moc"
