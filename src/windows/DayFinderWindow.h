#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "calendar/CalendarTypes.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;

namespace zorvan {

class ReferenceStore;

// "吉日分类查询": the days of a date range whose almanac entry suits one
// activity (the activity among the day's 宜 and not among its 忌), each with its
// lunar date, officer of the twelve and spirit on duty. A click on a day opens
// that day's almanac. Not modal; every opening is a window of its own.
class TFormDayFinder : public QDialog {
  Q_OBJECT

 public:
  explicit TFormDayFinder(QWidget* parent = nullptr);
  ~TFormDayFinder() override;

  void RzBitBtn1Click();  // "查询"
  // The date of a listed row.
  SolarDate DayOfRow(int row) const;

  QComboBox* CBActivity = nullptr;  // "事项："
  QDateEdit* DateFrom = nullptr;    // "从："
  QDateEdit* DateTo = nullptr;      // "至："
  QLabel* LbCount = nullptr;        // how many days were found
  QTableWidget* GridDays = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void OpenDay(int row);

  std::unique_ptr<ReferenceStore> query_;
  std::vector<SolarDate> days_;
  QPushButton* RzBitBtn1 = nullptr;
  QPushButton* RzBitBtn2 = nullptr;
  bool shown_ = false;
};

// Opens a new day finder, not modal; finders already open stay open.
TFormDayFinder* OpenDayFinder(QWidget* parent);

}  // namespace zorvan
