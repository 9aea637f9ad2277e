/*
 * Checks, on the generated databases, that text typed into the program's windows stays as typed.
 * PrepareProgram sets the program up once and routes its messages into messages_, which init
 * empties before each test. Commit imitates an input method, EditableLists gathers every editable
 * combo box of a window, and ExpectTypedTextKept types a one-character prefix of a longer item
 * into each of them and checks it survives losing focus. The remaining tests cover the
 * phone-number field's editing keys and paste rules, the messages for texts that do not convert,
 * characters outside GBK, Enter in the dream theme and unknown characters in the element query.
 */
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <memory>

#include "TestConfig.h"
#include "app/ZorvanMain.h"
#include "calendar/Clock.h"
#include "data/ReferenceStore.h"
#include "gui/program_setup.h"
#include "windows/AlmanacWindow.h"
#include "windows/DreamWindow.h"
#include "windows/ElementWindow.h"
#include "windows/InfoMessage.h"
#include "windows/NameAnalysisWindow.h"
#include "windows/NicknameWindow.h"
#include "windows/NumberWindow.h"

using namespace zorvan;

// What the user types stays as typed: the editable lists of every window, the
// number fields with their editing keys, characters GBK lacks, and the
// messages of texts that do not convert, all on the generated databases.
class FieldEditingTest : public QObject {
  Q_OBJECT

 private:
  // Handed to PrepareProgram in initTestCase; the tests read from it the messages the program
  // showed.
  QStringList messages_;

  // Text as an input method commits it.
  static void Commit(QWidget* field, const QString& text) {
    QInputMethodEvent event;
    // Sent synchronously, so the field has handled the commit when this returns; a message the
    // field raises afterwards is awaited with QTRY_ checks.
    event.setCommitString(text);
    QApplication::sendEvent(field, &event);
  }

  static QList<QComboBox*> EditableLists(QWidget* window) {
    QList<QComboBox*> lists;
    // findChildren searches recursively, so boxes nested inside panels and layouts are included
    // too.
    for (QComboBox* box : window->findChildren<QComboBox*>()) {
      if (box->isEditable()) lists << box;
    }
    return lists;
  }

  static QAction* ToolbarAction(TFrmQiming& window, const QString& caption) {
    for (QAction* action : window.MainToolBar->actions()) {
      if (action->text() == caption) return action;
    }
    // qFatal aborts the whole test binary, not just the running test, when no button carries the
    // caption.
    qFatal("no toolbar button");
  }

  // The typed text of every editable list of a window stays as typed, also
  // after the focus has left it, although longer items begin with it.
  void ExpectTypedTextKept(QWidget* window) {
    const QList<QComboBox*> lists = EditableLists(window);
    // A window without any editable list would pass vacuously, so at least one is required.
    QVERIFY(!lists.isEmpty());
    for (QComboBox* box : lists) {
      QString typed;
      // Takes the first character of the first item longer than one character, so the typed text
      // is a proper prefix of an item, where the combo box's completion could extend it.
      for (int i = 0; i < box->count() && typed.isEmpty(); ++i) {
        if (box->itemText(i).size() > 1) typed = box->itemText(i).left(1);
      }
      // Names the box whose items are all too short to yield a prefix.
      QVERIFY2(!typed.isEmpty(), qPrintable(box->objectName()));
      box->clearEditText();
      box->lineEdit()->setFocus();
      for (QChar c : typed) {
        // Each character is sent as a key event with Key_unknown and its text, so Chinese
        // characters also go through the key path rather than an input-method commit.
        QTest::sendKeyEvent(QTest::Click, box->lineEdit(), Qt::Key_unknown, QString(c),
                            Qt::NoModifier);
      }
      QCOMPARE(box->currentText(), typed);
      // Moving focus to the window and processing events makes the box lose focus before the
      // second check.
      window->setFocus();
      QApplication::processEvents();
      QCOMPARE(box->currentText(), typed);
    }
  }

