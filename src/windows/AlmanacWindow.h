#pragma once

#include <QDialog>
#include <memory>

#include "calendar/CalendarTypes.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zorvan {

class ReferenceStore;

// "黄道吉日": the almanac entry of one Gregorian day from `huangdao` in
// VelBirth.dll, with the glossary of almanac terms beneath. Not modal; the
// window keeps its query for its lifetime and is destroyed when closed.
class TFormHuangdao : public QDialog {
  Q_OBJECT

 public:
  explicit TFormHuangdao(QWidget* parent = nullptr);
  ~TFormHuangdao() override;

  void RzBitBtn1Click();  // "测算"

  // The day shown on first showing: today unless set before.
  void SetFirstDay(const SolarDate& day) { firstDay_ = day; }

  QComboBox* CBYear = nullptr;
  QComboBox* CBMonth = nullptr;
  QComboBox* CBDay = nullptr;
  QLabel* LbOverview = nullptr;            // after "当日统览："
  QPlainTextEdit* MemoResult = nullptr;    // "测算结果："
  QPlainTextEdit* MemoGlossary = nullptr;  // "黄历名词解释："

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<ReferenceStore> query_;
  QPushButton* RzBitBtn1 = nullptr;
  QPushButton* RzBitBtn2 = nullptr;
  bool shown_ = false;
  SolarDate firstDay_;
};

// Opens a new almanac window, not modal; windows already open stay open. It
// shows `day`, or today when no day is given.
TFormHuangdao* OpenAlmanacWindow(QWidget* parent, const SolarDate& day = {});

}  // namespace zorvan
