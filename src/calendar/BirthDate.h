#pragma once

#include <string>

#include "calendar/CalendarTypes.h"

namespace zorvan {

// The birth date of a report's three date fields, as both birth reports (the
// name analysis and the eight-characters reading) read it.
struct BirthDate {
  std::string year, month, day;  // the fields; after a lunar entry the Gregorian date's digits
  SolarDate solar;
  LunarDate lunar;  // set by ConvertBirthDate
};

// Reads the fields as a Gregorian date (dateKind 0) or as a lunar one (1),
// which becomes its Gregorian day. Returns the message (UTF-8) for a lunar date
// that does not exist, else nullptr. Throws ConversionError for fields that are
// not numbers or not a valid date, its message naming the field and the value.
const char* ReadBirthDate(int dateKind, BirthDate& date);

// The clock hour of an hour item such as "午 12": the text from byte 4 on (at
// most two bytes, trimmed) and its number. Throws ConversionError naming the
// whole item when no hour 0-23 stands there.
struct BirthHour {
  std::string text;
  int hour = 0;
};
BirthHour ReadBirthHour(std::string_view item);

// Sets the lunar date of the birth day. Returns the message (UTF-8) for a day
// outside the range of the conversion, else nullptr.
const char* ConvertBirthDate(BirthDate& date);

}  // namespace zorvan