  static QString Refusal(const QString& character) {
    return QStringLiteral("刚输入的字“%1”不在本软件所用的汉字字库中，无法输入，请换一个字。")
        .arg(character);
  }

 private Q_SLOTS:
  void initTestCase() { zorvan::testing::PrepareProgram(messages_); }

  void init() { messages_.clear(); }

  void everyEditableListKeepsWhatIsTyped() {
    TFrmQiming main;
    main.show();
    ExpectTypedTextKept(&main);
    TFrmmain analysis;
    analysis.show();
    ExpectTypedTextKept(&analysis);
    TFrmheartJx dreams;
    dreams.show();
    ExpectTypedTextKept(&dreams);
    auto* almanac = new TFormHuangdao;
    almanac->show();
    // The almanac is created with new and only closed, unlike the stack-allocated windows above.
    ExpectTypedTextKept(almanac);
    almanac->close();
  }

  void choosingFromTheListStillWorks() {
    TFrmQiming main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // The edit text is set to 1 first, so picking from the popup has to replace typed text.
    main.SMonth->setEditText(QStringLiteral("1"));
    main.SMonth->showPopup();
    QAbstractItemView* view = main.SMonth->view();
    // Row 9 is the tenth item, which reads 10.
    view->setCurrentIndex(main.SMonth->model()->index(9, 0));
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(main.SMonth->currentText(), QStringLiteral("10"));
  }

  // 2010 / 1 / 5 typed into the almanac is looked up as 2010-1-5, not 2010-10-05.
  void almanacLooksUpTheTypedDay() {
    auto* window = new TFormHuangdao;
    window->show();
    QApplication::processEvents();
    const QList<std::pair<QComboBox*, QString>> typed = {{window->CBYear, QStringLiteral("2010")},
                                                         {window->CBMonth, QStringLiteral("1")},
                                                         {window->CBDay, QStringLiteral("5")}};
    for (const auto& [box, text] : typed) {
      box->clearEditText();
      QTest::keyClicks(box->lineEdit(), text);
    }
    window->RzBitBtn1Click();
    // The overview begins with the date exactly as typed, followed by two blanks.
    QVERIFY2(window->LbOverview->text().startsWith(QStringLiteral("2010-1-5  ")),
             qPrintable(window->LbOverview->text()));
    window->close();
  }

  // A screen reader reads the red overview line itself, not only its caption.
  void almanacOverviewIsReadable() {
    auto* window = new TFormHuangdao;
    window->show();
    QApplication::processEvents();
    // Untouched, the almanac opens on 2010-03-07.
    QVERIFY(window->LbOverview->text().startsWith(QStringLiteral("2010-03-07  ")));
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(window->LbOverview);
    QVERIFY(line != nullptr);
    // The accessible name carries the label's own text, while its caption is given as the
    // description.
    QCOMPARE(line->text(QAccessible::Name), window->LbOverview->text());
    QCOMPARE(line->text(QAccessible::Description), QStringLiteral("当日统览"));
    window->close();
  }

