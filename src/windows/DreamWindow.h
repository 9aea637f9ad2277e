#pragma once

#include <QDialog>
#include <QString>
#include <memory>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace zorvan {

class ReferenceStore;

// "周公解析": dream themes browsed by category and entry or searched exactly or
// by substring in dream.dll; the decoded interpretations can be saved.
class TFrmheartJx : public QDialog {
  Q_OBJECT

 public:
  explicit TFrmheartJx(QWidget* parent = nullptr);
  ~TFrmheartJx() override;

  void CBClassExit();     // the focus leaves the category field
  void CBItemClick();     // an entry is chosen
  void RzBitBtn1Click();  // "查找"
  void RzBitBtn2Click();  // "保存"

  const QString& LastTopic() const { return lastTopic_; }

  // Opens on browsing: the first category chosen, its entries listed, the first
  // entry read and the entry list ready for the next choice.
  void SetBrowsing(bool browsing) { browsing_ = browsing; }

  QComboBox* CBClass = nullptr;  // "解梦大类："
  QComboBox* CBItem = nullptr;   // "解梦细项："
  QLineEdit* Theme = nullptr;    // "做梦主题："
  QRadioButton* RBExact = nullptr;
  QRadioButton* RBLike = nullptr;
  QPlainTextEdit* MemoResult = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LookUp(const QString& theme, bool exact);

  std::unique_ptr<ReferenceStore> classQuery_;
  std::unique_ptr<ReferenceStore> dreamQuery_;
  QPushButton* RzBitBtn1 = nullptr;
  QPushButton* RzBitBtn2 = nullptr;
  QPushButton* RzBitBtn3 = nullptr;
  QString lastTopic_;
  bool shown_ = false;
  bool browsing_ = false;
};

// "解梦全书": the dream window, modal and fresh, opened on browsing by category.
void OpenDreamBook(QWidget* parent);

}  // namespace zorvan
