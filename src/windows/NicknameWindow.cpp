#include "windows/NicknameWindow.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "reports/Nickname.h"
#include "windows/CommandGuard.h"
#include "windows/FieldItems.h"
#include "windows/InfoMessage.h"
#include "windows/QtText.h"
#include "windows/WindowParts.h"

namespace zorvan {

namespace {

// Typed Latin letters appear in upper case; everything else stays as typed,
// but for characters GBK cannot hold.
class UpperLatinValidator : public GbkTextValidator {
 public:
  using GbkTextValidator::GbkTextValidator;
  State validate(QString& input, int& position) const override {
    for (QChar& c : input) {
      if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    }
    return GbkTextValidator::validate(input, position);
  }
};

}  // namespace

TFrmWangming::TFrmWangming(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmWangming"));
  setWindowTitle(QStringLiteral("网名与性格"));
  setFont(ToolWindowFont());

  Wangming = new QLineEdit;
  Wangming->setObjectName(QStringLiteral("Wangming"));
  Wangming->setMaxLength(18);
  Wangming->setValidator(new UpperLatinValidator(Wangming));
  RzBitBtn1 = ToolButton("RzBitBtn1", QStringLiteral("测算"));
  RzBitBtn2 = ToolButton("RzBitBtn2", QStringLiteral("关闭"));
  connect(RzBitBtn1, &QPushButton::clicked, this, Guarded(this, [this] { RzBitBtn1Click(); }));
  connect(RzBitBtn2, &QPushButton::clicked, this, &QDialog::close);

  auto* fieldRow = new QHBoxLayout;
  fieldRow->addWidget(FieldCaption(QStringLiteral("输入网名："), Wangming));
  fieldRow->addWidget(Wangming, 1);
  fieldRow->addWidget(RzBitBtn1);
  fieldRow->addWidget(RzBitBtn2);

  auto* result = new QGroupBox(QStringLiteral("测算结果"));
  NameLine = new QLabel;
  NameLine->setObjectName(QStringLiteral("NameLine"));
  TraitLine = new QLabel;
  TraitLine->setObjectName(QStringLiteral("TraitLine"));
  TraitLine->setWordWrap(true);
  auto* resultLayout = new QVBoxLayout(result);
  resultLayout->addWidget(NameLine);
  resultLayout->addWidget(TraitLine);
  resultLayout->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fieldRow);
  layout->addWidget(result, 1);
  resize(400, 200);
  CentreOnScreen(this);
  PressOnEnter(this, RzBitBtn1);
}

void TFrmWangming::RzBitBtn1Click() {
  const NicknameReading reading = ReadNickname(ToGbk(Wangming->text()));
  if (!reading.message.empty()) {
    ShowInfoMessage(reading.message, this);
    return;
  }
  NameLine->setText(FromGbk(reading.nameLine));
  TraitLine->setText(FromGbk(reading.traitLine));
}

}  // namespace zorvan
