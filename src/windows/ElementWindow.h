#pragma once

#include <QDialog>
#include <memory>

class QLineEdit;
class QPushButton;

namespace zorvan {

class ReferenceConnection;
class ReferenceStore;

// The five-element query: the element of each of up to five characters, from
// the character table on the main window's connection.
class TFrmWuxing : public QDialog {
  Q_OBJECT

 public:
  TFrmWuxing(std::shared_ptr<ReferenceConnection> connection, QWidget* parent = nullptr);
  ~TFrmWuxing() override;

  void LookUpClick();  // "查看"

  QLineEdit* Edit1 = nullptr;  // "输入字：", at most 10 GBK bytes
  QLineEdit* Edit2 = nullptr;  // "查看结果："
  QPushButton* LookUpButton = nullptr;
  QPushButton* CloseButton = nullptr;

 private:
  void LimitInput();
  std::unique_ptr<ReferenceStore> lookup_;
};

// Opens the window modally; it is made for this opening and destroyed after.
void OpenWuxing(QWidget* parent, std::shared_ptr<ReferenceConnection> connection);

}  // namespace zorvan
