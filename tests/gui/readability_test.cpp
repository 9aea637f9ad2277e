#include "windows/Readability.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

#include "TestConfig.h"
#include "app/ZorvanMain.h"
#include "calendar/Clock.h"
#include "calendar/MonthGrid.h"
#include "data/ReferenceStore.h"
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

// Hues within a couple of degrees: rounding a darkened colour to whole
// channel values may turn its hue a little.
bool SameHue(const QColor& a, const QColor& b) {
  if (a.hsvHue() < 0 || b.hsvHue() < 0) return a.hsvHue() == b.hsvHue();
  const int apart = std::abs(a.hsvHue() - b.hsvHue());
  return std::min(apart, 360 - apart) <= 2;
}

QString Describe(const QWidget* widget, const QColor& text, const QColor& background) {
  return QStringLiteral("%1 \"%2\": %3 on %4, %5:1")
      .arg(widget->objectName(),
           qobject_cast<const QLabel*>(widget) ? qobject_cast<const QLabel*>(widget)->text()
                                               : QString(),
           text.name(), background.name())
      .arg(ContrastRatio(text, background), 0, 'f', 2);
}

// The background a widget's text is painted on, when it is not the widget's own.
using BackgroundOf = std::function<std::optional<QColor>(const QWidget*)>;

// Every visible label and text pane of `window` reads at 4.5:1 against what it
// is painted on, by the colours its palette and style sheet give it.
void ExpectReadableText(QWidget* window, const QList<const QWidget*>& decorative = {},
                        const BackgroundOf& backgroundOf = {}) {
  window->ensurePolished();
  int checked = 0;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(window) || decorative.contains(widget)) continue;
    widget->ensurePolished();
    QColor text;
    QColor background;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      if (label->text().trimmed().isEmpty()) continue;
      text = label->palette().color(QPalette::WindowText);
      background = label->palette().color(label->backgroundRole());
    } else if (qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QTextEdit*>(widget)) {
      text = widget->palette().color(QPalette::Text);
      background = widget->palette().color(QPalette::Base);
    } else {
      continue;
    }
    if (backgroundOf) {
      if (const std::optional<QColor> under = backgroundOf(widget)) background = *under;
    }
    QVERIFY2(ContrastRatio(text, background) >= kReadableTextContrast,
             qPrintable(Describe(widget, text, background)));
    ++checked;
  }
  QVERIFY(checked > 0);
}

// A maker of a new window of one class, for a table of windows.
using WindowMaker = std::function<QWidget*()>;
template <class Window>
WindowMaker Make() {
  return [] { return new Window; };
}

}  // namespace

