#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "TestConfig.h"
#include "app/ZorvanMain.h"
#include "calendar/Clock.h"
#include "data/ReferenceStore.h"
#include "gui/program_setup.h"
#include "windows/AlmanacWindow.h"
#include "windows/ArticleWindow.h"
#include "windows/BirthChartWindow.h"
#include "windows/CalendarWindow.h"
#include "windows/DayFinderWindow.h"
#include "windows/DreamWindow.h"
#include "windows/ElementWindow.h"
#include "windows/InfoMessage.h"
#include "windows/InfoWindows.h"
#include "windows/NameAnalysisWindow.h"
#include "windows/NicknameWindow.h"
#include "windows/NumberWindow.h"
#include "windows/OmenWindow.h"

using namespace zorvan;

namespace {

// One window of the program as a keyboard or screen-reader user meets it.
struct WindowCase {
  const char* row;
  std::function<QWidget*()> create;  // a new window, not yet shown
  const char* mainButton;            // what Enter in an input presses; none when empty
  bool closesOnEscape;               // every window but the main window
};

const std::vector<WindowCase>& Windows() {
  static const std::vector<WindowCase> windows = {
      {"main window", [] { return new TFrmQiming; }, "StartButton", false},
      {"article",
       [] { return ShowTextWindow(nullptr, QStringLiteral("甲\n乙"), QStringLiteral("文章")); }, "",
       true},
      {"boy or girl chart", [] { return new TFrm_NanNv; }, "", true},
      {"perpetual calendar", [] { return new TFRM_Date; }, "", true},
      {"day finder", [] { return new TFormDayFinder; }, "RzBitBtn1", true},
      {"dream", [] { return new TFrmheartJx; }, "RzBitBtn1", true},
      {"elements",
       [] {
         return new TFrmWuxing(
             std::make_shared<ReferenceConnection>(ConnectionStringFor(kNamingDb)));
       },
       "LookUpButton", true},
      {"about", [] { return new TAbout; }, "", true},
      {"service", [] { return new TFrm_servers; }, "", true},
      {"name analysis", [] { return new TFrmmain; }, "RzButton1", true},
      {"nickname", [] { return new TFrmWangming; }, "RzBitBtn1", true},
      {"phone number", [] { return new TFrm_SJcs; }, "RzBitBtn1", true},
      {"qq number", [] { return new TFrmQQhm; }, "RzBitBtn1", true},
      {"any number", [] { return new TFrm_onther; }, "RzBitBtn1", true},
      {"omen",
       [] {
         auto* window = new TFormOnther;
         window->ShowPage(QStringLiteral("眼跳测占卜"), 4);
         return window;
       },
       "", true},
      {"almanac", [] { return new TFormHuangdao; }, "RzBitBtn1", true},
  };
  return windows;
}

QString Describe(const QWidget* widget) {
  if (widget == nullptr) return QStringLiteral("(none)");
  return QString::fromLatin1(widget->metaObject()->className()) + QStringLiteral(" ") +
         widget->objectName() + QStringLiteral(" \"") + widget->accessibleName() +
         QStringLiteral("\"");
}

// The widgets Tab stops at: shown, enabled, taking focus by Tab, not standing in
// for another (a list's edit field passes its focus to the list).
QList<QWidget*> TabStops(QWidget* window) {
  QList<QWidget*> stops;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (widget->window() != window || !widget->isVisible() || !widget->isEnabled()) continue;
    if ((widget->focusPolicy() & Qt::TabFocus) == 0 || widget->focusProxy() != nullptr) continue;
    stops << widget;
  }
  return stops;
}

// What a screen reader says a widget is called. On Linux a list's own name
// is its value; it is called by the label it has, or an editable list by its edit field.
QString SpokenName(QWidget* widget) {
  if (auto* list = qobject_cast<QComboBox*>(widget)) {
    if (list->lineEdit() != nullptr) return list->lineEdit()->accessibleName();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    const auto labels = face->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
  }
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face != nullptr ? face->text(QAccessible::Name) : QString();
}

QString PaneText(QAbstractScrollArea* pane) {
  if (auto* plain = qobject_cast<QPlainTextEdit*>(pane)) return plain->toPlainText();
  if (auto* rich = qobject_cast<QTextEdit*>(pane)) return rich->toPlainText();
  return {};
}