  void numberFieldTakesEveryEditingKey() {
    TFrm_SJcs window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QLineEdit* field = window.Number;
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("12345"));
    // Home then Delete removes the first digit: 12345 becomes 2345.
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, Qt::Key_Delete);
    QCOMPARE(field->text(), QStringLiteral("2345"));
    QTest::keyClick(field, Qt::Key_End);
    // Two Shift+Left presses from the end select the last two digits, 45.
    QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(field->selectedText(), QStringLiteral("45"));
    QTest::keyClick(field, Qt::Key_Delete);
    QCOMPARE(field->text(), QStringLiteral("23"));
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(field->selectedText(), QStringLiteral("23"));
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("23"));
    QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(field->text(), QString());
    // Ctrl+X left the field empty, so two pastes of 23 give 2323.
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->text(), QStringLiteral("2323"));
    // Letters, blanks and signs typed one by one still do nothing.
    QTest::keyClicks(field, QStringLiteral("a -+"));
    QCOMPARE(field->text(), QStringLiteral("2323"));
  }

  void numbersWrittenWithBlanksAndDashesArePasted_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("field");
    // Blanks, dashes, full-width digits and the full-width blank are dropped, leaving the eleven
    // digits; letters, or a twelfth digit as in the last row, leave the field empty.
    QTest::newRow("blanks") << QStringLiteral("139 1234 5678") << QStringLiteral("13912345678");
    QTest::newRow("dashes") << QStringLiteral("139-1234-5678") << QStringLiteral("13912345678");
    QTest::newRow("wide digits") << QStringLiteral("１３９　１２３４－５６７８")
                                 << QStringLiteral("13912345678");
    QTest::newRow("letters refused") << QStringLiteral("139abc") << QString();
    QTest::newRow("too long refused") << QStringLiteral("139 1234 5678 9") << QString();
  }

  void numbersWrittenWithBlanksAndDashesArePasted() {
    QFETCH(QString, pasted);
    QFETCH(QString, field);
    TFrm_SJcs window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::clipboard()->setText(pasted);
    window.Number->setFocus();
    QTest::keyClick(window.Number, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(window.Number->text(), field);
    // A refused paste ends the row here, since there is nothing to analyse.
    if (field.isEmpty()) return;
    // Return analyses the number: no message appears, the number line repeats it, and the title
    // line holds more than its bare 状态： prefix.
    QTest::keyClick(window.Number, Qt::Key_Return);
    QCOMPARE(messages_, QStringList());
    QCOMPARE(window.NumberLine->text(), QStringLiteral("手机号码是：13912345678"));
    QVERIFY(window.TitleLine->text().size() > QStringLiteral("状态：").size());
  }

  // Texts that do not convert are told in Chinese, naming the field and the value.
  void conversionMessagesNameTheFieldAndValue_data() {
    QTest::addColumn<bool>("bazi");  // else the name analysis window
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("hour");
    // Index set on the ComDate box of either window.
    QTest::addColumn<int>("dateKind");
    QTest::addColumn<QString>("message");
    const QString hour = QStringLiteral("子 0");
    QTest::newRow("analysis, no such day")
        << false << QStringLiteral("02") << QStringLiteral("30") << hour << 0
        << QStringLiteral("错误：出生日期 2010-02-30 不存在，请重新选择。");
    QTest::newRow("analysis, lunar month no number")
        << false << QStringLiteral("正") << QStringLiteral("1") << hour << 1
        << QStringLiteral("错误：出生月 正 不是有效的数字，请重新输入。");
    QTest::newRow("analysis, hour")
        << false << QStringLiteral("1") << QStringLiteral("1") << QStringLiteral("午时") << 0
        << QStringLiteral("错误：出生时辰 午时 无法识别，请从列表中选择，如“午 12”。");
    QTest::newRow("bazi, no such day")
        << true << QStringLiteral("02") << QStringLiteral("30") << hour << 0
        << QStringLiteral("错误：出生日期 2010-02-30 不存在，请重新选择。");
    QTest::newRow("bazi, day no number")
        << true << QStringLiteral("2") << QStringLiteral("3O") << hour << 0
        << QStringLiteral("错误：出生日期 2010-2-3O 不是有效的日期，请重新选择。");
  }

  void conversionMessagesNameTheFieldAndValue() {
    QFETCH(bool, bazi);
    QFETCH(QString, month);
    QFETCH(QString, day);
    QFETCH(QString, hour);
    QFETCH(int, dateKind);
    QFETCH(QString, message);
    // The bazi path fills the main window and triggers its 八字奥秘 toolbar button; the other path
    // prefills the name analysis window, adds a second given-name character and presses its start
    // button.
    if (bazi) {
      TFrmQiming main;
      main.Xing->setText(QStringLiteral("李"));
      main.SYear->setEditText(QStringLiteral("2010"));
      main.SMonth->setEditText(month);
      main.Sday->setEditText(day);
      main.Shour->setEditText(hour);
      main.ComDate->setCurrentIndex(dateKind);
      ToolbarAction(main, QStringLiteral("八字奥秘"))->trigger();
    } else {
      TFrmmain window;
      window.Prefill(QStringLiteral("李"), QStringLiteral("男"), QStringLiteral("2010"), month, day,
                     hour, QStringLiteral("0"), dateKind);
      window.findChild<QLineEdit*>(QStringLiteral("NameB"))->setText(QStringLiteral("华"));
      window.RzButton1Click();
    }
    // Exactly one message is expected, worded as in the row.
    QCOMPARE(messages_, QStringList{message});
  }

  // A character GBK cannot hold is refused with a message instead of becoming
  // "?"; the field keeps what it held and takes the next character GBK has.
  void charactersOutsideGbkAreRefused() {
    TFrmQiming main;
    TFrmmain analysis;
    TFrmheartJx dreams;
    // The element window takes a connection to the naming database.
    TFrmWuxing elements(std::make_shared<ReferenceConnection>(ConnectionStringFor(kNamingDb)));
    TFrmWangming nickname;
    const QList<QLineEdit*> fields = {main.Xing,
                                      main.Gudingzi,
                                      main.SYear->lineEdit(),
                                      analysis.findChild<QLineEdit*>(QStringLiteral("NameA")),
                                      analysis.findChild<QLineEdit*>(QStringLiteral("NameB")),
                                      dreams.Theme,
                                      dreams.CBClass->lineEdit(),
                                      elements.Edit1,
                                      nickname.Wangming};
    for (QLineEdit* field : fields) {
      messages_.clear();
      field->clear();
      // 𪚥 is outside GBK: one refusal message, and the emptied field stays empty.
      Commit(field, QStringLiteral("𪚥"));
      QTRY_COMPARE(messages_, QStringList{Refusal(QStringLiteral("𪚥"))});
      QCOMPARE(field->text(), QString());
      // 龘 is in GBK and is accepted.
      Commit(field, QStringLiteral("龘"));
      QCOMPARE(field->text(), QStringLiteral("龘"));
      // The emoji is refused as well, and the field keeps the 龘 it already held.
      Commit(field, QStringLiteral("😀"));
      QTRY_COMPARE(messages_.size(), 2);
      QCOMPARE(messages_.last(), Refusal(QStringLiteral("😀")));
      QCOMPARE(field->text(), QStringLiteral("龘"));
    }
  }

  void enterInTheDreamThemeSearches() {
    TFrmheartJx window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.Theme->setFocus();
    Commit(window.Theme, QStringLiteral("蛇"));
    // Return in the theme field starts the search, so the last topic becomes 蛇 and the pane shows
    // its entry.
    QTest::keyClick(window.Theme, Qt::Key_Return);
    QCOMPARE(window.LastTopic(), QStringLiteral("蛇"));
    QVERIFY(window.MemoResult->toPlainText().contains(QStringLiteral("梦见蛇")));
  }

  // The element query names a character it does not know instead of leaving it out.
  void elementQueryNamesUnknownCharacters() {
    TFrmWuxing window(std::make_shared<ReferenceConnection>(ConnectionStringFor(kNamingDb)));
    window.Edit1->setText(QStringLiteral("龘涵"));
    window.LookUpClick();
    // A character the naming data lacks is named with 未收录, while a known one is followed by its
    // element.
    QCOMPARE(window.Edit2->text(), QStringLiteral("龘：未收录，涵：水"));
    window.Edit1->setText(QStringLiteral("金涵"));
    window.LookUpClick();
    // When every character is known, the elements are given one after another without names or
    // separators.
    QCOMPARE(window.Edit2->text(), QStringLiteral("金水"));
  }
};

QTEST_MAIN(FieldEditingTest)
#include "fieldediting_test.moc"
