/*
 * Exercises the main naming window TFrmQiming. initTestCase points the program directory at the
 * build output, records messages, and replaces the save dialog with a lambda that stores its title
 * and filter in dialog_, its proposal in proposed_ and answers with nextFile_; SetProcessEnd gets
 * a no-op so leaving the program does not end the test run. init clears messages_ and refreshes_
 * and shows a fresh window whose refresh hook records each refreshed surname. nextFile_, proposed_
 * and dialog_ are not reset between tests, so tests that read them set them first. The tests cover
 * defaults, menus, field corrections, layout widths, saving, printing and exit.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QValidator>

#include "TestConfig.h"
#include "app/AppSetup.h"
#include "app/ZorvanMain.h"
#include "data/ReferenceStore.h"
#include "naming/NamePlacer.h"
#include "text/Gbk.h"
#include "windows/Fonts.h"
#include "windows/InfoMessage.h"
#include "windows/QtText.h"
#include "windows/TextOutput.h"

using namespace zorvan;

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TFrmQiming> window_;
  QStringList messages_;
  // Surnames passed to the refresh hook, one per refresh, in order.
  QStringList refreshes_;
  QString nextFile_;
  QString proposed_;
  // Title and filter of the last save dialog, joined by a vertical bar.
  QString dialog_;

  // Gives the field focus and then moves it to StartButton, processing events after each step, so
  // the field receives a real focus-out and its leave handling runs.
  void Leave(QWidget* field) {
    field->setFocus();
    QApplication::processEvents();
    window_->StartButton->setFocus();
    QApplication::processEvents();
  }

  // Separators appear as a dash; a title matching no menu yields an empty list.
  QStringList MenuCaptions(const QString& title) {
    for (QAction* menu : window_->menuBar()->actions()) {
      if (menu->text() != title) continue;
      QStringList captions;
      for (QAction* a : menu->menu()->actions())
        captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
      return captions;
    }
    return {};
  }

 private Q_SLOTS:
  void initTestCase() {
    SetProgramDirectory(ZORVAN_BIN_DIR);
    SetInfoMessageHandler([this](const QString& text) { messages_ << text; });
    SetSaveFileChooser([this](QWidget*, const QString& title, const QString& proposed,
                              const QString& filter) -> QString {
      dialog_ = title + QStringLiteral("|") + filter;
      proposed_ = proposed;
      return nextFile_;
    });
    // Keeps the exit path from ending the test process.
    TFrmQiming::SetProcessEnd([] {});
  }

  void init() {
    messages_.clear();
    refreshes_.clear();
    window_ = std::make_unique<TFrmQiming>();
    window_->SetRefreshHook([this](TFrmQiming&, const QString& surname) { refreshes_ << surname; });
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // Focus-out events reach widgets only in the active window, which Leave relies on.
    window_->activateWindow();
  }

  void cleanup() { window_.reset(); }

  void opensWithItsDefaults() {
    QCOMPARE(window_->windowTitle(), QStringLiteral("Zorvan起名软件"));
    QCOMPARE(window_->size(), QSize(800, 600));
    QCOMPARE(window_->Xing->text(), QString());
    QCOMPARE(window_->CBsex->currentText(), QStringLiteral("男"));
    QCOMPARE(window_->ComDate->currentText(), QStringLiteral("公历"));
    QCOMPARE(window_->SYear->currentText(), QStringLiteral("2010"));
    // The year list holds 141 entries.
    QCOMPARE(window_->SYear->count(), 141);
    QCOMPARE(window_->SMonth->currentText(), QStringLiteral("01"));
    QCOMPARE(window_->Sday->itemText(30), QStringLiteral("31"));
    QCOMPARE(window_->Shour->currentText(), QStringLiteral("子 0"));
    QCOMPARE(window_->Shour->count(), 24);
    QCOMPARE(window_->Shour->itemText(2), QStringLiteral("丑 2"));
    // The hour list has 24 entries, and hour 23 is listed under 子 again, as is hour 0.
    QCOMPARE(window_->Shour->itemText(23), QStringLiteral("子 23"));
    QCOMPARE(window_->CBFen->currentText(), QStringLiteral("01"));
    QCOMPARE(window_->CBFen->itemText(0), QStringLiteral("00"));
    for (QCheckBox* box : {window_->CBjin, window_->CBMu, window_->CBshui, window_->CBhuo,
                           window_->CBTu, window_->CBzhishukongz, window_->CBFeeXX}) {
      QVERIFY(!box->isChecked());
    }
    QVERIFY(window_->CBInitFee->isChecked());
    QCOMPARE(window_->CBdijizi->currentText(), QStringLiteral("第二字"));
    QCOMPARE(window_->CBCode->count(), 1);
    QCOMPARE(window_->CBCode->currentText(), QStringLiteral("电脑全自动"));
    QCOMPARE(window_->CBXingshi->currentText(), QStringLiteral("双字名"));
    QCOMPARE(window_->ZuidiFee->text(), QStringLiteral("80"));
    QCOMPARE(window_->Sorcss->text(), QStringLiteral("95"));
    // The pane shows exactly the introduction lines, one per line.
    QCOMPARE(window_->MemoSuccess->toPlainText().split(QChar(u'\n')),
             TFrmQiming::IntroductionLines());
    QVERIFY(window_->GoodName->toPlainText().isEmpty());
    QVERIFY(!window_->REbazi->isVisible());
    QVERIFY(!window_->MemoSuoyou->isVisible());
    QVERIFY(window_->Connection() != nullptr);
  }

  void menusAndToolbarInOrder() {
    QStringList titles;
    for (QAction* menu : window_->menuBar()->actions()) titles << menu->text();
    QCOMPARE(titles, (QStringList{QStringLiteral("系统(&F)"), QStringLiteral("起名百科(&Q)"),
                                  QStringLiteral("吉日(&D)"), QStringLiteral("解梦(&J)"),
                                  QStringLiteral("民俗(&M)"), QStringLiteral("工具(&G)"),
                                  QStringLiteral("服务(&R)"), QStringLiteral("帮助(&H)")}));
    QCOMPARE(MenuCaptions(QStringLiteral("系统(&F)")),
             (QStringList{QStringLiteral("新建起名(&N)"), QStringLiteral("保存起名(&S)"),
                          QStringLiteral("打印设置(&U)"), QStringLiteral("打印(&P)"),
                          QStringLiteral("关闭软件(&X)")}));
    QStringList knowledge = MenuCaptions(QStringLiteral("起名百科(&Q)"));
    QCOMPARE(knowledge.size(), 19);
    // The blank before (&F) belongs to the caption as it stands.
    QCOMPARE(knowledge.at(5), QStringLiteral("数理暗示因素 (&F)"));
    QCOMPARE(knowledge.at(12), QStringLiteral("-"));
    QCOMPARE(knowledge.mid(16), (QStringList{QStringLiteral("-"), QStringLiteral("五格数理(&W)"),
                                             QStringLiteral("三才参数(&S)")}));
    QCOMPARE(MenuCaptions(QStringLiteral("工具(&G)")),
             (QStringList{QStringLiteral("手机号码分析(&S)"), QStringLiteral("QQ号码分析(&Q)"),
                          QStringLiteral("更多数字分析(&G)"), QStringLiteral("网名分析(&W)"),
                          QStringLiteral("-"), QStringLiteral("生男生女(&N)"),
                          QStringLiteral("万年历法(&L)"), QStringLiteral("-"),
                          QStringLiteral("八字奥秘(&B)"), QStringLiteral("姓名分析(&M)"),
                          QStringLiteral("五行查询(&X)")}));
    QStringList buttons;
    for (QAction* a : window_->MainToolBar->actions()) buttons << a->text();
    QCOMPARE(buttons,
             (QStringList{
                 QStringLiteral("快速起名"), QStringLiteral("八字奥秘"), QStringLiteral("姓名分析"),
                 QStringLiteral("五行查询"), QStringLiteral("五格数理"), QStringLiteral("三才参数"),
                 QStringLiteral("黄道吉日"), QStringLiteral("周公解梦"), QStringLiteral("生男生女"),
                 QStringLiteral("万年历法"), QStringLiteral("退出软件")}));
    QCOMPARE(window_->MainToolBar->iconSize(), QSize(32, 32));
    QCOMPARE(window_->MainToolBar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
  }

  // Alt and a letter opens one menu, and inside a menu each letter picks one
  // entry; a shortcut key belongs to one entry of the whole menu bar.
  void accessLettersAndShortcutsAreUnique() {
    QSet<QKeySequence> menuLetters;
    QSet<QKeySequence> shortcuts;
    for (QAction* menu : window_->menuBar()->actions()) {
      // QKeySequence::mnemonic extracts the Alt+letter from the ampersand in a caption; a caption
      // without one yields an empty sequence, which fails the check.
      const QKeySequence letter = QKeySequence::mnemonic(menu->text());
      QVERIFY2(!letter.isEmpty() && !menuLetters.contains(letter), qPrintable(menu->text()));
      menuLetters << letter;
      QSet<QKeySequence> entryLetters;
      for (QAction* entry : menu->menu()->actions()) {
        if (entry->isSeparator()) continue;
        const QKeySequence entryLetter = QKeySequence::mnemonic(entry->text());
        QVERIFY2(!entryLetter.isEmpty() && !entryLetters.contains(entryLetter),
                 qPrintable(entry->text()));
        entryLetters << entryLetter;
        if (entry->shortcut().isEmpty()) continue;
        QVERIFY2(!shortcuts.contains(entry->shortcut()), qPrintable(entry->text()));
        shortcuts << entry->shortcut();
      }
    }
    // Exactly five entries across the menu bar carry a shortcut.
    QCOMPARE(shortcuts.size(), 5);
  }

  void messagesOfTheHelpMenu() {
    for (QAction* menu : window_->menuBar()->actions()) {
      if (menu->text() != QStringLiteral("帮助(&H)")) continue;
      for (QAction* a : menu->menu()->actions()) {
        // Only the upgrade entry is triggered; it shows a single message.
        if (a->text() == QStringLiteral("软件升级(&U)")) a->trigger();
      }
    }
    QCOMPARE(messages_, QStringList{QStringLiteral("感谢你的使用,软件是最新版无需升级!")});
  }

  void fieldEventsCorrectAndRefresh() {
    Leave(window_->Xing);
    // Leaving the empty surname field calls no refresh hook.
    QVERIFY(refreshes_.isEmpty());  // an empty surname refreshes nothing

    window_->Xing->setText(QStringLiteral(" 王 "));
    // Blanks around the surname are trimmed before the refresh: " 王 " refreshes 王.
    Leave(window_->Xing);
    QCOMPARE(refreshes_, QStringList{QStringLiteral("王")});

    window_->ZuidiFee->setText(QStringLiteral("abc"));
    Leave(window_->ZuidiFee);
    // A non-numeric minimum score is replaced by 70, not by the default 80, and refreshes again,
    // making two.
    QCOMPARE(window_->ZuidiFee->text(), QStringLiteral("70"));
    QCOMPARE(refreshes_.size(), 2);
    window_->ZuidiFee->setText(QString());
    Leave(window_->ZuidiFee);
    // An empty minimum stays empty; it refreshes once more, making three, as the next check shows.
    QCOMPARE(window_->ZuidiFee->text(), QString());

    window_->Sorcss->setText(QStringLiteral("9x"));
    Leave(window_->Sorcss);
    // 9x in the threshold goes back to 95 without a refresh, so the count stays at three.
    QCOMPARE(window_->Sorcss->text(), QStringLiteral("95"));
    QCOMPARE(refreshes_.size(), 3);  // the threshold does not refresh

    window_->Gudingzi->setText(QStringLiteral("晨"));
    Leave(window_->Gudingzi);
    QCOMPARE(refreshes_.size(), 4);
    // Changing the fixed character and clicking CBFeeXX each refresh once, reaching five.
    window_->CBFeeXX->click();
    QCOMPARE(refreshes_.size(), 5);
  }

  void fixedCharacterHoldsTwoBytes() {
    QTest::keyClicks(window_->Gudingzi, QStringLiteral("abc"));
    // The field holds two bytes, so the third letter is dropped.
    QCOMPARE(window_->Gudingzi->text(), QStringLiteral("ab"));
    int position = 0;
    QString one = QStringLiteral("晨");
    QString two = QStringLiteral("晨曦");
    // One Chinese character takes two GBK bytes and is accepted; two take four and are invalid.
    QCOMPARE(window_->Gudingzi->validator()->validate(one, position), QValidator::Acceptable);
    QCOMPARE(window_->Gudingzi->validator()->validate(two, position), QValidator::Invalid);
  }

  void singleCharacterNameDisablesTheFixedCharacter() {
    window_->CBzhishukongz->setChecked(true);
    window_->Gudingzi->setText(QStringLiteral("晨"));
    window_->CBXingshi->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt emits only for user choices, so the signal
    // is emitted by hand.
    Q_EMIT window_->CBXingshi->activated(1);
    // A single-character name unchecks and disables CBzhishukongz, disables CBdijizi and clears
    // the fixed character.
    QVERIFY(!window_->CBzhishukongz->isChecked());
    QVERIFY(!window_->CBzhishukongz->isEnabled());
    QVERIFY(!window_->CBdijizi->isEnabled());
    QVERIFY(window_->Gudingzi->text().isEmpty());
    window_->CBXingshi->setCurrentIndex(0);
    Q_EMIT window_->CBXingshi->activated(0);
    // Back at index 0 both controls are enabled again, but neither the check nor the character is
    // restored.
    QVERIFY(window_->CBzhishukongz->isEnabled());
    QVERIFY(window_->CBdijizi->isEnabled());
    QVERIFY(!window_->CBzhishukongz->isChecked());
    QVERIFY(window_->Gudingzi->text().isEmpty());
  }

  // Qt appends the application's display name to every window title when one
  // is set; the program sets none, so "提示", "保存", "姓名分析" stay as they are.
  void windowTitlesGetNothingAppended() {
    SetUpApplication();
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Zorvan起名软件"));
    // Once an application name is set, the display name follows it, which is what the program's
    // titles depend on.
    QApplication::setApplicationName(QStringLiteral("x"));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("x"));
    // The real name is put back for the tests that follow.
    QApplication::setApplicationName(QStringLiteral("Zorvan起名软件"));
  }

  void introductionFitsAtTheDefaultSize() {
    QCOMPARE(window_->size(), QSize(800, 600));
    QApplication::processEvents();
    // A maximum of zero means the pane needs no horizontal scroll bar at 800 by 600.
    QCOMPARE(window_->MemoSuccess->horizontalScrollBar()->maximum(), 0);
    const QFontMetrics metrics(window_->MemoSuccess->font());
    for (const QString& line : TFrmQiming::IntroductionLines()) {
      QVERIFY2(metrics.horizontalAdvance(line) <= window_->MemoSuccess->viewport()->width(),
               qPrintable(line));
    }
    // So does a row of six names, and the high-score names beside it.
    const QString row = FromGbk(PadToCell(Gbk("欧阳小明(95分)"))).repeated(6);
    // Six padded cells in a row must fit with 16 pixels to spare.
    QVERIFY(metrics.horizontalAdvance(row) <= window_->MemoSuccess->viewport()->width() - 16);
    QVERIFY(QFontMetrics(window_->GoodName->font())
                .horizontalAdvance(QStringLiteral("欧阳小明(100分)")) <=
            window_->GoodName->viewport()->width() - 16);
  }

  // Names padded with blanks to 16 bytes make straight columns only when every
  // padded cell is equally wide on screen.
  void paddedNamesMakeStraightColumns() {
    for (QPlainTextEdit* pane : {window_->MemoSuccess, window_->GoodName}) {
      // Both panes must actually resolve to the padded-text family, not a substitute.
      QCOMPARE(QFontInfo(pane->font()).family(), PaddedTextFamily());
      const QFontMetrics metrics(pane->font());
      QSet<int> widths;
      for (const char* name :
           {"王明(95分)", "王明(100分)", "王小明(85分)", "欧阳明(90分)", "王小明(100分)",
            "欧阳小明(95分)", "欧阳小明(100分)", "Wang(95分)"}) {
        // Each name is padded in GBK and converted back before it is measured; all of them must
        // share one width.
        widths << metrics.horizontalAdvance(FromGbk(PadToCell(Gbk(name))));
      }
      QCOMPARE(widths.size(), 1);
    }
  }

  void savesThePaneAsGbkText_data() {
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("proposal");
    QTest::addColumn<QString>("written");
    QTest::newRow("surname proposed") << QStringLiteral("张") << QStringLiteral("张")
                                      << QStringLiteral("张") << QStringLiteral("张.txt");
    QTest::newRow("question mark") << QStringLiteral("张?") << QStringLiteral("x")
                                   << QStringLiteral("*.txt") << QStringLiteral("x.txt");
    QTest::newRow("txt appended again") << QStringLiteral("李") << QStringLiteral("a.txt")
                                        << QStringLiteral("李") << QStringLiteral("a.txt.txt");
  }

  void savesThePaneAsGbkText() {
    QFETCH(QString, surname);
    QFETCH(QString, chosen);
    QFETCH(QString, proposal);
    QFETCH(QString, written);
    QTemporaryDir dir;
    window_->Xing->setText(surname);
    nextFile_ = dir.filePath(chosen);
    window_->SaveNaming();
    QCOMPARE(proposed_, proposal);
    QCOMPARE(dialog_, QStringLiteral("保存|文本文件 (*.txt)"));
    QFile file(dir.filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    // The introduction, GBK: 《 is A1 B6.
    QVERIFY(bytes.startsWith("\r\n   \xA1\xB6Zorvan"));
    // One CRLF per introduction line means every line, the last included, ends with CRLF.
    QCOMPARE(bytes.count("\r\n"), TFrmQiming::IntroductionLines().size());
    QVERIFY(messages_.isEmpty());
  }

  void savingAsksBeforeReplacingAndRemembersTheFolder() {
    SetSaveDirectory({});
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // With no remembered folder the dialog starts in Documents, or in the home folder when
    // Documents does not exist.
    QCOMPARE(SaveDirectory(), QFileInfo(documents).isDir() ? documents : QDir::homePath());

    QTemporaryDir dir;
    QFile old(dir.filePath(QStringLiteral("张.txt")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    window_->Xing->setText(QStringLiteral("张"));
    // Chosen without extension, 张 becomes 张.txt, which already exists, so the window asks before
    // replacing it.
    nextFile_ = dir.filePath(QStringLiteral("张"));
    QStringList questions;
    // "No": the dialog opens again, and the user cancels it.
    SetQuestionHandler([&](const QString& text) {
      questions << text;
      // Clearing nextFile_ makes the reopened dialog return empty, which cancels the save and
      // leaves the old file untouched.
      nextFile_.clear();
      return false;
    });
    window_->SaveNaming();
    QCOMPARE(questions.size(), 1);
    QVERIFY(questions.first().contains(QStringLiteral("张.txt")));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
    old.close();

    // "Yes": replaced.
    nextFile_ = dir.filePath(QStringLiteral("张"));
    SetQuestionHandler([&](const QString& text) {
      questions << text;
      return true;
    });
    // This time the answer is yes: a second question is asked and the file is replaced with the
    // introduction.
    window_->SaveNaming();
    QCOMPARE(questions.size(), 2);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QVERIFY(old.readAll().startsWith("\r\n   \xA1\xB6Zorvan"));
    SetQuestionHandler({});
    // The next dialog opens where the user saved last.
    QCOMPARE(SaveDirectory(), QFileInfo(dir.path()).absoluteFilePath());
    // The remembered folder is reset so later tests start from the default again.
    SetSaveDirectory({});
  }

  void emptyPaneIsNotSaved() {
    // A pane holding only blanks and newlines counts as empty: no dialog opens, so proposed_ stays
    // cleared.
    window_->MemoSuccess->setPlainText(QStringLiteral("  \n "));
    proposed_.clear();
    window_->SaveNaming();
    QVERIFY(proposed_.isEmpty());
  }

  void failedSaveIsTold() {
    QTemporaryDir dir;
    // A path inside folders that do not exist cannot be written; the user is told once, with a
    // message beginning 文件没有保存.
    nextFile_ = dir.filePath(QStringLiteral("no/such/folder/name"));
    window_->SaveNaming();
    QCOMPARE(messages_.size(), 1);
    QVERIFY(messages_.first().startsWith(QStringLiteral("文件没有保存")));
  }

  void cancelledSaveWritesNothing() {
    // An empty answer from the dialog writes nothing and shows no message.
    nextFile_.clear();
    window_->SaveNaming();
    QVERIFY(messages_.isEmpty());
  }

  void printsToPdfWithoutAPrinter() {
    // The PDF fallback runs only where no printer is installed.
    if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("a printer is installed here");
    QTemporaryDir dir;
    SetSaveDirectory(dir.path());
    window_->Xing->setText(QStringLiteral("张"));
    nextFile_.clear();  // the user cancels: nothing is written
    // Without a printer the user is told so, then offered a PDF dialog proposing 张.pdf; cancelling
    // it leaves the folder empty.
    window_->PrintNaming();
    QCOMPARE(messages_.size(), 1);
    QVERIFY(messages_.first().startsWith(QStringLiteral("没有找到打印机")));
    QCOMPARE(dialog_, QStringLiteral("保存为 PDF 文件|PDF 文件 (*.pdf)"));
    QCOMPARE(proposed_, QStringLiteral("张.pdf"));
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    nextFile_ = dir.filePath(QStringLiteral("张"));
    // Chosen as 张, the file gets .pdf appended and becomes the only file in the folder, with real
    // content above 1000 bytes.
    window_->PrintNaming();
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("张.pdf"))).size() > 1000);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("张.pdf")});
    SetSaveDirectory({});
  }

  void exitRemovesTheLockFile() {
    QTemporaryDir dir;
    // The lock file is looked for in the program directory, so a temporary one is used here.
    SetProgramDirectory(dir.path().toStdString());
    QFile lock(dir.filePath(QStringLiteral("Zorvan.ldb")));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.close();
    bool ended = false;
    TFrmQiming::SetProcessEnd([&ended] { ended = true; });
    // The exit button calls the process-end hook, deletes Zorvan.ldb and drops the database
    // connection.
    window_->ExitButton->click();
    QVERIFY(ended);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("Zorvan.ldb"))));
    QVERIFY(window_->Connection() == nullptr);
    // Hook and program directory are restored for the tests that follow.
    TFrmQiming::SetProcessEnd([] {});
    SetProgramDirectory(ZORVAN_BIN_DIR);
  }
};

QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
