#pragma once

#include <QDialog>
#include <QString>

#include "reports/NumberReading.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zorvan {

// The texts and the reading by which the number windows differ.
struct NumberWindowTexts {
  const char* objectName;
  QString caption;       // window caption
  QString fieldCaption;  // before the number field
  int maxLength;         // digits the field takes
  NumberTool tool;       // the core's reading, its messages and result captions
};

// A window that reads the fortune of a number: a field that takes digits only
// (blanks and dashes as people write a number are dropped; every editing key
// works), "测算" and "关闭", and four result lines. The reading itself is the core's
// (ReadNumber; a ConversionError or SilentAbort ends the command).
class NumberWindow : public QDialog {
  Q_OBJECT

 public:
  NumberWindow(const NumberWindowTexts& texts, QWidget* parent);

  void RzBitBtn1Click();  // "测算", also Enter in the field

  QLineEdit* Number = nullptr;
  QLabel* NumberLine = nullptr;   // "…号码是：…"
  QLabel* TitleLine = nullptr;    // "状态：…"
  QLabel* LuckLine = nullptr;     // "吉凶：…"
  QLabel* ContentLine = nullptr;  // "具体表现：…"

 protected:
  // Space for a window's own hint and note.
  QWidget* HintArea() const { return hintArea_; }
  QWidget* NoteArea() const { return noteArea_; }

 private:
  void ShowReading(const NumberReading& reading);

  NumberWindowTexts texts_;
  QPushButton* RzBitBtn1 = nullptr;
  QPushButton* RzBitBtn2 = nullptr;
  QWidget* hintArea_ = nullptr;
  QWidget* noteArea_ = nullptr;
};

// "手机号码测算": the row of `shouji` for the number's last four digits.
class TFrm_SJcs : public NumberWindow {
  Q_OBJECT

 public:
  explicit TFrm_SJcs(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
};

// "QQ号码测试": the built-in fortune of the number modulo 81.
class TFrmQQhm : public NumberWindow {
  Q_OBJECT

 public:
  explicit TFrmQQhm(QWidget* parent = nullptr);
};

// "任意号码分析": the same for any number.
class TFrm_onther : public NumberWindow {
  Q_OBJECT

 public:
  explicit TFrm_onther(QWidget* parent = nullptr);
};

}  // namespace zorvan
