// The almanac on the terminal: one day's entry, and the days that suit an
// activity.

#include <stdexcept>
#include <string>
#include <vector>

#include "commands/ArgumentCheck.h"
#include "commands/Command.h"
#include "data/ReferenceStore.h"
#include "reports/AlmanacDay.h"
#include "text/DateText.h"
#include "text/Gbk.h"
#include "text/Text.h"

namespace zorvan::cli {
namespace {

// The days the almanac holds.
constexpr SolarDate kFirstAlmanacDay{1901, 1, 1};
constexpr SolarDate kLastAlmanacDay{2100, 12, 31};

int RunAlmanac(const Args& args, CliIo& io) {
  const OptionReader options(args);
  const std::vector<std::string> dates = options.Positional({"--find", "--from", "--to"});
  if (options.Has("--find")) {
    if (!dates.empty()) throw std::invalid_argument(Gbk("--find 不与单独的日期同用"));
    const std::string activity = ChineseValue("--find", options.Value("--find"), 10);
    const SolarDate from =
        DateValue("--from", options.Value("--from"), kFirstAlmanacDay, kLastAlmanacDay);
    const SolarDate to = DateValue("--to", options.Value("--to"), from, kLastAlmanacDay);
    ReferenceStore query(ConnectionStringFor(kBirthDb));
    const std::vector<AlmanacMatch> matches = FindAlmanacDays(activity, from, to, query);
    if (matches.empty()) {
      io.Error(Concat(FormatShortDate(from), Gbk(" 到 "), FormatShortDate(to), Gbk(" 之间没有宜"),
                      activity, Gbk("的日子")));
      return 1;
    }
    for (const AlmanacMatch& match : matches) {
      io.Line(FormatShortDate(match.date) + "  " + match.pillar + "  " + match.overview);
    }
    return 0;
  }
  if (options.Has("--from") || options.Has("--to")) {
    throw std::invalid_argument(Gbk("--from 与 --to 只与 --find 同用"));
  }
  if (dates.size() != 1) throw std::invalid_argument(Gbk("须给出一个日期：YYYY-MM-DD"));
  const SolarDate day = DateValue("YYYY-MM-DD", dates[0], kFirstAlmanacDay, kLastAlmanacDay);
  const DateFields date = SplitDateFields(Trim(dates[0]), "YYYY-MM-DD");
  ReferenceStore query(ConnectionStringFor(kBirthDb));
  const AlmanacLookup result = LookUpAlmanacDay(date.year, date.month, date.day, query);
  switch (result.outcome) {
    case AlmanacLookup::Outcome::Message:
      io.Error(result.message);
      return 1;
    case AlmanacLookup::Outcome::NoRow:
      io.Error(Concat(Gbk("黄历里没有 "), FormatShortDate(day), Gbk(" 这一天的记录")));
      return 1;
    case AlmanacLookup::Outcome::Found:
      io.Line(result.overview);
      for (const std::string& line : result.lines) io.Line(line);
      return 0;
  }
  return 1;
}

}  // namespace

constexpr ArgumentInfo kAlmanacArguments[] = {
    {"YYYY-MM-DD", "", "要看黄历的公历日子，1901-01-01 到 2100-12-31", ""},
    {"--find", "ACTIVITY",
     "择日：要办的事，如 嫁娶、出行、开市，列出从 --from 到 --to 宜办此事的日子", ""},
    {"--from", "YYYY-MM-DD", "择日范围的第一天（含这一天）", ""},
    {"--to", "YYYY-MM-DD", "择日范围的最后一天（含这一天）", ""},
};
constexpr ExampleInfo kAlmanacExamples[] = {
    {"almanac 2027-05-07",
     "2027 年 5 月 7 日的黄历：干支、胎神占方、五行、冲煞、彭祖百忌、吉神凶煞、宜与忌"},
    {"almanac --find 嫁娶 --from 2027-05-01 --to 2027-06-30",
     "五、六两月里宜嫁娶的日子，每行一日：日期、日柱与当日概要"},
};

ZORVAN_CLI_COMMAND(
    {.name = "almanac",
     .usage = "almanac YYYY-MM-DD | --find ACTIVITY --from YYYY-MM-DD --to YYYY-MM-DD",
     .summary = "黄道吉日：一日的黄历，或一段日子里宜办某事的日子",
     .arguments = kAlmanacArguments,
     .examples = kAlmanacExamples,
     .run = RunAlmanac});

}  // namespace zorvan::cli
