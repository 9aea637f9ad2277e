#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zorvan {

// "网名与性格": the personality trait the last letter of a nickname's letter
// form selects. The reading is the core's (ReadNickname).
class TFrmWangming : public QDialog {
  Q_OBJECT

 public:
  explicit TFrmWangming(QWidget* parent = nullptr);

  void RzBitBtn1Click();  // "测算", also Enter in the field

  QLineEdit* Wangming = nullptr;
  QLabel* NameLine = nullptr;   // "你的网名：…"
  QLabel* TraitLine = nullptr;  // "你的性格：…"

 private:
  QPushButton* RzBitBtn1 = nullptr;
  QPushButton* RzBitBtn2 = nullptr;
};

}  // namespace zorvan
