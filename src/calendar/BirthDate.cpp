#include "calendar/BirthDate.h"

#include "calendar/LunarCalendar.h"
#include "text/DateText.h"
#include "text/Gbk.h"
#include "text/Text.h"

namespace zorvan {

const char* ReadBirthDate(int dateKind, BirthDate& date) {
  std::string dateText = date.year + "-" + date.month + "-" + date.day;
  if (dateKind == 1) {
    const LunarDate entered{StrToInt(date.year, Gbk("出生年")), StrToInt(date.month, Gbk("出生月")),
                            StrToInt(date.day, Gbk("出生日")), false};
    // A lunar date that does not exist would otherwise give a report of 0001-01-01.
    if (!IsValidLunarDate(entered)) {
      return "农历日期无效：请选择1901至2099年间确实存在的农历日期!";
    }
    dateText = FormatShortDate(LunarToSolar(entered));
    date.year = BytesAt(dateText, 1, 4);
    date.month = BytesAt(dateText, 6, 2);
    date.day = BytesAt(dateText, 9, 2);
  }
  date.solar = ParseShortDate(dateText, Gbk("出生日期"));
  return nullptr;
}

BirthHour ReadBirthHour(std::string_view item) {
  BirthHour hour;
  hour.text = Trim(BytesAt(item, 4, 2));
  const bool digits =
      !hour.text.empty() && hour.text.find_first_not_of("0123456789") == std::string::npos;
  if (!digits || !TryStrToInt(hour.text, hour.hour) || hour.hour > 23) {
    throw ConversionError(
        Concat(Gbk("出生时辰 "), QuotedValue(item), Gbk(" 无法识别，请从列表中选择，如“午 12”。")));
  }
  return hour;
}

const char* ConvertBirthDate(BirthDate& date) {
  date.lunar = SolarToLunar(date.solar);
  if (date.lunar.year == 0) {
    return "出生日期超出了农历换算的范围(1900年1月31日至2100年12月31日)，请重新选择!";
  }
  return nullptr;
}

}  // namespace zorvan
