#include "calendar/BirthDate.h"

#include "calendar/LunarCalendar.h"
#include "text/DateText.h"
#include "text/Text.h"

namespace zorvan {

const char* ReadBirthDate(int dateKind, BirthDate& date) {
  std::string dateText = date.year + "-" + date.month + "-" + date.day;
  if (dateKind == 1) {
    const LunarDate entered{StrToInt(date.year), StrToInt(date.month), StrToInt(date.day), false};
    // A lunar date that does not exist would otherwise give a report of 0001-01-01.
    if (!IsValidLunarDate(entered)) {
      return "农历日期无效：请选择1901至2099年间确实存在的农历日期!";
    }
    dateText = FormatShortDate(LunarToSolar(entered));
    date.year = BytesAt(dateText, 1, 4);
    date.month = BytesAt(dateText, 6, 2);
    date.day = BytesAt(dateText, 9, 2);
  }
  date.solar = ParseShortDate(dateText);
  return nullptr;
}

const char* ConvertBirthDate(BirthDate& date) {
  date.lunar = SolarToLunar(date.solar);
  if (date.lunar.year == 0) {
    return "出生日期超出了农历换算的范围(1900年1月31日至2100年12月31日)，请重新选择!";
  }
  return nullptr;
}

}  // namespace zorvan
