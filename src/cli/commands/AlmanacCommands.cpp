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

ZORVAN_CLI_COMMAND("almanac",
                   "almanac YYYY-MM-DD | --find ACTIVITY --from YYYY-MM-DD --to YYYY-MM-DD",
                   RunAlmanac);

}  // namespace zorvan::cli
