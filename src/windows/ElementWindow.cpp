#include "windows/ElementWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "data/DatabaseCheck.h"
#include "data/ReferenceStore.h"
#include "naming/Combinations.h"
#include "windows/CommandGuard.h"
#include "windows/FieldItems.h"
#include "windows/QtText.h"
#include "windows/WindowParts.h"

namespace zorvan {

namespace {
constexpr size_t kMaxInputBytes = 10;  // five Chinese characters
}

TFrmWuxing::TFrmWuxing(std::shared_ptr<ReferenceConnection> connection, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      lookup_(std::make_unique<ReferenceStore>(std::move(connection))) {
  // The elements come from the character table of the naming database.
  RequireSoundDatabases({kNamingDb});
  setObjectName(QStringLiteral("FrmWuxing"));
  setWindowTitle(QStringLiteral("五行查询(最多可以输入5个字)"));
  setFont(ToolWindowFont());
  setAttribute(Qt::WA_DeleteOnClose, false);

  Edit1 = new QLineEdit;
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setAccessibleName(QStringLiteral("输入字"));
  RefuseCharactersOutsideGbk(Edit1);
  Edit2 = new QLineEdit;
  Edit2->setObjectName(QStringLiteral("Edit2"));
  Edit2->setAccessibleName(QStringLiteral("查看结果"));
  LookUpButton = new QPushButton(QStringLiteral("查看"));
  LookUpButton->setObjectName(QStringLiteral("LookUpButton"));
  LookUpButton->setDefault(true);
  CloseButton = new QPushButton(QStringLiteral("关闭"));
  CloseButton->setObjectName(QStringLiteral("CloseButton"));

  auto* grid = new QGridLayout(this);
  auto* inputLabel = new QLabel(QStringLiteral("输入字："));
  inputLabel->setBuddy(Edit1);
  auto* resultLabel = new QLabel(QStringLiteral("查看结果："));
  resultLabel->setBuddy(Edit2);
  grid->addWidget(inputLabel, 0, 0);
  grid->addWidget(Edit1, 0, 1);
  grid->addWidget(resultLabel, 1, 0);
  grid->addWidget(Edit2, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(LookUpButton);
  buttons->addWidget(CloseButton);
  grid->addLayout(buttons, 2, 0, 1, 2);
  setMinimumWidth(320);

  connect(Edit1, &QLineEdit::textChanged, this, [this] { LimitInput(); });
  connect(LookUpButton, &QPushButton::clicked, this, Guarded(this, [this] { LookUpClick(); }));
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
}

TFrmWuxing::~TFrmWuxing() = default;

void TFrmWuxing::LimitInput() {
  QString text = Edit1->text();
  if (ToGbk(text).size() <= kMaxInputBytes) return;
  while (!text.isEmpty() && ToGbk(text).size() > kMaxInputBytes) text.chop(1);
  const QSignalBlocker blocker(Edit1);
  Edit1->setText(text);
}

void TFrmWuxing::LookUpClick() {
  if (const auto elements = WordElements(*lookup_, ToGbk(Edit1->text()))) {
    Edit2->setText(FromGbk(*elements));
  }
}

void OpenWuxing(QWidget* parent, std::shared_ptr<ReferenceConnection> connection) {
  TFrmWuxing window(std::move(connection), parent);
  window.exec();
}

}  // namespace zorvan
