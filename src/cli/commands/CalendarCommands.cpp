// The calendar on the terminal: lunar dates of Gregorian days, Gregorian days of
// lunar dates and the perpetual calendar's month page, one tab-separated line each.

#include <stdexcept>
#include <string>

#include "calendar/CalendarAnnotations.h"
#include "calendar/LunarCalendar.h"
#include "calendar/MonthGrid.h"
#include "calendar/SolarDays.h"
#include "commands/ArgumentCheck.h"
#include "commands/Command.h"
#include "text/DateText.h"
#include "text/Gbk.h"
#include "text/Text.h"

namespace zorvan::cli {
namespace {

// Builds one tab-separated line of eight fields: the date; the lunar year, month and day; the leap
// flag (1 or 0); the ganzhi year with the lunar month and day in words; the day's solar term; and
// LunarMonthDayCode.
std::string LunarLine(const SolarDate& date) {
  const LunarDate lunar = SolarToLunar(date);
  std::string text;
  std::string term;
  // A default LunarDate from SolarToLunar means no conversion. The numeric fields are still
  // printed as they come, but the text and term fields stay empty, so the line keeps its eight
  // fields.
  if (lunar != LunarDate{}) {
    text = GanzhiYearText(lunar.year) + LunarMonthText(lunar.month, lunar.isLeap) +
           LunarDayText(lunar.day);
    term = SolarTermNameOf(date);
  }
  return FormatShortDate(date) +
         Format("\t%d\t%d\t%d\t%d\t", lunar.year, lunar.month, lunar.day, lunar.isLeap ? 1 : 0) +
         text + "\t" + term + "\t" + std::to_string(LunarMonthDayCode(date));
}

int RunLunar(const Args& args, CliIo& io) {
  const OptionReader options(args);
  // With --range both dates are positional. TO takes FROM as its lower bound, so a range running
  // backwards is refused on TO.
  if (options.Has("--range")) {
    const std::vector<std::string> dates = options.Positional({});
    if (dates.size() != 2) throw std::invalid_argument(Gbk("--range 须跟起止两个日期：FROM TO"));
    const SolarDate from = DateValue("FROM", dates[0], kFirstConvertedDay, kLastConvertedDay);
    const SolarDate to = DateValue("TO", dates[1], from, kLastConvertedDay);
    // Walking by day number crosses month and year ends. Both ends are included, so 2023-01-20 to
    // 2023-01-31 prints twelve lines.
    for (std::int64_t day = DayNumber(from); day <= DayNumber(to); ++day) {
      io.Line(LunarLine(DateFromDayNumber(day)));
    }
    return 0;
  }
  const std::vector<std::string> dates = options.Positional({});
  if (dates.size() != 1) throw std::invalid_argument(Gbk("须给出一个日期：YYYY-MM-DD"));
  io.Line(LunarLine(DateValue("YYYY-MM-DD", dates[0], kFirstConvertedDay, kLastConvertedDay)));
  return 0;
}

int RunSolar(const Args& args, CliIo& io) {
  const OptionReader options(args);
  const std::vector<std::string> numbers = options.Positional({});
  if (numbers.size() != 3) throw std::invalid_argument(Gbk("须给出农历年、月、日：YEAR MONTH DAY"));
  // The lunar year is held to 1901 to 2099 and the day to 1 to 30 before any calendar lookup; a
  // month's real length is checked later.
  const LunarDate lunar{NumberValue("YEAR", numbers[0], 1901, 2099),
                        NumberValue("MONTH", numbers[1], 1, 12),
                        NumberValue("DAY", numbers[2], 1, 30), options.Has("--leap")};
  // The leap check comes first, so a --leap on a month that is not that year's leap month is
  // refused on MONTH rather than blamed on DAY by IsValidLunarDate.
  if (lunar.isLeap && LeapMonthOf(lunar.year) != lunar.month) {
    RefuseValue("MONTH", numbers[1], "这一年没有这个闰月");
  }
  // A day 30 in a 29-day lunar month passes NumberValue but is refused here.
  if (!IsValidLunarDate(lunar)) RefuseValue("DAY", numbers[2], "这个农历月没有这一天");
  io.Line(FormatShortDate(LunarToSolar(lunar)));
  return 0;
}

int RunCalendar(const Args& args, CliIo& io) {
  const OptionReader options(args);
  const std::vector<std::string> numbers = options.Positional({});
  if (numbers.size() != 2) throw std::invalid_argument(Gbk("须给出年份与月份：YYYY MM"));
  // The month page covers only 1901 to 2050, a narrower range than the conversion's.
  const int year = NumberValue("YYYY", numbers[0], 1901, 2050);
  const int month = NumberValue("MM", numbers[1], 1, 12);
  const MonthGrid grid = BuildMonthGrid(SolarDate{year, month, 1});
  // The output order is the year animal line, then one five-field line per day (date, cell
  // position, label, label kind, colour), then the constellation line.
  io.Line(grid.yearAnimal);
  for (const DayCell& cell : grid.days) {
    io.Line(FormatShortDate(cell.date) + "\t" + std::to_string(cell.cell) + "\t" + cell.label +
            "\t" + std::string(DayLabelKindName(cell.kind)) + "\t" + RgbText(cell.colour));
  }
  io.Line(grid.constellation);
  return 0;
}

}  // namespace

constexpr ArgumentInfo kLunarArguments[] = {
    {"YYYY-MM-DD", "", "要换算的公历日子，1900-01-31 到 2100-12-31", ""},
    {"--range", "FROM TO", "换算从 FROM 到 TO（均为 YYYY-MM-DD，含首尾）的每一天，每天一行", ""},
};
constexpr ExampleInfo kLunarExamples[] = {
    {"lunar 2023-03-22",
     "一行，以制表符分隔：公历日期、农历年、月、日、是否闰月（1 为闰月）、干支纪年与农历月日、"
     "当日节气、月日代码"},
    {"lunar --range 2023-01-20 2023-01-31", "这十二天的农历，每天一行，格式同上"},
};

constexpr ArgumentInfo kSolarArguments[] = {
    {"YEAR", "", "农历年份，1901 到 2099", ""},
    {"MONTH", "", "农历月份，1 到 12", ""},
    {"DAY", "", "农历日子，1 到 30", ""},
    {"--leap", "", "这个月是闰月（在同名月份之后）", ""},
};
constexpr ExampleInfo kSolarExamples[] = {
    {"solar 2023 2 1 --leap", "农历 2023 年闰二月初一对应的公历日期"},
};

constexpr ArgumentInfo kCalendarArguments[] = {
    {"YYYY", "", "公历年份，1901 到 2050", ""},
    {"MM", "", "公历月份，1 到 12", ""},
};
constexpr ExampleInfo kCalendarExamples[] = {
    {"calendar 2023 02",
     "万年历 2023 年 2 月一页：首行为生肖年，其后每天一行（日期、格位、农历或节日、种类、颜色），"
     "末行为星座"},
};

ZORVAN_CLI_COMMAND({.name = "lunar",
                    .usage = "lunar YYYY-MM-DD | lunar --range FROM TO",
                    .summary = "公历换农历：农历日期、干支纪年与节气",
                    .arguments = kLunarArguments,
                    .examples = kLunarExamples,
                    .run = RunLunar});
ZORVAN_CLI_COMMAND({.name = "solar",
                    .usage = "solar YEAR MONTH DAY [--leap]",
                    .summary = "农历换公历：农历某日对应的公历日期",
                    .arguments = kSolarArguments,
                    .examples = kSolarExamples,
                    .run = RunSolar});
ZORVAN_CLI_COMMAND({.name = "calendar",
                    .usage = "calendar YYYY MM",
                    .summary = "万年历：一个月的月历，附农历、节气与节日",
                    .arguments = kCalendarArguments,
                    .examples = kCalendarExamples,
                    .run = RunCalendar});

}  // namespace zorvan::cli
