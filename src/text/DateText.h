#pragma once

#include <string>
#include <string_view>

#include "calendar/CalendarTypes.h"

namespace zorvan {

// The date and time formats the program writes and reads everywhere. They are
// fixed at start-up and held here, in one place.
struct DateFormats {
  std::string longDate = "yyyy'年'M'月'd'日'";
  std::string shortDate = "yyyy-MM-dd";
  std::string timeFormat = "H:mm:ss";
  std::string dateSeparator = "-";
  std::string timeSeparator = ":";
};

const DateFormats& ProgramDateFormats();

// True for a real Gregorian calendar day, years 1 to 9999.
bool IsValidSolarDate(int year, int month, int day);

// "2023-03-05" (GBK/ASCII).
std::string FormatShortDate(const SolarDate& date);

// "2023年3月5日" as GBK bytes.
std::string FormatLongDate(const SolarDate& date);

// Reads a short date: year, month and day separated by the date separator, month
// and day with or without a leading zero, blanks around the text ignored.
// Throws ConversionError with NotADateMessage(field, text); `field` (GBK) names
// what the date is, "日期" when empty.
SolarDate ParseShortDate(std::string_view text, std::string_view field = {});
bool TryParseShortDate(std::string_view text, SolarDate& date);

// The message for a date text that is refused (GBK): for a day the calendar
// lacks "出生日期 2010-02-30 不存在，请重新选择。", for a text that is no
// year-month-day at all "出生日期 198O-1-1 不是有效的日期，请重新选择。".
std::string NotADateMessage(std::string_view field, std::string_view text);

}  // namespace zorvan
