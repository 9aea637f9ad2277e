// The eight characters on the terminal: the pillars of a birth moment, the whole
// report of "八字奥秘", the birthday personality texts, the knowledge articles
// and the five-element query of characters.

#include <stdexcept>
#include <string>
#include <vector>

#include "bazi/BaziReport.h"
#include "bazi/Pillars.h"
#include "calendar/BirthDate.h"
#include "calendar/Clock.h"
#include "commands/ArgumentCheck.h"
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
  // Exactly two positional arguments are required, a day and an hour; a wrong count throws
  // std::invalid_argument, the usage error. A date the pillar computation refuses ends with exit
  // code 1 instead, because the input itself passed its checks.
  const OptionReader options(args);
  const std::vector<std::string> positional = options.Positional({"--sex"});
  if (positional.size() != 2)
    throw std::invalid_argument(Gbk("须给出出生日期与钟点：YYYY-MM-DD HOUR"));
  const SolarDate date =
      DateValue("YYYY-MM-DD", positional[0], kFirstConvertedDay, kLastConvertedDay);
  // HourValue turns both "12" and "午 12" into the item form, so ReadBirthHour always reads that
  // form; only its hour is kept.
  const int hour = ReadBirthHour(HourValue("HOUR", positional[1])).hour;

  FourPillars f;
  // The sex defaults to 男, given as GBK like every value. On a false return nothing of f is
  // printed.
  if (!ComputeFourPillars(date.year, date.month, date.day, hour, options.Value("--sex", Gbk("男")),
                          f)) {
    io.Error(Gbk(kFourPillarsDateMessage));
    return 1;
  }
  // Each field is one line: an ASCII name and its value separated by a tab. The order of the calls
  // below is the order of the output.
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
  // The surname must be one to kSurnameLimit Chinese characters after trimming. A longer one gets
  // SurnameTooLong's program-wide message rather than the generic rule.
  inputs.surname =
      ChineseValue("--surname", options.Value("--surname"), kSurnameLimit, SurnameTooLong);
  const SolarDate today = ReadBirthOptions(options, inputs);
  inputs.sex = options.Value("--sex", Gbk("男"));
  const BaziReportResult result = BuildBaziReport(inputs, today);
  // Date messages go to standard error as notes and do not change the exit code, which comes from
  // WriteReportResult alone.
  for (const std::string& message : result.dateMessages) io.Error(message);
  return WriteReportResult(result, io, Gbk("测算没有完成：称骨数据查询失败"));
}

// personality MONTH DAY
int RunPersonality(const Args& args, CliIo& io) {
  const std::vector<std::string> positional = OptionReader(args).Positional({});
  if (positional.size() != 2) throw std::invalid_argument(Gbk("须给出月份与日子：MONTH DAY"));
  const int month = NumberValue("MONTH", positional[0], 1, 12);
  // A day of the month in a leap year: 2 月 29 日 has its text too.
  const int day = NumberValue("DAY", positional[1], 1, 31);
  // Year 2000 is a leap year, so this check keeps 2 月 29 日 but refuses days that no month holds.
  // For example, "personality 2 30" passes the 1 to 31 range, IsValidSolarDate(2000, 2, 30) is
  // false, and the refusal names DAY and quotes the value as typed.
  if (!IsValidSolarDate(2000, month, day)) RefuseValue("DAY", positional[1], "这个月没有这一天");
  io.Line(PersonalityText(month, day));
  return 0;
}

// article CODE
int RunArticle(const Args& args, CliIo& io) {
  const std::vector<std::string> positional = OptionReader(args).Positional({});
  if (positional.size() != 1) throw std::invalid_argument(Gbk("须给出一个文章代码"));
  const Article article = LoadArticle(positional[0]);
  io.Line(article.caption);
  // An article whose text is empty prints its caption alone: one line instead of two.
  if (!article.text.empty()) io.Line(article.text);
  return 0;
}

// wuxing TEXT
int RunWuxing(const Args& args, CliIo& io) {
  const std::vector<std::string> positional = OptionReader(args).Positional({});
  if (positional.size() != 1) throw std::invalid_argument(Gbk("须给出要查五行的汉字"));
  const std::string text =
      TextValue("TEXT", positional[0], kCharacterListLimit, CharacterListTooLong);
  // The naming database is opened for this one query, and the store holds the connection through a
  // shared pointer.
  ReferenceStore lookup(std::make_shared<ReferenceConnection>(ConnectionStringFor(kNamingDb)));
  // value_or folds a missing result and an empty one together, so both end in the not-found
  // message and exit code 1.
  const std::string elements = WordElements(lookup, text).value_or(std::string());
  if (elements.empty()) {
    io.Error(Concat(Gbk("字库里没有查到“"), QuotedValue(text), Gbk("”的五行")));
    return 1;
  }
  io.Line(elements);
  return 0;
}

}  // namespace

