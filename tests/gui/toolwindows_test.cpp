#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <memory>

#include "TestConfig.h"
#include "app/ZorvanMain.h"
#include "calendar/Clock.h"
#include "data/ReferenceStore.h"
#include "gui/open_windows.h"
#include "gui/program_setup.h"
#include "windows/AlmanacWindow.h"
#include "windows/BirthChartWindow.h"
#include "windows/DayFinderWindow.h"
#include "windows/DreamWindow.h"
#include "windows/Fonts.h"
#include "windows/InfoMessage.h"
#include "windows/NicknameWindow.h"
#include "windows/NumberWindow.h"
#include "windows/OmenWindow.h"

using namespace zorvan;
using zorvan::testing::OpenWindows;

class ToolWindowsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TFrmQiming> main_;
  QStringList messages_;

  QAction* MenuEntry(const QString& menuTitle, const QString& caption) {
    for (QAction* menu : main_->menuBar()->actions()) {
      if (menu->text() != menuTitle) continue;
      for (QAction* entry : menu->menu()->actions()) {
        if (testing::PlainCaption(entry->text()) == caption) return entry;
      }
    }
    return nullptr;
  }

  QAction* ToolButton(const QString& caption) {
    for (QAction* action : main_->MainToolBar->actions()) {
      if (action->text() == caption) return action;
    }
    return nullptr;
  }

  // Triggers a command that opens a modal window and returns the class and
  // caption of the window that came up; `inspect` sees it before it is closed again.
  QString ModalOpenedBy(QAction* action, std::function<void(QWidget*)> inspect = {}) {
    QString opened;
    QTimer::singleShot(0, this, [&opened, &inspect] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) return;
      opened = QString::fromLatin1(modal->metaObject()->className()) + QStringLiteral("|") +
               modal->windowTitle();
      if (inspect) inspect(modal);
      modal->close();
    });
    action->trigger();
    return opened;
  }

 private Q_SLOTS:
  void initTestCase() { zorvan::testing::PrepareProgram(messages_); }

  void init() {
    messages_.clear();
    main_ = std::make_unique<TFrmQiming>();
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
  }

  void cleanup() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget != main_.get() && widget->isVisible()) widget->close();
    }
    main_.reset();
  }

  void modalEntriesOpenTheirWindows_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("opened");
    QTest::newRow("dreams") << QStringLiteral("解梦(&J)") << QStringLiteral("周公解析")
                            << QStringLiteral("zorvan::TFrmheartJx|周公解析");
    QTest::newRow("phone") << QStringLiteral("工具(&G)") << QStringLiteral("手机号码分析")
                           << QStringLiteral("zorvan::TFrm_SJcs|手机号码测算");
    QTest::newRow("qq") << QStringLiteral("工具(&G)") << QStringLiteral("QQ号码分析")
                        << QStringLiteral("zorvan::TFrmQQhm|QQ号码测试");
    QTest::newRow("other number") << QStringLiteral("工具(&G)") << QStringLiteral("更多数字分析")
                                  << QStringLiteral("zorvan::TFrm_onther|任意号码分析");
    QTest::newRow("nickname") << QStringLiteral("工具(&G)") << QStringLiteral("网名分析")
                              << QStringLiteral("zorvan::TFrmWangming|网名与性格");
    QTest::newRow("chart") << QStringLiteral("工具(&G)") << QStringLiteral("生男生女")
                           << QStringLiteral("zorvan::TFrm_NanNv|生男生女表  (只作参考...)");
    QTest::newRow("service") << QStringLiteral("服务(&R)") << QStringLiteral("客户服务")
                             << QStringLiteral("zorvan::TFrm_servers|客户服务");
    QTest::newRow("about") << QStringLiteral("帮助(&H)") << QStringLiteral("关于软件")
                           << QStringLiteral("zorvan::TAbout|关于系统");
  }

  void modalEntriesOpenTheirWindows() {
    QFETCH(QString, menu);
    QFETCH(QString, entry);
    QFETCH(QString, opened);
    QAction* action = MenuEntry(menu, entry);
    QVERIFY(action != nullptr);
    QCOMPARE(ModalOpenedBy(action), opened);
    // Fresh each time: a second opening works the same.
    QCOMPARE(ModalOpenedBy(action), opened);
  }

  // The window a command brings up, as "class|caption": a modal one is closed
  // again at once, a new non-modal one after it was seen.
  QString WindowOpenedBy(const std::function<void()>& command) {
    QSet<QWidget*> before;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->isVisible()) before << widget;
    }
    const auto describe = [](QWidget* window) {
      return QString::fromLatin1(window->metaObject()->className()) + QStringLiteral("|") +
             window->windowTitle();
    };
    QString opened;
    QTimer::singleShot(0, this, [&opened, &describe] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        opened = describe(modal);
        modal->close();
      }
    });
    command();
    QApplication::processEvents();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (!widget->isVisible() || before.contains(widget)) continue;
      opened = describe(widget);
      widget->close();
    }
    return opened;
  }

  // The features of the toolbar are menu entries too, each with a shortcut key
  // shown in the menu that works while the cursor stands in a field.
  void toolbarFeaturesHaveEntriesAndKeys_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("eight characters") << QStringLiteral("工具(&G)") << QStringLiteral("八字奥秘")
                                      << QKeySequence(Qt::CTRL | Qt::Key_B);
    QTest::newRow("name analysis") << QStringLiteral("工具(&G)") << QStringLiteral("姓名分析")
                                   << QKeySequence(Qt::CTRL | Qt::Key_M);
    QTest::newRow("elements") << QStringLiteral("工具(&G)") << QStringLiteral("五行查询")
                              << QKeySequence(Qt::CTRL | Qt::Key_L);
    QTest::newRow("five grids") << QStringLiteral("起名百科(&Q)") << QStringLiteral("五格数理")
                                << QKeySequence(Qt::CTRL | Qt::Key_G);
    QTest::newRow("three talents") << QStringLiteral("起名百科(&Q)") << QStringLiteral("三才参数")
                                   << QKeySequence(Qt::CTRL | Qt::Key_T);
  }

  void toolbarFeaturesHaveEntriesAndKeys() {
    QFETCH(QString, menu);
    QFETCH(QString, entry);
    QFETCH(QKeySequence, key);
    main_->Xing->setText(QStringLiteral("王"));
    const QString byButton = WindowOpenedBy([this, &entry] { ToolButton(entry)->trigger(); });
    QVERIFY2(!byButton.isEmpty(), qPrintable(entry));

    QAction* item = MenuEntry(menu, entry);
    QVERIFY(item != nullptr);
    QCOMPARE(item->shortcut(), key);
    QCOMPARE(WindowOpenedBy([item] { item->trigger(); }), byButton);

    for (QWidget* field :
         {static_cast<QWidget*>(main_->Xing), static_cast<QWidget*>(main_->MemoSuccess)}) {
      main_->activateWindow();
      field->setFocus();
      QTRY_VERIFY(field->hasFocus());
      const QString byKey = WindowOpenedBy([field, &key] {
        QTest::keyClick(field, static_cast<Qt::Key>(key[0].key()), key[0].keyboardModifiers());
      });
      QCOMPARE(byKey, byButton);
    }
  }

  void chartButtonOpensTheChart() {
    QCOMPARE(ModalOpenedBy(ToolButton(QStringLiteral("生男生女"))),
             QStringLiteral("zorvan::TFrm_NanNv|生男生女表  (只作参考...)"));
  }

  // "解梦全书" and the toolbar's "周公解梦" open the dream window on browsing:
  // the first category chosen, its entries listed and the first one read.
  void dreamBookOpensTheDreamWindowOnBrowsing() {
    for (QAction* action : {MenuEntry(QStringLiteral("解梦(&J)"), QStringLiteral("解梦全书")),
                            ToolButton(QStringLiteral("周公解梦"))}) {
      QVERIFY(action != nullptr);
      QString category, entry, reading;
      QCOMPARE(ModalOpenedBy(action,
                             [&](QWidget* modal) {
                               auto* dream = qobject_cast<TFrmheartJx*>(modal);
                               category = dream->CBClass->currentText();
                               entry = dream->CBItem->currentText();
                               reading = dream->MemoResult->toPlainText();
                             }),
               QStringLiteral("zorvan::TFrmheartJx|周公解析"));
      QVERIFY(!category.isEmpty());
      QVERIFY(!entry.isEmpty());
      QVERIFY(!reading.isEmpty());
    }
  }

  void dayFinderOpensNonModalOnEveryCall() {
    QAction* action = MenuEntry(QStringLiteral("吉日(&D)"), QStringLiteral("吉日分类查询"));
    QVERIFY(action != nullptr);
    action->trigger();
    action->trigger();
    QApplication::processEvents();
    const QList<TFormDayFinder*> windows = OpenWindows<TFormDayFinder>();
    QCOMPARE(windows.size(), 2);
    QCOMPARE(windows[0]->windowTitle(), QStringLiteral("吉日分类查询"));
    QVERIFY(!windows[0]->isModal());
  }

  // "快速起名" starts a naming run as "马上起名" does.
  void quickNamingStartsARun() {
    main_->Xing->setText(QStringLiteral("王"));
    main_->RefreshCombinations(QStringLiteral("王"));
    ToolButton(QStringLiteral("快速起名"))->trigger();
    main_->WaitForNaming();
    QVERIFY(main_->MemoSuccess->toPlainText().startsWith(QStringLiteral("王")));
  }

  // "新建起名" asks before a listing is given up, then puts every field back to
  // its default, the introduction in the main pane and nothing in 高分名字.
  void newNamingStartsOverAfterAsking() {
    const QString intro = TFrmQiming::IntroductionLines().join(QChar(u'\n'));
    QStringList asked;
    bool answer = false;
    SetQuestionHandler([&](const QString& text) {
      asked << text;
      return answer;
    });
    QAction* action = MenuEntry(QStringLiteral("系统(&F)"), QStringLiteral("新建起名"));
    QVERIFY(action != nullptr);
    action->trigger();  // nothing listed yet: nothing to ask
    QVERIFY(asked.isEmpty());

    main_->Xing->setText(QStringLiteral("王"));
    main_->RefreshCombinations(QStringLiteral("王"));
    main_->CBsex->setCurrentIndex(1);
    main_->SYear->setEditText(QStringLiteral("1988"));
    main_->CBjin->setChecked(true);
    main_->Sorcss->setText(QStringLiteral("90"));
    main_->CBXingshi->setCurrentIndex(1);
    main_->CBzhishukongz->setEnabled(false);
    main_->StartNaming();
    main_->WaitForNaming();
    const QString listing = main_->MemoSuccess->toPlainText();
    action->trigger();  // the user keeps the listing
    QCOMPARE(asked.size(), 1);
    QCOMPARE(main_->MemoSuccess->toPlainText(), listing);
    QCOMPARE(main_->Xing->text(), QStringLiteral("王"));

    answer = true;
    action->trigger();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(main_->MemoSuccess->toPlainText(), intro);
    QVERIFY(main_->GoodName->toPlainText().isEmpty());
    QCOMPARE(main_->Xing->text(), QString());
    QCOMPARE(main_->CBsex->currentIndex(), 0);
    QCOMPARE(main_->SYear->currentText(), QStringLiteral("2010"));
    QVERIFY(!main_->CBjin->isChecked());
    QCOMPARE(main_->Sorcss->text(), QStringLiteral("95"));
    QVERIFY(main_->CBInitFee->isChecked());
    QCOMPARE(main_->CBXingshi->currentIndex(), 0);
    QVERIFY(main_->CBzhishukongz->isEnabled());
    QCOMPARE(main_->CBCode->count(), 1);
    QCOMPARE(main_->CBCode->currentText(), QStringLiteral("电脑全自动"));
    SetQuestionHandler(nullptr);
  }

  void almanacOpensNonModalOnEveryCall() {
    MenuEntry(QStringLiteral("吉日(&D)"), QStringLiteral("本日吉日"))->trigger();
    ToolButton(QStringLiteral("黄道吉日"))->trigger();
    QApplication::processEvents();
    const QList<TFormHuangdao*> windows = OpenWindows<TFormHuangdao>();
    QCOMPARE(windows.size(), 2);
    // Today's date is filled in on first showing.
    QCOMPARE(windows[0]->CBYear->currentText(), QStringLiteral("2010"));
    QCOMPARE(windows[0]->CBMonth->currentText(), QStringLiteral("03"));
    QCOMPARE(windows[0]->CBDay->currentText(), QStringLiteral("07"));
    QCOMPARE(windows[0]->MemoGlossary->document()->blockCount(), 34);
  }

  void almanacMessagesAndUnchangedWindow() {
    TFormHuangdao* window = OpenAlmanacWindow(nullptr);
    QApplication::processEvents();
    window->LbOverview->setText(QStringLiteral("前"));
    window->CBYear->setCurrentText(QStringLiteral("2009"));
    window->CBMonth->setCurrentText(QStringLiteral("02"));
    window->CBDay->setCurrentText(QStringLiteral("29"));
    messages_.clear();
    window->RzBitBtn1Click();
    QCOMPARE(messages_, QStringList{QStringLiteral("请选择有效的日期!")});
    window->CBYear->setCurrentText(QStringLiteral("1800"));
    window->CBDay->setCurrentText(QStringLiteral("28"));
    window->RzBitBtn1Click();
    QCOMPARE(window->LbOverview->text(), QStringLiteral("前"));  // no row: kept
    window->close();
  }

  void omenEntriesOpenTheirPages() {
    MenuEntry(QStringLiteral("民俗(&M)"), QStringLiteral("眼跳测占卜"))->trigger();
    MenuEntry(QStringLiteral("民俗(&M)"), QStringLiteral("打喷嚏占卜"))->trigger();
    QApplication::processEvents();
    const QList<TFormOnther*> windows = OpenWindows<TFormOnther>();
    QCOMPARE(windows.size(), 2);
    QStringList shown;
    for (TFormOnther* window : windows) {
      QVERIFY(!window->isModal());
      QVERIFY(window->PageControl1->tabBar()->isHidden());
      auto* page = qobject_cast<QPlainTextEdit*>(window->PageControl1->currentWidget());
      shown << window->windowTitle() + QStringLiteral("|") + page->document()->firstBlock().text();
    }
    shown.sort();
    QCOMPARE(
        shown,
        (QStringList{
            QStringLiteral("打喷嚏占卜吉凶|凌晨1 点-凌晨3点 有人思念你、有客人前来相求事情。"),
            QStringLiteral("眼跳测吉凶|子时：左有贵人，右有饮食。午时：左主饮食，右有凶事。")}));
  }

  void numberFieldTakesDigitsOnly() {
    TFrmQQhm window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.Number->setFocus();
    QTest::keyClicks(window.Number, QStringLiteral("12a -3"));
    QCOMPARE(window.Number->text(), QStringLiteral("123"));
    QTest::keyClicks(window.Number, QStringLiteral("4567890123456789"));
    QCOMPARE(window.Number->text().size(), 18);
    QTest::keyClick(window.Number, Qt::Key_Backspace);
    QCOMPARE(window.Number->text().size(), 17);
    window.Number->setText(QStringLiteral("81"));
    QTest::keyClick(window.Number, Qt::Key_Return);
    QCOMPARE(window.NumberLine->text(), QStringLiteral("qq号码是：81"));
    QCOMPARE(window.LuckLine->text(), QStringLiteral("吉凶：吉"));
    window.Number->clear();
    window.RzBitBtn1Click();
    QCOMPARE(messages_.last(), QStringLiteral("请输入你的QQ号码！"));
    QCOMPARE(window.NumberLine->text(), QStringLiteral("qq号码是：81"));  // unchanged
  }

  void shortPhoneNumberGivesTheConversionError() {
    TFrm_SJcs window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClicks(window.Number, QStringLiteral("139123456789"));
    QCOMPARE(window.Number->text(), QStringLiteral("13912345678"));  // at most 11
    window.Number->setText(QStringLiteral("1391234"));
    messages_.clear();
    QTest::keyClick(window.Number, Qt::Key_Return);  // through the guard: a report, no crash
    QCOMPARE(messages_, QStringList{QStringLiteral("错误：手机号码应为 11 位数字。")});
  }

  void nicknameShowsCapitalsAndTheTrait() {
    TFrmWangming window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClicks(window.Wangming, QStringLiteral("abc"));
    QCOMPARE(window.Wangming->text(), QStringLiteral("ABC"));
    window.Wangming->setText(QStringLiteral("小王"));
    QTest::keyClick(window.Wangming, Qt::Key_Return);
    QCOMPARE(window.NameLine->text(), QStringLiteral("你的网名：小王"));
    QCOMPARE(window.TraitLine->text(), QStringLiteral("你的性格：比较糊涂，容易感情用事"));
    window.Wangming->clear();
    window.RzBitBtn1Click();
    QCOMPARE(messages_.last(), QStringLiteral("请输入你的网名！"));
  }

  void chartShowsTheTableAndNote() {
    TFrm_NanNv window;
    const QStringList lines = window.RichEdit1->toPlainText().split(QChar(u'\n'));
    QCOMPARE(lines.size(), 29);
    QVERIFY(lines[0].startsWith(QStringLiteral("年龄   1月")));
    QVERIFY(window.Label1->text().startsWith(QStringLiteral("说明：此表年龄为母亲虚岁年龄")));
  }

  // At the default size all thirteen columns are in view, and by the pane's
  // font metrics every entry stands under the middle of its month heading
  // (within a quarter of a character: "1月" is three half-width cells).
  void chartColumnsFitAndLineUp() {
    TFrm_NanNv window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(HasHalfWidthCells(window.RichEdit1->font()));
    const QFontMetricsF metrics(window.RichEdit1->font());
    const QStringList lines = window.RichEdit1->toPlainText().split(QChar(u'\n'));
    qreal widest = 0;
    for (const QString& line : lines) widest = qMax(widest, metrics.horizontalAdvance(line));
    QVERIFY2(widest <= window.RichEdit1->viewport()->width() -
                           2 * window.RichEdit1->document()->documentMargin(),
             qPrintable(QString::number(widest)));
    QCOMPARE(window.RichEdit1->horizontalScrollBar()->maximum(), 0);

    const QString& header = lines[0];
    QList<qreal> middles;  // the middle of each month heading, in pixels
    for (qsizetype at = header.indexOf(QChar(u' ')); at < header.size();) {
      while (at < header.size() && header[at] == QChar(u' ')) ++at;
      if (at >= header.size()) break;
      qsizetype end = header.indexOf(QChar(u' '), at);
      if (end < 0) end = header.size();
      middles << metrics.horizontalAdvance(header.left(at)) +
                     metrics.horizontalAdvance(header.mid(at, end - at)) / 2;
      at = end;
    }
    QCOMPARE(middles.size(), 12);
    const qreal quarter = metrics.horizontalAdvance(QStringLiteral("男")) / 4 + 0.5;
    for (int row = 1; row < lines.size(); ++row) {
      int month = 0;
      for (qsizetype i = 0; i < lines[row].size(); ++i) {
        const QChar c = lines[row][i];
        if (c != QChar(u'男') && c != QChar(u'女')) continue;
        const qreal middle = metrics.horizontalAdvance(lines[row].left(i)) +
                             metrics.horizontalAdvance(QString(c)) / 2;
        QVERIFY2(qAbs(middle - middles[month]) <= quarter,
                 qPrintable(QStringLiteral("row %1 month %2: %3 vs %4")
                                .arg(row)
                                .arg(month + 1)
                                .arg(middle)
                                .arg(middles[month])));
        ++month;
      }
      QCOMPARE(month, 12);
    }
  }
};

QTEST_MAIN(ToolWindowsTest)
#include "toolwindows_test.moc"
