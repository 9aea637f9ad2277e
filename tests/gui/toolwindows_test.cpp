#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <memory>

#include "TestConfig.h"
#include "app/ZorvanMain.h"
#include "calendar/Clock.h"
#include "data/ReferenceStore.h"
#include "windows/AlmanacWindow.h"
#include "windows/BirthChartWindow.h"
#include "windows/InfoMessage.h"
#include "windows/NicknameWindow.h"
#include "windows/NumberWindow.h"
#include "windows/OmenWindow.h"

using namespace zorvan;

class ToolWindowsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TFrmQiming> main_;
  QStringList messages_;

  QAction* MenuEntry(const QString& menuTitle, const QString& caption) {
    for (QAction* menu : main_->menuBar()->actions()) {
      if (menu->text() != menuTitle) continue;
      for (QAction* entry : menu->menu()->actions()) {
        if (entry->text() == caption) return entry;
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
  // caption of the window that came up; the window is closed again.
  QString ModalOpenedBy(QAction* action) {
    QString opened;
    QTimer::singleShot(0, this, [&opened] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) return;
      opened = QString::fromLatin1(modal->metaObject()->className()) + QStringLiteral("|") +
               modal->windowTitle();
      modal->close();
    });
    action->trigger();
    return opened;
  }

  template <class Window>
  QList<Window*> OpenWindows() {
    QList<Window*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible()) {
        windows << window;
      }
    }
    return windows;
  }

 private Q_SLOTS:
  void initTestCase() {
    SetProgramDirectory(ZORVAN_BIN_DIR);
    SetInfoMessageHandler([this](const QString& text) { messages_ << text; });
    SetTodayFunction([] { return SolarDate{2010, 3, 7}; });
    TFrmQiming::SetProcessEnd([] {});
  }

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

  void chartButtonOpensTheChart() {
    QCOMPARE(ModalOpenedBy(ToolButton(QStringLiteral("生男生女"))),
             QStringLiteral("zorvan::TFrm_NanNv|生男生女表  (只作参考...)"));
  }

  void almanacOpensNonModalOnEveryCall() {
    MenuEntry(QStringLiteral("吉日(&H)"), QStringLiteral("本日吉日"))->trigger();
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
};

QTEST_MAIN(ToolWindowsTest)
#include "toolwindows_test.moc"
