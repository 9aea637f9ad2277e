// The almanac on the terminal: one day's entry, and the days that suit an
// activity.

#include <stdexcept>
#include <string>
#include <vector>

#include "commands/Command.h"
#include "data/ReferenceStore.h"
#include "reports/AlmanacDay.h"
#include "text/DateText.h"
#include "text/Gbk.h"

namespace zorvan::cli {
namespace {

SolarDate DateOption(const OptionReader& options, std::string_view name) {
  SolarDate date;
  if (!TryParseShortDate(options.Value(name), date)) {
    throw std::invalid_argument(std::string(name) + " YYYY-MM-DD expected");
  }
  return date;
}

int RunAlmanac(const Args& args, CliIo& io) {
  const OptionReader options(args);
  ReferenceStore query(ConnectionStringFor(kBirthDb));
  if (options.Has("--find")) {
    const std::string activity = options.Value("--find");
    const SolarDate from = DateOption(options, "--from");
    const SolarDate to = DateOption(options, "--to");
    for (const AlmanacMatch& match : FindAlmanacDays(activity, from, to, query)) {
      io.Line(FormatShortDate(match.date) + "  " + match.pillar + "  " + match.overview);
    }
    return 0;
  }
  const std::vector<std::string> dates = options.Positional({});
  if (dates.size() != 1) throw std::invalid_argument("one date expected");
  const DateFields date = SplitDateFields(dates[0], "the date");
  const AlmanacLookup result = LookUpAlmanacDay(date.year, date.month, date.day, query);
  switch (result.outcome) {
    case AlmanacLookup::Outcome::Message:
      io.Error(result.message);
      return 1;
    case AlmanacLookup::Outcome::NoRow:
      return 0;
    case AlmanacLookup::Outcome::Found:
      io.Line(result.overview);
      for (const std::string& line : result.lines) io.Line(line);
      return 0;
  }
  return 1;
}

}  // namespace

constexpr ArgumentInfo kAlmanacArguments[] = {
    {"YYYY-MM-DD", "", "要看黄历的公历日子", ""},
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
