#include "windows/DayFinderWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "calendar/Clock.h"
#include "calendar/SolarDays.h"
#include "data/ReferenceStore.h"
#include "reports/AlmanacDay.h"
#include "text/DateText.h"
#include "windows/AlmanacWindow.h"
#include "windows/CommandGuard.h"
#include "windows/QtText.h"
#include "windows/WindowParts.h"

namespace zorvan {

namespace {

QDate ToQDate(const SolarDate& date) { return QDate(date.year, date.month, date.day); }
SolarDate FromQDate(const QDate& date) { return {date.year(), date.month(), date.day()}; }

QDateEdit* DateField(const char* objectName) {
  auto* field = new QDateEdit;
  field->setObjectName(QString::fromLatin1(objectName));
  field->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  field->setCalendarPopup(true);
  return field;
}

QString WeekdayName(const SolarDate& date) {
  static const char16_t* const kNames[] = {u"星期日", u"星期一", u"星期二", u"星期三",
                                           u"星期四", u"星期五", u"星期六"};
  return QString::fromUtf16(kNames[DayOfWeek(date)]);
}

}  // namespace

TFormDayFinder::TFormDayFinder(QWidget* parent)
    : QDialog(parent, Qt::Window),
      query_(std::make_unique<ReferenceStore>(ConnectionStringFor(kBirthDb))) {
  setObjectName(QStringLiteral("FormDayFinder"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("吉日分类查询"));
  setFont(ToolWindowFont());

  CBActivity = new QComboBox;
  CBActivity->setObjectName(QStringLiteral("CBActivity"));
  CBActivity->setMaxVisibleItems(20);
  for (const std::string& word : AlmanacActivities(*query_)) CBActivity->addItem(FromGbk(word));
  DateFrom = DateField("DateFrom");
  DateTo = DateField("DateTo");
  const AlmanacSpan span = AlmanacDays(*query_);
  if (span.first.year > 0) {
    for (QDateEdit* field : {DateFrom, DateTo}) {
      field->setDateRange(ToQDate(span.first), ToQDate(span.last));
    }
  }
  const QDate today = ToQDate(Today());
  DateFrom->setDate(today);
  DateTo->setDate(today.addMonths(3));
  // The range never runs backwards: the end follows a later start.
  connect(DateFrom, &QDateEdit::dateChanged, this,
          [this](QDate from) { DateTo->setMinimumDate(from); });
  DateTo->setMinimumDate(DateFrom->date());

  RzBitBtn1 = ToolButton("RzBitBtn1", QStringLiteral("查询"));
  RzBitBtn2 = ToolButton("RzBitBtn2", QStringLiteral("关闭"));
  connect(RzBitBtn1, &QPushButton::clicked, this, Guarded(this, [this] { RzBitBtn1Click(); }));
  connect(RzBitBtn2, &QPushButton::clicked, this, &QDialog::close);

  auto* fields = new QHBoxLayout;
  fields->addWidget(FieldCaption(QStringLiteral("事项："), CBActivity));
  fields->addWidget(CBActivity);
  fields->addSpacing(8);
  fields->addWidget(FieldCaption(QStringLiteral("从："), DateFrom));
  fields->addWidget(DateFrom);
  fields->addWidget(FieldCaption(QStringLiteral("至："), DateTo));
  fields->addWidget(DateTo);
  fields->addStretch(1);
  fields->addWidget(RzBitBtn1);
  fields->addWidget(RzBitBtn2);

  LbCount = new QLabel;
  LbCount->setObjectName(QStringLiteral("LbCount"));
  LbCount->setAccessibleName(QStringLiteral("查询结果"));

  GridDays = new QTableWidget(0, 5);
  GridDays->setObjectName(QStringLiteral("GridDays"));
  GridDays->setAccessibleName(QStringLiteral("宜此事的日子"));
  GridDays->setHorizontalHeaderLabels({QStringLiteral("日期"), QStringLiteral("星期"),
                                       QStringLiteral("农历"), QStringLiteral("建除"),
                                       QStringLiteral("值神")});
  GridDays->verticalHeader()->hide();
  GridDays->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GridDays->setSelectionBehavior(QAbstractItemView::SelectRows);
  GridDays->setSelectionMode(QAbstractItemView::SingleSelection);
  // Tab leaves the list at once; the arrow keys move from day to day.
  GridDays->setTabKeyNavigation(false);
  GridDays->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  GridDays->setToolTip(QStringLiteral("单击一天，打开它的黄历"));
  // A click opens the day; so does Enter, or a click where the style activates on one.
  connect(
      GridDays, &QTableWidget::cellClicked, this, Guarded(this, [this](int row, int) {
        if (!style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, GridDays)) {
          OpenDay(row);
        }
      }));
  connect(GridDays, &QTableWidget::activated, this,
          Guarded(this, [this](const QModelIndex& index) { OpenDay(index.row()); }));

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(LbCount);
  layout->addWidget(GridDays, 1);
  resize(620, 480);
  PlaceNewWindow(this, parent);
  PressOnEnter(this, RzBitBtn1);
}

TFormDayFinder::~TFormDayFinder() = default;

void TFormDayFinder::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shown_) return;
  shown_ = true;
  RunGuarded(this, [this] { RzBitBtn1Click(); });
}

void TFormDayFinder::RzBitBtn1Click() {
  const QString activity = CBActivity->currentText();
  if (activity.isEmpty()) return;
  const std::vector<AlmanacMatch> matches = FindAlmanacDays(
      ToGbk(activity), FromQDate(DateFrom->date()), FromQDate(DateTo->date()), *query_);
  days_.clear();
  GridDays->setRowCount(0);
  GridDays->setRowCount(static_cast<int>(matches.size()));
  int row = 0;
  for (const AlmanacMatch& match : matches) {
    days_.push_back(match.date);
    const QString cells[] = {FromGbk(FormatShortDate(match.date)), WeekdayName(match.date),
                             FromGbk(match.lunarDate), FromGbk(match.officer),
                             FromGbk(match.spirit)};
    for (int column = 0; column < 5; ++column) {
      GridDays->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    ++row;
  }
  LbCount->setText(matches.empty() ? QStringLiteral("这段日子里没有宜%1的日子。").arg(activity)
                                   : QStringLiteral("宜%1的日子共 %2 天，单击一天可看它的黄历。")
                                         .arg(activity)
                                         .arg(matches.size()));
}

SolarDate TFormDayFinder::DayOfRow(int row) const {
  return row >= 0 && row < static_cast<int>(days_.size()) ? days_[static_cast<size_t>(row)]
                                                          : SolarDate{};
}

void TFormDayFinder::OpenDay(int row) {
  const SolarDate day = DayOfRow(row);
  if (day == SolarDate{}) return;
  // The almanac belongs to the main window, so it stays when the finder closes.
  OpenAlmanacWindow(parentWidget(), day);
}

TFormDayFinder* OpenDayFinder(QWidget* parent) {
  auto* window = new TFormDayFinder(parent);
  window->show();
  return window;
}

}  // namespace zorvan
