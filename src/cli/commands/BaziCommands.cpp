// The eight characters on the terminal: the pillars of a birth moment, the whole
// report of "八字奥秘", the birthday personality texts, the knowledge articles
// and the five-element query of characters.

#include <stdexcept>
#include <string>
#include <vector>

#include "bazi/BaziReport.h"
#include "bazi/Pillars.h"
#include "calendar/Clock.h"
#include "commands/Command.h"
#include "data/Articles.h"
#include "data/ReferenceStore.h"
#include "naming/Combinations.h"
#include "tables/PersonalityTable.h"
#include "text/DateText.h"
#include "text/Gbk.h"
#include "text/InputLimits.h"
#include "text/Text.h"

namespace zorvan::cli {
namespace {

// pillars YYYY-MM-DD HOUR [--sex 男|女]
int RunPillars(const Args& args, CliIo& io) {
  const OptionReader options(args);
  const std::vector<std::string> positional = options.Positional({"--sex"});
  if (positional.size() != 2) throw std::invalid_argument("YYYY-MM-DD HOUR expected");
  // The date as the pillars take it: a refused day is the computation's own message.
  const DateFields fields = SplitDateFields(positional[0], "DATE");
  const SolarDate date{StrToInt(fields.year), StrToInt(fields.month), StrToInt(fields.day)};
  const int hour = StrToInt(positional[1]);
  if (hour < 0 || hour > 23) throw std::invalid_argument("HOUR must lie in 0-23");

  FourPillars f;
  if (!ComputeFourPillars(date.year, date.month, date.day, hour, options.Value("--sex", Gbk("男")),
                          f)) {
    io.Error(Gbk(kFourPillarsDateMessage));
    return 1;
  }
  const auto field = [&io](const char* name, const std::string& value) {
    io.Line(std::string(name) + "\t" + value);
  };
  field("year", f.yearPillar.Text());
  field("month", f.monthPillar.Text());
  field("day", f.dayPillar.Text());
  field("hour", f.hourPillar.Text());
  field("conception", f.conceptionPillar.Text());
  field("forward", f.forward ? "1" : "0");
  field("luckStartDays", std::to_string(f.luckStartDays));
  field("luckStartAge", std::to_string(f.luckStartAge));
  field("luckLine", f.luckLine);
  field("yearHidden", f.yearHidden);
  field("monthHidden", f.monthHidden);
  field("hourHidden", f.hourHidden);
  return 0;
}

// bazi --surname S --date YYYY-MM-DD --hour "午 12" [--minute M] [--sex 男|女]
//      [--lunar] [--today YYYY-MM-DD]
int RunBazi(const Args& args, CliIo& io) {
  const OptionReader options(args);
  BaziInputs inputs;
  inputs.surname = options.Value("--surname");
  ReadBirthOptions(options, inputs);
  inputs.sex = options.Value("--sex", Gbk("男"));
  const BaziReportResult result = BuildBaziReport(inputs, TodayOption(options));
  for (const std::string& message : result.dateMessages) io.Error(message);
  return WriteReportResult(result, io, Gbk("测算没有完成：称骨数据查询失败"));
}

// personality MONTH DAY
int RunPersonality(const Args& args, CliIo& io) {
  const std::vector<std::string> positional = OptionReader(args).Positional({});
  if (positional.size() != 2) throw std::invalid_argument("MONTH DAY expected");
  const int month = StrToInt(positional[0]);
  const int day = StrToInt(positional[1]);
  if (month < 1 || month > 12 || day < 1 || day > 31) {
    throw std::invalid_argument("MONTH must lie in 1-12 and DAY in 1-31");
  }
  io.Line(PersonalityText(month, day));
  return 0;
}

// article CODE
int RunArticle(const Args& args, CliIo& io) {
  const std::vector<std::string> positional = OptionReader(args).Positional({});
  if (positional.size() != 1) throw std::invalid_argument("one article code expected");
  const Article article = LoadArticle(positional[0]);
  io.Line(article.caption);
  if (!article.text.empty()) io.Line(article.text);
  return 0;
}

// wuxing TEXT
int RunWuxing(const Args& args, CliIo& io) {
  const std::vector<std::string> positional = OptionReader(args).Positional({});
  if (positional.size() != 1) throw std::invalid_argument("one text expected");
  if (std::string message = CharacterListTooLong(positional[0]); !message.empty()) {
    throw std::invalid_argument(message);
  }
  ReferenceStore lookup(std::make_shared<ReferenceConnection>(ConnectionStringFor(kNamingDb)));
  io.Line(WordElements(lookup, positional[0]).value_or(std::string()));
  return 0;
}

}  // namespace

ZORVAN_CLI_COMMAND("pillars", "pillars YYYY-MM-DD HOUR [--sex 男|女]", RunPillars);
ZORVAN_CLI_COMMAND("bazi",
                   "bazi --surname S --date YYYY-MM-DD --hour \"午 12\" [--minute M] [--sex 男|女] "
                   "[--lunar] [--today YYYY-MM-DD]",
                   RunBazi);
ZORVAN_CLI_COMMAND("personality", "personality MONTH DAY", RunPersonality);
ZORVAN_CLI_COMMAND("article", "article CODE", RunArticle);
ZORVAN_CLI_COMMAND("wuxing", "wuxing TEXT   the elements of up to five characters", RunWuxing);

}  // namespace zorvan::cli
