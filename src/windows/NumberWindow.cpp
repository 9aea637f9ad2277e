#include "windows/NumberWindow.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>

#include "windows/CommandGuard.h"
#include "windows/InfoMessage.h"
#include "windows/QtText.h"
#include "windows/WindowParts.h"

namespace zorvan {

namespace {

// The number field's text: digits only, at most `maxDigits` of them. What is
// typed or pasted is read as WrittenNumber reads it (blanks and the dashes
// between digits dropped; full-width digits and dashes count as ASCII ones);
// anything else that is no digit refuses the change. Editing keys are the
// field's own and untouched.
class DigitsValidator : public QValidator {
 public:
  DigitsValidator(int maxDigits, QObject* parent) : QValidator(parent), maxDigits_(maxDigits) {}

  State validate(QString& input, int& position) const override {
    QString wide = input;
    for (QChar& c : wide) {
      if (c >= u'\uFF10' && c <= u'\uFF19') c = QChar(u'0' + (c.unicode() - 0xFF10));
      if (c == u'\uFF0D') c = QChar(u'-');
    }
    // Where the caret stands counts in digits, before and after the cleaning.
    const QString before = FromGbk(WrittenNumber(ToGbk(wide.left(position))));
    const QString digits = FromGbk(WrittenNumber(ToGbk(wide)));
    for (QChar c : digits) {
      if (c < u'0' || c > u'9') return Invalid;
    }
    if (digits.size() > maxDigits_) return Invalid;
    input = digits;
    position = static_cast<int>(std::min(before.size(), digits.size()));
    return Acceptable;
  }

 private:
  int maxDigits_;
};

QLabel* ValueLine(const char* objectName, bool wraps) {
  auto* label = new QLabel;
  label->setObjectName(QString::fromLatin1(objectName));
  label->setWordWrap(wraps);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

// An empty box a window fills with its own hint or note.
QWidget* Area() {
  auto* area = new QWidget;
  auto* layout = new QVBoxLayout(area);
  layout->setContentsMargins(0, 0, 0, 0);
  return area;
}

}  // namespace

NumberWindow::NumberWindow(const NumberWindowTexts& texts, QWidget* parent)
    : QDialog(parent), texts_(texts) {
  setObjectName(QString::fromLatin1(texts.objectName));
  setWindowTitle(texts.caption);
  setFont(ToolWindowFont());

  Number = new QLineEdit;
  Number->setObjectName(QStringLiteral("Number"));
  Number->setValidator(new DigitsValidator(texts.maxLength, Number));
  RzBitBtn1 = ToolButton("RzBitBtn1", QStringLiteral("测算"));
  RzBitBtn2 = ToolButton("RzBitBtn2", QStringLiteral("关闭"));
  connect(RzBitBtn1, &QPushButton::clicked, this, Guarded(this, [this] { RzBitBtn1Click(); }));
  connect(RzBitBtn2, &QPushButton::clicked, this, &QDialog::close);

  auto* fieldRow = new QHBoxLayout;
  fieldRow->addWidget(FieldCaption(texts.fieldCaption, Number));
  fieldRow->addWidget(Number, 1);
  fieldRow->addWidget(RzBitBtn1);
  fieldRow->addWidget(RzBitBtn2);

  hintArea_ = Area();

  auto* result = new QGroupBox(QStringLiteral("测算结果"));
  NumberLine = ValueLine("NumberLine", false);
  TitleLine = ValueLine("TitleLine", true);
  LuckLine = ValueLine("LuckLine", false);
  ContentLine = ValueLine("ContentLine", true);
  ContentLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* resultLayout = new QVBoxLayout(result);
  for (QLabel* line : {NumberLine, TitleLine, LuckLine, ContentLine}) resultLayout->addWidget(line);
  resultLayout->addStretch(1);
  ShowReading({});

  noteArea_ = Area();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fieldRow);
  layout->addWidget(hintArea_);
  layout->addWidget(result, 1);
  layout->addWidget(noteArea_);
  resize(440, 330);
  CentreOnScreen(this);
  PressOnEnter(this, RzBitBtn1);
}

void NumberWindow::RzBitBtn1Click() {
  const NumberReading reading = ReadNumber(texts_.tool, ToGbk(Number->text()));
  if (!reading.message.empty()) {
    ShowInfoMessage(reading.message, this);
    return;
  }
  ShowReading(reading);
}

void NumberWindow::ShowReading(const NumberReading& reading) {
  const std::string first = NumberFirstCaption(texts_.tool);
  QLabel* const lines[] = {NumberLine, TitleLine, LuckLine, ContentLine};
  for (int line = 0; line < 4; ++line) {
    lines[line]->setText(FromGbk(NumberReadingLine(line, reading, first)));
  }
}

TFrm_SJcs::TFrm_SJcs(QWidget* parent)
    : NumberWindow({"Frm_SJcs", QStringLiteral("手机号码测算"), QStringLiteral("输入号码："), 11,
                    NumberTool::Phone},
                   parent) {
  auto* hint = new QLabel(QStringLiteral("请注意：手机号码是11位，请正确输入。"));
  hint->setStyleSheet(QStringLiteral("color: #b03020;"));
  HintArea()->layout()->addWidget(hint);
  auto* note = new QLabel(QStringLiteral(
      "注：有些人会问，手机号码为什么会影响一个人的运势？其实这就像风水、阳宅会影响运势命运的意义是"
      "一样的。虽然这只是一个号码，但是它与您的生活息息相关，也代表您与所有人的沟通桥梁！"));
  note->setWordWrap(true);
  NoteArea()->layout()->addWidget(note);
}

void TFrm_SJcs::showEvent(QShowEvent* event) {
  NumberWindow::showEvent(event);
  if (!Number->text().trimmed().isEmpty()) RunGuarded(this, [this] { RzBitBtn1Click(); });
}

TFrmQQhm::TFrmQQhm(QWidget* parent)
    : NumberWindow(
          {"FrmQQhm", QStringLiteral("QQ号码测试"), QStringLiteral("QQ号码："), 18, NumberTool::Qq},
          parent) {}

TFrm_onther::TFrm_onther(QWidget* parent)
    : NumberWindow({"Frm_onther", QStringLiteral("任意号码分析"), QStringLiteral("任意号码："), 18,
                    NumberTool::Any},
                   parent) {}

}  // namespace zorvan
