#include "windows/DreamWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "data/DatabaseCheck.h"
#include "data/ReferenceStore.h"
#include "reports/DreamBook.h"
#include "text/InputLimits.h"
#include "text/Text.h"
#include "windows/CommandGuard.h"
#include "windows/FieldItems.h"
#include "windows/InfoMessage.h"
#include "windows/QtText.h"
#include "windows/TextOutput.h"
#include "windows/WindowParts.h"

namespace zorvan {

TFrmheartJx::TFrmheartJx(QWidget* parent)
    : QDialog(parent),
      classQuery_(std::make_unique<ReferenceStore>(ConnectionStringFor(kDreamDb))),
      dreamQuery_(std::make_unique<ReferenceStore>(ConnectionStringFor(kDreamDb))) {
  // Without a sound dream database the window has nothing to show.
  RequireSoundDatabases({kDreamDb});
  setObjectName(QStringLiteral("FrmheartJx"));
  setWindowTitle(QStringLiteral("周公解析"));
  setFont(ToolWindowFont());

  CBClass = EditableList({});
  CBClass->setObjectName(QStringLiteral("CBClass"));
  CBClass->installEventFilter(this);
  CBItem = new QComboBox;
  CBItem->setObjectName(QStringLiteral("CBItem"));
  CBItem->setMaxVisibleItems(20);
  Theme = new QLineEdit;
  Theme->setObjectName(QStringLiteral("Theme"));
  RefuseCharactersOutsideGbk(Theme);
  Theme->setMaxLength(static_cast<int>(kDreamThemeLimit));
  RBExact = new QRadioButton(QStringLiteral("精确查找"));
  RBExact->setObjectName(QStringLiteral("RBExact"));
  RBLike = new QRadioButton(QStringLiteral("模糊查找"));
  RBLike->setObjectName(QStringLiteral("RBLike"));
  RBLike->setChecked(true);
  RzBitBtn1 = ToolButton("RzBitBtn1", QStringLiteral("查找"));
  RzBitBtn2 = ToolButton("RzBitBtn2", QStringLiteral("保存"));
  RzBitBtn3 = ToolButton("RzBitBtn3", QStringLiteral("关闭"));
  MemoResult = ReadOnlyPane("MemoResult");
  MemoResult->setAccessibleName(QStringLiteral("解梦结果"));

  // A category picked from the list shows its entries at once, as leaving the field does.
  connect(CBClass, &QComboBox::activated, this, Guarded(this, [this] { CBClassExit(); }));
  connect(CBItem, &QComboBox::activated, this, Guarded(this, [this] { CBItemClick(); }));
  connect(RzBitBtn1, &QPushButton::clicked, this, Guarded(this, [this] { RzBitBtn1Click(); }));
  connect(RzBitBtn2, &QPushButton::clicked, this, Guarded(this, [this] { RzBitBtn2Click(); }));
  connect(RzBitBtn3, &QPushButton::clicked, this, &QDialog::close);

  auto* fields = new QGridLayout;
  fields->addWidget(FieldCaption(QStringLiteral("解梦大类："), CBClass), 0, 0);
  fields->addWidget(CBClass, 0, 1);
  fields->addWidget(FieldCaption(QStringLiteral("解梦细项："), CBItem), 0, 2);
  fields->addWidget(CBItem, 0, 3);
  fields->addWidget(FieldCaption(QStringLiteral("做梦主题："), Theme), 1, 0);
  fields->addWidget(Theme, 1, 1);
  auto* modes = new QHBoxLayout;
  modes->addWidget(RBExact);
  modes->addWidget(RBLike);
  fields->addLayout(modes, 1, 2, 1, 2);
  fields->setColumnStretch(1, 1);
  fields->setColumnStretch(3, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  for (QPushButton* button : {RzBitBtn1, RzBitBtn2, RzBitBtn3}) buttons->addWidget(button);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  layout->addWidget(MemoResult, 1);
  resize(600, 480);
  CentreOnScreen(this);
  PressOnEnter(this, RzBitBtn1);
}

TFrmheartJx::~TFrmheartJx() = default;

void TFrmheartJx::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shown_) return;
  shown_ = true;
  CBClass->clear();
  RunGuarded(this, [this] {
    for (const std::string& name : DreamCategories(*classQuery_)) CBClass->addItem(FromGbk(name));
  });
  CBClass->setCurrentIndex(-1);
  lastTopic_.clear();
  if (browsing_ && CBClass->count() > 0) {
    CBClass->setCurrentIndex(0);
    CBClassExit();
    if (CBItem->count() > 0) {
      CBItem->setCurrentIndex(0);
      CBItemClick();
    }
    CBItem->setFocus();
  }
}

bool TFrmheartJx::eventFilter(QObject* watched, QEvent* event) {
  if (watched == CBClass && event->type() == QEvent::FocusOut) {
    RunGuarded(this, [this] { CBClassExit(); });
  }
  return QDialog::eventFilter(watched, event);
}

void TFrmheartJx::CBClassExit() {
  const std::string category = Trim(ToGbk(CBClass->currentText()));
  if (category.empty()) return;
  CBItem->clear();
  for (const std::string& title : DreamEntries(category, *classQuery_)) {
    CBItem->addItem(FromGbk(title));
  }
  CBItem->setCurrentIndex(-1);
}

void TFrmheartJx::CBItemClick() {
  if (CBItem->currentIndex() < 0) return;
  const QString entry = FromGbk(Trim(ToGbk(CBItem->currentText())));
  LookUp(entry, true);
  lastTopic_ = entry;
}

void TFrmheartJx::RzBitBtn1Click() {
  const QString theme = FromGbk(Trim(ToGbk(Theme->text())));
  if (theme.isEmpty()) return;
  if (const std::string message = DreamThemeTooLong(ToGbk(theme)); !message.empty()) {
    ShowInfoMessage(message, this);
    return;
  }
  lastTopic_ = theme;
  LookUp(theme, RBExact->isChecked());
}

void TFrmheartJx::LookUp(const QString& theme, bool exact) {
  const DreamLookup result = LookUpDream(ToGbk(theme), exact, *dreamQuery_);
  if (result.outcome == DreamLookup::Outcome::Failed) return;
  for (int i = 0; i < result.badPairs; ++i) QApplication::beep();
  MemoResult->clear();
  if (!result.message.empty()) ShowInfoMessage(result.message, this);
  ShowPaneLines(MemoResult, FromGbkLines(result.lines));
}

void TFrmheartJx::RzBitBtn2Click() { SaveLinesAsGbkText(this, PaneLines(MemoResult), lastTopic_); }

void OpenDreamBook(QWidget* parent) {
  OpenModalFresh<TFrmheartJx>(parent, [](TFrmheartJx& window) { window.SetBrowsing(true); });
}

}  // namespace zorvan