// Each entry is a name, a value placeholder (empty for a positional argument or a flag), the help
// text, and blank-separated fixed choices. The choices feed the bash completion, and a non-empty
// placeholder on an option marks it as taking a value.
constexpr ArgumentInfo kPillarsArguments[] = {
    {"YYYY-MM-DD", "", "公历出生日期，1900-01-31 到 2100-12-31", ""},
    {"HOUR", "", "出生的钟点，0 到 23，或窗口的时辰写法，如 \"午 12\"", ""},
    {"--sex", "男|女", "性别：男 或 女（默认 男），决定大运顺排还是逆排", "男 女"},
};
constexpr ExampleInfo kPillarsExamples[] = {
    {"pillars 1984-02-04 12 --sex 女",
     "1984 年 2 月 4 日正午出生的女孩的年、月、日、时柱，胎元，大运与藏干"},
};

constexpr ArgumentInfo kSurnameArguments[] = {
    {"--surname", "S", "姓氏，一到四个汉字", ""},
};
// The surname table is joined at compile time with kBirthArguments and kSexArguments, in that
// order, which is the order the help lists them in.
constexpr auto kBaziArguments = JoinedArguments(kSurnameArguments, kBirthArguments, kSexArguments);
constexpr ExampleInfo kBaziExamples[] = {
    {"bazi --surname 李 --date 1984-02-04 --hour \"午 12\" --sex 女",
     "八字奥秘：四柱、胎元、大运与小运、藏干、十神、纳音、五行旺衰、称骨与生日性格"},
    {"bazi --surname 李 --date 1984-01-03 --lunar --hour \"子 0\"",
     "生日为农历甲子年正月初三子时的男孩的同一份报告"},
};

constexpr ArgumentInfo kPersonalityArguments[] = {
    {"MONTH", "", "生日的月份，1 到 12", ""},
    {"DAY", "", "生日的日子，1 到 31", ""},
};
constexpr ExampleInfo kPersonalityExamples[] = {
    {"personality 3 22", "3 月 22 日生人的性格简评"},
};

// The listed codes are the completion choices, and the help text states the same range, so the two
// change together.
constexpr ArgumentInfo kArticleArguments[] = {
    {"CODE", "", "文章代码：a1，或 XM001 到 XM017",
     "a1 XM001 XM002 XM003 XM004 XM005 XM006 XM007 XM008 XM009 XM010 XM011 XM012 XM013 XM014 "
     "XM015 XM016 XM017"},
};
constexpr ExampleInfo kArticleExamples[] = {
    {"article XM009", "起名知识《天人地格三才配置》：第一行为标题，其后为正文"},
};

constexpr ArgumentInfo kWuxingArguments[] = {
    {"TEXT", "", "要查五行的汉字，最多五个", ""},
};
constexpr ExampleInfo kWuxingExamples[] = {
    {"wuxing 金木水", "这三个字在字库里所属的五行"},
};

// Each entry gives the command's name, usage, summary, argument and example tables, and the
// function run for it. The help, manual page and completion script in CliDocs.cpp are built from
// these same fields.
ZORVAN_CLI_COMMAND({.name = "pillars",
                    .usage = "pillars YYYY-MM-DD HOUR [--sex 男|女]",
                    .summary = "出生时刻的四柱、胎元、大运与藏干，每行一项，名称与值以制表符分隔",
                    .arguments = kPillarsArguments,
                    .examples = kPillarsExamples,
                    .run = RunPillars});
ZORVAN_CLI_COMMAND({.name = "bazi",
                    .usage = "bazi --surname S --date YYYY-MM-DD --hour \"午 12\" [--minute M] "
                             "[--sex 男|女] [--lunar] [--today YYYY-MM-DD]",
                    .summary = "八字奥秘：按出生时刻排出八字，并写出整份解读",
                    .arguments = kBaziArguments,
                    .examples = kBaziExamples,
                    .run = RunBazi});
ZORVAN_CLI_COMMAND({.name = "personality",
                    .usage = "personality MONTH DAY",
                    .summary = "生日性格：某月某日生人的性格简评",
                    .arguments = kPersonalityArguments,
                    .examples = kPersonalityExamples,
                    .run = RunPersonality});
ZORVAN_CLI_COMMAND({.name = "article",
                    .usage = "article CODE",
                    .summary = "起名知识：一篇文章，先标题后正文",
                    .arguments = kArticleArguments,
                    .examples = kArticleExamples,
                    .run = RunArticle});
ZORVAN_CLI_COMMAND({.name = "wuxing",
                    .usage = "wuxing TEXT",
                    .summary = "五行查询：最多五个汉字各自所属的五行",
                    .arguments = kWuxingArguments,
                    .examples = kWuxingExamples,
                    .run = RunWuxing});

}  // namespace zorvan::cli