bool IsInput(QWidget* widget) {
  return qobject_cast<QAbstractButton*>(widget) == nullptr &&
         qobject_cast<QTabBar*>(widget) == nullptr &&
         qobject_cast<QPlainTextEdit*>(widget) == nullptr &&
         qobject_cast<QTextEdit*>(widget) == nullptr &&
         qobject_cast<QAbstractItemView*>(widget) == nullptr;
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private:
  QPointer<QWidget> window_;  // some windows delete themselves when closed
  QStringList messages_;

  QWidget* Open(int index) {
    delete window_.data();
    window_ = Windows()[static_cast<size_t>(index)].create();
    window_->show();
    window_->activateWindow();
    if (!QTest::qWaitForWindowActive(window_)) return nullptr;
    return window_;
  }

  void AddRows() {
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < Windows().size(); ++i) {
      QTest::newRow(Windows()[i].row) << static_cast<int>(i);
    }
  }

 private Q_SLOTS:
  void initTestCase() { zorvan::testing::PrepareProgram(messages_); }

  void cleanup() {
    if (auto* main = qobject_cast<TFrmQiming*>(window_.data())) {
      main->StopNaming();
      main->WaitForNaming();
    }
    delete window_.data();
    messages_.clear();
  }

  void everyStopHasAName_data() { AddRows(); }
  void everyStopHasAName() {
    QFETCH(int, index);
    QWidget* window = Open(index);
    QVERIFY(window != nullptr);
    for (QWidget* stop : TabStops(window)) {
      QVERIFY2(!SpokenName(stop).trimmed().isEmpty(), qPrintable(Describe(stop)));
    }
    // Panes that are read are read by keyboard too: a caret the arrows move.
    for (QPlainTextEdit* pane : window->findChildren<QPlainTextEdit*>()) {
      if (!pane->isVisible() || !pane->isReadOnly()) continue;
      QVERIFY2(pane->textInteractionFlags() & Qt::TextSelectableByKeyboard,
               qPrintable(Describe(pane)));
    }
    // Pictures are named by what they show.
    for (QLabel* label : window->findChildren<QLabel*>()) {
      if (label->isVisible() && !label->pixmap().isNull()) {
        QVERIFY2(!label->accessibleName().isEmpty(), qPrintable(Describe(label)));
      }
    }
  }

  // Tab from the first stop visits every stop and comes back to it; a widget
  // may take a few presses (a date field's year, month and day) but lets go.
  void tabVisitsEveryStopAndComesBack_data() { AddRows(); }
  void tabVisitsEveryStopAndComesBack() {
    QFETCH(int, index);
    QWidget* window = Open(index);
    QVERIFY(window != nullptr);
    const QList<QWidget*> stops = TabStops(window);
    if (stops.isEmpty()) return;
    if (QApplication::focusWidget() == nullptr) stops.first()->setFocus(Qt::TabFocusReason);
    QWidget* first = QApplication::focusWidget();
    QVERIFY2(stops.contains(first), qPrintable(Describe(first)));
    if (stops.size() == 1) {
      // The only stop keeps the focus, but Tab types nothing into it.
      auto* pane = qobject_cast<QAbstractScrollArea*>(first);
      const QString before = Describe(first) + PaneText(pane);
      QTest::keyClick(first, Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), first);
      QCOMPARE(Describe(first) + PaneText(pane), before);
      return;
    }
    QList<QWidget*> visited{first};
    QWidget* current = first;
    int held = 0;
    for (int press = 0; press < 4 * stops.size() + 8; ++press) {
      QTest::keyClick(current, Qt::Key_Tab);
      QWidget* next = QApplication::focusWidget();
      if (next == current) {
        QVERIFY2(++held < 4, qPrintable(QStringLiteral("Tab stays in ") + Describe(current)));
        continue;
      }
      held = 0;
      current = next;
      if (current == first) break;
      QVERIFY2(!visited.contains(current),
               qPrintable(QStringLiteral("visited twice: ") + Describe(current)));
      visited << current;
    }
    QVERIFY2(current == first, qPrintable(QStringLiteral("never back at ") + Describe(first)));
    for (QWidget* stop : stops) {
      // Of a group of radio buttons Tab stops at one; the arrow keys choose.
      const auto* radio = qobject_cast<QRadioButton*>(stop);
      const bool groupReached =
          radio != nullptr && std::any_of(visited.begin(), visited.end(), [radio](QWidget* w) {
            return qobject_cast<QRadioButton*>(w) != nullptr &&
                   w->parentWidget() == radio->parentWidget();
          });
      QVERIFY2(visited.contains(stop) || groupReached,
               qPrintable(QStringLiteral("not reached: ") + Describe(stop)));
    }
  }

  // Escape closes the window wherever the focus is.
  void escapeClosesTheWindow_data() { AddRows(); }
  void escapeClosesTheWindow() {
    QFETCH(int, index);
    const WindowCase& window = Windows()[static_cast<size_t>(index)];
    if (!window.closesOnEscape) return;
    QVERIFY(Open(index) != nullptr);
    const qsizetype count = TabStops(window_.data()).size();
    for (qsizetype stop = 0; stop < qMax<qsizetype>(count, 1); ++stop) {
      QPointer<QWidget> shown = stop == 0 ? window_.data() : Open(index);
      QVERIFY(shown);
      const QList<QWidget*> stops = TabStops(shown);
      if (!stops.isEmpty()) stops[stop]->setFocus(Qt::TabFocusReason);
      QWidget* target =
          QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : shown.data();
      const QString where = Describe(target);
      QTest::keyClick(target, Qt::Key_Escape);
      QVERIFY2(!shown || !shown->isVisible(),
               qPrintable(QStringLiteral("still open from ") + where));
    }
  }

  // Enter in any input presses the window's main button, once.
  void enterPressesTheMainButton_data() { AddRows(); }
  void enterPressesTheMainButton() {
    QFETCH(int, index);
    const WindowCase& window = Windows()[static_cast<size_t>(index)];
    if (*window.mainButton == '\0') return;
    QVERIFY(Open(index) != nullptr);
    auto* button = window_->findChild<QPushButton*>(QString::fromLatin1(window.mainButton));
    QVERIFY(button != nullptr);
    QSignalSpy pressed(button, &QAbstractButton::clicked);
    int inputs = 0;
    for (QWidget* stop : TabStops(window_.data())) {
      if (!IsInput(stop)) continue;
      ++inputs;
      stop->setFocus(Qt::TabFocusReason);
      pressed.clear();
      QTest::keyClick(stop, Qt::Key_Return);
      QVERIFY2(pressed.count() == 1,
               qPrintable(
                   QStringLiteral("%1 presses from %2").arg(pressed.count()).arg(Describe(stop))));
      if (auto* main = qobject_cast<TFrmQiming*>(window_.data())) {
        main->StopNaming();
        main->WaitForNaming();
      }
      QVERIFY2(window_->isVisible(), qPrintable(Describe(stop)));
    }
    QVERIFY(inputs > 0);
  }

  // What a screen reader reads of the windows that show more than a field.
  void specificNames() {
    QVERIFY(Open(15) != nullptr);  // the almanac: the overview line reads as its verdict
    auto* overview = window_->findChild<QLabel*>(QStringLiteral("LbOverview"));
    QVERIFY(!overview->text().isEmpty());
    QCOMPARE(QAccessible::queryAccessibleInterface(overview)->text(QAccessible::Name),
             overview->text());

    QVERIFY(Open(3) != nullptr);  // the calendar: each day by its date and lunar text
    auto* day = window_->findChild<QLabel*>(QStringLiteral("DayLabel4"));
    auto* lunar = window_->findChild<QLabel*>(QStringLiteral("LunarLabel4"));
    QVERIFY(day->accessibleName().startsWith(QStringLiteral("2010年3月")));
    QVERIFY(day->accessibleName().endsWith(lunar->text()));
    QCOMPARE(lunar->accessibleName(), day->accessibleName());

    QVERIFY(Open(0) != nullptr);  // the main window's birth-date lists and element boxes
    auto* main = static_cast<TFrmQiming*>(window_.data());
    QCOMPARE(main->SYear->lineEdit()->accessibleName(), QStringLiteral("出生年"));
    QCOMPARE(main->CBFen->lineEdit()->accessibleName(), QStringLiteral("出生分"));
    QCOMPARE(main->CBTu->accessibleName(), QStringLiteral("五行包括土"));
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