// Colours a person reads by and the focus ring, measured from what the
// widgets are told to paint.
class ReadabilityTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    SetProgramDirectory(ZORVAN_BIN_DIR);
    SetInfoMessageHandler([](const QString&) {});
    SetTodayFunction([] { return SolarDate{2023, 2, 4}; });
    TFrmQiming::SetProcessEnd([] {});
  }

  void cleanupTestCase() { SetTodayFunction(nullptr); }

  void readableColoursKeepTheirHue_data() {
    QTest::addColumn<QColor>("hue");
    QTest::addColumn<QColor>("background");
    QTest::newRow("festival orange on white") << QColor(0xFF, 0x80, 0x00) << QColor(Qt::white);
    QTest::newRow("festival orange on the highlight")
        << QColor(0xFF, 0x80, 0x00) << QColor(0x7E, 0xE2, 0x81);
    QTest::newRow("constellation pink") << QColor(0xFF, 0x80, 0xFF) << QColor(Qt::white);
    QTest::newRow("red on white") << QColor(Qt::red) << QColor(Qt::white);
    QTest::newRow("red on window grey") << QColor(Qt::red) << QColor(0xEF, 0xEF, 0xEF);
    QTest::newRow("solar term blue on the highlight")
        << QColor(0x53, 0x53, 0xFF) << QColor(0x7E, 0xE2, 0x81);
    QTest::newRow("pale grey") << QColor(0xEB, 0xEB, 0xEB) << QColor(Qt::white);
  }

  void readableColoursKeepTheirHue() {
    QFETCH(QColor, hue);
    QFETCH(QColor, background);
    const QColor readable = ReadableOn(hue, background);
    QVERIFY2(ContrastRatio(readable, background) >= kReadableTextContrast,
             qPrintable(readable.name()));
    QVERIFY2(SameHue(readable, hue), qPrintable(readable.name()));
    // Darkened no further than needed: one step lighter no longer reads.
    const QColor lighter = readable.lighter(104);
    QVERIFY2(ContrastRatio(lighter, background) < kReadableTextContrast + 0.3,
             qPrintable(readable.name()));
  }

  void readableColoursStayWhenTheyRead() {
    for (const QColor& colour : {QColor(0x00, 0x40, 0x00), QColor(Qt::black), QColor(Qt::blue)}) {
      QCOMPARE(ReadableOn(colour, Qt::white), colour);
    }
    QCOMPARE(ContrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(ContrastRatio(Qt::red, Qt::red), 1.0);
  }

  // Every month of a year, with festivals, solar terms and month names, on the
  // white page and on the highlight of the selected day.
  void calendarTextsRead() {
    auto window = std::make_unique<TFRM_Date>();
    window->show();
    const BackgroundOf highlightOrPage = [&window](const QWidget* widget) -> std::optional<QColor> {
      if (widget->geometry().intersects(window->Shape2->geometry()) &&
          widget->parentWidget() == window.get()) {
        return window->Shape2->palette().color(QPalette::Window);
      }
      return std::nullopt;
    };
    const QList<const QWidget*> watermarks{window->Label20, window->Label16};
    QSet<QRgb> kinds;
    for (int month = 1; month <= 12; ++month) {
      window->FillMonth(SolarDate{2023, month, 1 + month * 2});
      ExpectReadableText(window.get(), watermarks, highlightOrPage);
      for (const QLabel* lunar : window->LunarLabels) {
        if (!lunar->isVisible()) continue;
        const QColor shown = lunar->palette().color(QPalette::WindowText);
        kinds << shown.rgb();
        // Each annotation keeps the hue it is known by.
        static const Rgb kHues[] = {kPlainDayColour, kMonthNameColour, kFestivalColour,
                                    kSolarTermColour};
        const bool known = std::any_of(std::begin(kHues), std::end(kHues), [&shown](Rgb rgb) {
          return SameHue(QColor::fromRgb(rgb), shown);
        });
        QVERIFY2(known, qPrintable(shown.name()));
      }
    }
    QVERIFY(kinds.size() >= 4);
  }

  void toolWindowTextsRead_data() {
    QTest::addColumn<WindowMaker>("make");
    QTest::newRow("almanac") << Make<TFormHuangdao>();
    QTest::newRow("day finder") << Make<TFormDayFinder>();
    QTest::newRow("dreams") << Make<TFrmheartJx>();
    QTest::newRow("phone") << Make<TFrm_SJcs>();
    QTest::newRow("qq") << Make<TFrmQQhm>();
    QTest::newRow("other number") << Make<TFrm_onther>();
    QTest::newRow("nickname") << Make<TFrmWangming>();
    QTest::newRow("name analysis") << Make<TFrmmain>();
    QTest::newRow("chart") << Make<TFrm_NanNv>();
    QTest::newRow("omens") << Make<TFormOnther>();
    QTest::newRow("about") << Make<TAbout>();
    QTest::newRow("service") << Make<TFrm_servers>();
    QTest::newRow("main") << Make<TFrmQiming>();
    QTest::newRow("article") << WindowMaker([] { return OpenArticle(nullptr, "XM016"); });
    QTest::newRow("elements") << WindowMaker([] {
      return new TFrmWuxing(std::make_shared<ReferenceConnection>(ConnectionStringFor(kNamingDb)));
    });
  }

  void toolWindowTextsRead() {
    QFETCH(WindowMaker, make);
    std::unique_ptr<QWidget> window(make());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    ExpectReadableText(window.get());
  }

  // The almanac's overview line stays red.
  void almanacOverviewIsRed() {
    TFormHuangdao window;
    window.show();
    window.LbOverview->ensurePolished();
    const QColor shown = window.LbOverview->palette().color(QPalette::WindowText);
    QVERIFY2(SameHue(shown, Qt::red), qPrintable(shown.name()));
  }

  // The focused widget has a ring of two pixels around it that stands out 3:1
  // from the window, and the ring follows the focus.
  void focusRingMarksTheFocusedWidget() {
    ShowFocusRing();
    TFrmQiming window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (QWidget* field :
         {static_cast<QWidget*>(window.Xing), static_cast<QWidget*>(window.SYear),
          static_cast<QWidget*>(window.StartButton), static_cast<QWidget*>(window.MemoSuccess)}) {
      field->setFocus(Qt::TabFocusReason);
      QTRY_VERIFY(field->hasFocus());
      QApplication::processEvents();
      const QList<FocusRing*> rings = window.findChildren<FocusRing*>();
      QCOMPARE(rings.size(), 1);
      FocusRing* ring = rings.first();
      QCOMPARE(ring->Marked(), field);
      QVERIFY(ring->isVisible());
      const QRect around = ring->geometry();
      const QRect inside = QRect(field->mapTo(ring->parentWidget(), QPoint(0, 0)), field->size());
      QVERIFY2(around.adjusted(kFocusRingWidth, kFocusRingWidth, -kFocusRingWidth, -kFocusRingWidth)
                   .contains(inside),
               qPrintable(field->objectName()));
      for (QWidget* under : {ring->parentWidget(), field}) {
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base}) {
          QVERIFY(ContrastRatio(FocusRingColour(), under->palette().color(role)) >=
                  kFocusMarkContrast);
        }
      }
      // Painted where the frame says: just outside the field's left edge.
      const QImage painted = ring->parentWidget()->grab().toImage();
      const QPoint left(inside.left() - 1, inside.center().y());
      QCOMPARE(QColor(painted.pixel(left)), FocusRingColour());
      const QPoint farLeft(inside.left() - kFocusRingWidth, inside.center().y());
      QCOMPARE(QColor(painted.pixel(farLeft)), FocusRingColour());
    }
    window.Xing->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(window.Xing->hasFocus());
    QTest::keyClick(window.Xing, Qt::Key_Tab);
    QVERIFY(!window.Xing->hasFocus());
    QCOMPARE(window.findChild<FocusRing*>()->Marked(), QApplication::focusWidget());
  }
};

QTEST_MAIN(ReadabilityTest)
#include "readability_test.moc"
