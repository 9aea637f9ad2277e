#include "windows/AlmanacWindow.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "calendar/Clock.h"
#include "data/DatabaseCheck.h"
#include "data/ReferenceStore.h"
#include "reports/AlmanacDay.h"
#include "reports/InfoPages.h"
#include "windows/CommandGuard.h"
#include "windows/FieldItems.h"
#include "windows/InfoMessage.h"
#include "windows/QtText.h"
#include "windows/Readability.h"
#include "windows/WindowParts.h"

namespace zorvan {

namespace {

QComboBox* DateList(const char* objectName, const QStringList& items) {
  QComboBox* box = EditableList(items);
  box->setObjectName(QString::fromLatin1(objectName));
  box->setMaxVisibleItems(15);
  return box;
}

// Selects the item with the text, or types the text when the list has none.
void SelectOrType(QComboBox* box, const QString& text) {
  const int index = box->findText(text);
  if (index >= 0) {
    box->setCurrentIndex(index);
  } else {
    box->setEditText(text);
  }
}

// A result line whose blank-separated entries (拆卸, 平治道涂) are never broken
// across two screen lines: a word joiner between the characters of an entry
// leaves the blanks as the only places to wrap.
QString KeepEntriesWhole(const QString& line) {
  QString kept;
  kept.reserve(line.size() * 2);
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    if (i > 0 && !c.isSpace() && !line[i - 1].isSpace() && !c.isLowSurrogate()) {
      kept += QChar(0x2060);
    }
    kept += c;
  }
  return kept;
}

QGroupBox* Group(const QString& title, QWidget* content) {
  auto* group = new QGroupBox(title);
  auto* layout = new QVBoxLayout(group);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(content);
  return group;
}

}  // namespace

TFormHuangdao::TFormHuangdao(QWidget* parent)
    : QDialog(parent, Qt::Window),
      query_(std::make_unique<ReferenceStore>(ConnectionStringFor(kBirthDb))) {
  // Without a sound almanac database the window has nothing to show.
  RequireSoundDatabases({kBirthDb});
  setObjectName(QStringLiteral("FormHuangdao"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("黄道吉日"));
  setFont(ToolWindowFont());

  // The years the almanac holds.
  const AlmanacSpan span =
      RunLookup(FailurePolicy::Swallow, [this] { return AlmanacDays(*query_); });
  CBYear = DateList("CBYear", span.first.year > 0 ? NumberItems(span.first.year, span.last.year, 4)
                                                  : QStringList());
  CBMonth = DateList("CBMonth", NumberItems(1, 12, 2));
  CBDay = DateList("CBDay", NumberItems(1, 31, 2));
  CBYear->setMinimumWidth(70);
  RzBitBtn1 = ToolButton("RzBitBtn1", QStringLiteral("测算"));
  RzBitBtn2 = ToolButton("RzBitBtn2", QStringLiteral("关闭"));
  connect(RzBitBtn1, &QPushButton::clicked, this, Guarded(this, [this] { RzBitBtn1Click(); }));
  connect(RzBitBtn2, &QPushButton::clicked, this, &QDialog::close);

  auto* dateRow = new QHBoxLayout;
  dateRow->addWidget(CBYear);
  dateRow->addWidget(FieldCaption(QStringLiteral("年"), CBYear));
  dateRow->addWidget(CBMonth);
  dateRow->addWidget(FieldCaption(QStringLiteral("月"), CBMonth));
  dateRow->addWidget(CBDay);
  dateRow->addWidget(FieldCaption(QStringLiteral("日"), CBDay));
  dateRow->addStretch(1);
  dateRow->addWidget(RzBitBtn1);
  dateRow->addWidget(RzBitBtn2);

  LbOverview = new QLabel;
  LbOverview->setObjectName(QStringLiteral("LbOverview"));
  // Red on the window's grey, deep enough to read.
  LbOverview->setStyleSheet(
      QStringLiteral("color: %1; font-weight: bold;")
          .arg(ReadableOn(Qt::red, palette().color(QPalette::Window)).name()));
  LbOverview->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* overviewRow = new QHBoxLayout;
  // The line names itself by its text, so a screen reader reads the overview;
  // its caption only describes it.
  LbOverview->setAccessibleDescription(QStringLiteral("当日统览"));
  overviewRow->addWidget(new QLabel(QStringLiteral("当日统览：")));
  overviewRow->addWidget(LbOverview, 1);

  // The result pane may be typed into, as it always could; the glossary not.
  MemoResult = new QPlainTextEdit;
  MemoResult->setObjectName(QStringLiteral("MemoResult"));
  MemoResult->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MemoResult->setAccessibleName(QStringLiteral("测算结果"));
  TabThroughPane(MemoResult);
  MemoGlossary = ReadOnlyPane("MemoGlossary");
  MemoGlossary->setAccessibleName(QStringLiteral("黄历名词解释"));
  ShowPaneLines(MemoGlossary, FromGbkLines(AlmanacGlossaryLines()));

  // The result pane holds a whole day at the default size: 17 lines and the
  // three more that the longest lists of the almanac wrap into, 48 characters wide.
  const QFontMetrics metrics(MemoResult->font());
  const int frame = 2 * (MemoResult->frameWidth() + 4);
  MemoResult->setMinimumSize(metrics.horizontalAdvance(QString(48, QChar(u'宜'))) + frame +
                                 MemoResult->verticalScrollBar()->sizeHint().width(),
                             metrics.lineSpacing() * 20 + frame);
  MemoGlossary->setMinimumHeight(metrics.lineSpacing() * 5 + frame);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(dateRow);
  layout->addLayout(overviewRow);
  layout->addWidget(Group(QStringLiteral("测算结果："), MemoResult), 3);
  layout->addWidget(Group(QStringLiteral("黄历名词解释："), MemoGlossary), 1);
  resize(sizeHint());
  PlaceNewWindow(this, parent);
  PressOnEnter(this, RzBitBtn1);
}

TFormHuangdao::~TFormHuangdao() = default;

void TFormHuangdao::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shown_) return;
  shown_ = true;
  const SolarDate day = firstDay_ == SolarDate{} ? Today() : firstDay_;
  SelectOrType(CBYear, QString::number(day.year));
  SelectOrType(CBMonth, QStringLiteral("%1").arg(day.month, 2, 10, QChar(u'0')));
  SelectOrType(CBDay, QStringLiteral("%1").arg(day.day, 2, 10, QChar(u'0')));
  RunGuarded(this, [this] { RzBitBtn1Click(); });
}

void TFormHuangdao::RzBitBtn1Click() {
  const AlmanacLookup result =
      LookUpAlmanacDay(ToGbk(CBYear->currentText()), ToGbk(CBMonth->currentText()),
                       ToGbk(CBDay->currentText()), *query_);
  switch (result.outcome) {
    case AlmanacLookup::Outcome::Message:
      ShowInfoMessage(result.message, this);
      break;
    case AlmanacLookup::Outcome::NoRow:
      break;
    case AlmanacLookup::Outcome::Found: {
      LbOverview->setText(FromGbk(result.overview));
      QStringList lines;
      for (const QString& line : FromGbkLines(result.lines)) lines << KeepEntriesWhole(line);
      ShowPaneLines(MemoResult, lines);
      break;
    }
  }
}

TFormHuangdao* OpenAlmanacWindow(QWidget* parent, const SolarDate& day) {
  auto* window = new TFormHuangdao(parent);
  window->SetFirstDay(day);
  window->show();
  return window;
}

}  // namespace zorvan
