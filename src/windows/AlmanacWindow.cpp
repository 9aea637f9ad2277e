#include "windows/AlmanacWindow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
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
#include "windows/WindowParts.h"

namespace zorvan {

namespace {

QComboBox* DateList(const char* objectName, const QStringList& items) {
  auto* box = new QComboBox;
  box->setObjectName(QString::fromLatin1(objectName));
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->addItems(items);
  box->setMaxVisibleItems(15);
  return box;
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

  CBYear = DateList("CBYear", NumberItems(2008, 2019, 4));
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
  LbOverview->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
  LbOverview->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* overviewRow = new QHBoxLayout;
  overviewRow->addWidget(FieldCaption(QStringLiteral("当日统览："), LbOverview));
  overviewRow->addWidget(LbOverview, 1);

  // The result pane may be typed into, as it always could; the glossary not.
  MemoResult = new QPlainTextEdit;
  MemoResult->setObjectName(QStringLiteral("MemoResult"));
  MemoResult->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MemoGlossary = ReadOnlyPane("MemoGlossary");
  ShowPaneLines(MemoGlossary, FromGbkLines(AlmanacGlossaryLines()));

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(dateRow);
  layout->addLayout(overviewRow);
  layout->addWidget(Group(QStringLiteral("测算结果："), MemoResult), 3);
  layout->addWidget(Group(QStringLiteral("黄历名词解释："), MemoGlossary), 2);
  resize(560, 560);
  CentreOnScreen(this);
}

TFormHuangdao::~TFormHuangdao() = default;

void TFormHuangdao::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shown_) return;
  shown_ = true;
  const SolarDate today = Today();
  CBYear->setCurrentText(QString::number(today.year));
  CBMonth->setCurrentText(QStringLiteral("%1").arg(today.month, 2, 10, QChar(u'0')));
  CBDay->setCurrentText(QStringLiteral("%1").arg(today.day, 2, 10, QChar(u'0')));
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
    case AlmanacLookup::Outcome::Found:
      LbOverview->setText(FromGbk(result.overview));
      ShowPaneLines(MemoResult, FromGbkLines(result.lines));
      break;
  }
}

TFormHuangdao* OpenAlmanacWindow(QWidget* parent) {
  auto* window = new TFormHuangdao(parent);
  window->show();
  return window;
}

}  // namespace zorvan
