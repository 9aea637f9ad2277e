// The divination tools on the terminal: dreams, phone, QQ and other numbers,
// nicknames, folk omens and the boy-or-girl chart. Each prints what its window
// shows; the window's messages go to the error stream.

#include <stdexcept>
#include <string>
#include <vector>

#include "commands/ArgumentCheck.h"
#include "commands/Command.h"
#include "data/ReferenceStore.h"
#include "reports/DreamBook.h"
#include "reports/InfoPages.h"
#include "reports/Nickname.h"
#include "reports/NumberReading.h"
#include "text/Gbk.h"
#include "text/InputLimits.h"
#include "text/Text.h"

namespace zorvan::cli {
namespace {

// Positional({}) drops every word that starts with "--", so only the other words are counted. Any
// count but one throws invalid_argument, which RunCli turns into a usage error with code 2.
std::string OneArgument(const Args& args, const char* what) {
  const std::vector<std::string> positional = OptionReader(args).Positional({});
  if (positional.size() != 1) throw std::invalid_argument(Concat(Gbk("须给出一个"), Gbk(what)));
  return positional[0];
}

// The longest nickname the terminal takes, in characters.
constexpr size_t kNicknameLimit = 20;

// The longest number a number tool takes, in characters.
size_t NumberLimit(NumberTool tool) {
  // Phone and QQ numbers take up to 20 characters, any other number up to 30.
  switch (tool) {
    case NumberTool::Phone:
    case NumberTool::Qq:
      return 20;  // blanks and dashes as people write them
    case NumberTool::Any:
      break;
  }
  return 30;
}

// A message of the windows (lines broken by carriage returns) on the error stream.
void ErrorMessage(CliIo& io, const std::string& gbk) {
  // Carriage returns become newlines so that each line of a multi-line window message prints on
  // its own line.
  std::string text = gbk;
  for (char& c : text) {
    if (c == '\r') c = '\n';
  }
  io.Error(text);
}

// A number tool's reading of the one argument, as its window shows it.
int PrintNumberReading(NumberTool tool, const Args& args, CliIo& io) {
  // The length limit applies to the typed text. The sign and phone checks look at WrittenNumber's
  // form of it, while ReadNumber gets the typed text.
  const std::string typed = TextValue("NUMBER", OneArgument(args, "号码"), NumberLimit(tool));
  const std::string written = WrittenNumber(typed);
  if (written.starts_with('-') || written.starts_with('+')) {
    RefuseValue("NUMBER", typed, "号码不带正负号");
  }
  // Only a phone number must be written as exactly 11 ASCII digits.
  if (tool == NumberTool::Phone &&
      (written.size() != 11 || written.find_first_not_of("0123456789") != std::string::npos)) {
    RefuseValue("NUMBER", typed, "手机号码应为 11 位数字");
  }
  const NumberReading reading = ReadNumber(tool, typed);
  // A non-empty message is the window's refusal of the input: it is printed on the error stream
  // with code 2, like other argument errors.
  if (!reading.message.empty()) {
    ErrorMessage(io, reading.message);
    return 2;
  }
  const std::string first = NumberFirstCaption(tool);
  // The reading prints as four lines, 0 through 3; each line gets the tool's first caption.
  for (int line = 0; line < 4; ++line) io.Line(NumberReadingLine(line, reading, first));
  return 0;
}

int RunPhone(const Args& args, CliIo& io) {
  return PrintNumberReading(NumberTool::Phone, args, io);
}
int RunQq(const Args& args, CliIo& io) { return PrintNumberReading(NumberTool::Qq, args, io); }
int RunNumber(const Args& args, CliIo& io) { return PrintNumberReading(NumberTool::Any, args, io); }

int RunNickname(const Args& args, CliIo& io) {
  const std::string nickname = OneArgument(args, "网名");
  // A blank nickname skips the length check so that ReadNickname can give its own message for an
  // empty name.
  if (!Trim(nickname).empty()) TextValue("TEXT", nickname, kNicknameLimit);
  const NicknameReading reading = ReadNickname(nickname);
  // The window's message for an empty name is the refusal of the argument.
  if (!reading.message.empty()) {
    ErrorMessage(io, reading.message);
    return 2;
  }
  // The letter form is built from the trimmed name, while ReadNickname received it untrimmed.
  io.Line(NicknameLetterForm(Trim(nickname)));
  io.Line(reading.traitLine);
  return 0;
}

int RunOmen(const Args& args, CliIo& io) {
  // The page must be an integer from 0 through 6, one for each of the seven pages that
  // kOmenArguments lists.
  const int index = NumberValue("PAGE", OneArgument(args, "页码"), 0, 6);
  io.Line(OmenCaption(index));
  for (const std::string& line : OmenPageLines(index)) io.Line(line);
  return 0;
}

int RunChart(const Args& args, CliIo& io) {
  // Any argument at all, an option included, is a usage error.
  if (!args.empty()) throw std::invalid_argument(Gbk("chart 不带参数"));
  for (const std::string& line : BirthChartLines()) io.Line(line);
  io.Line(BirthChartNote());
  return 0;
}

int RunDream(const Args& args, CliIo& io) {
  const OptionReader options(args);
  ReferenceStore query(ConnectionStringFor(kDreamDb));
  // Exactly one mode must be present: "--exact x --like y" counts 2 and none counts 0, and both
  // are refused.
  const int modes = (options.Has("--categories") ? 1 : 0) + (options.Has("--entries") ? 1 : 0) +
                    (options.Has("--exact") ? 1 : 0) + (options.Has("--like") ? 1 : 0);
  if (modes != 1) {
    throw std::invalid_argument(Gbk("须用 --categories、--entries、--exact、--like 之中的一个"));
  }
  // The three value options are listed so their values are not taken as stray words. A word after
  // --categories, which takes no value, is refused.
  if (!options.Positional({"--entries", "--exact", "--like"}).empty()) {
    throw std::invalid_argument(Gbk("dream 不带其他参数"));
  }
  if (options.Has("--categories")) {
    const std::vector<std::string> names = DreamCategories(query);
    // An empty category list is reported as a database problem with code 1.
    if (names.empty()) {
      io.Error(Gbk("参考数据库 dream.dll 里没有梦境类别"));
      return 1;
    }
    for (const std::string& name : names) io.Line(name);
    return 0;
  }
  if (options.Has("--entries")) {
    const std::string category =
        TextValue("--entries", options.Value("--entries"), kDreamThemeLimit, DreamThemeTooLong);
    const std::vector<std::string> titles = DreamEntries(category, query);
    // No titles means the category name matched nothing; the quoted name is reported with code 1.
    if (titles.empty()) {
      io.Error(Concat(Gbk("没有“"), QuotedValue(category), Gbk("”这个梦境类别")));
      return 1;
    }
    for (const std::string& title : titles) io.Line(title);
    return 0;
  }
  const bool exact = options.Has("--exact");
  // Exactly one mode is left at this point, so --like applies whenever --exact is absent.
  const char* const option = exact ? "--exact" : "--like";
  const std::string theme =
      TextValue(option, options.Value(option), kDreamThemeLimit, DreamThemeTooLong);
  const DreamLookup result = LookUpDream(theme, exact, query);
  if (result.outcome == DreamLookup::Outcome::Failed) {
    io.Error(Gbk("查询参考数据库 dream.dll 时出错"));
    return 1;
  }
  // The message, the lines and the count of skipped texts are all printed. The exit code is 1 only
  // when nothing matched; a message alone does not change it.
  if (!result.message.empty()) ErrorMessage(io, result.message);
  for (const std::string& line : result.lines) io.Line(line);
  if (result.badPairs > 0)
    io.Error(Gbk("有 ") + std::to_string(result.badPairs) + Gbk(" 处解梦文字无法解读，已略过"));
  return result.outcome == DreamLookup::Outcome::NoMatch ? 1 : 0;
}

}  // namespace

// These tables feed the help, the manual page and the completion. Only omen's argument fills
// `choices`, so completion offers the pages 0 to 6.
constexpr ArgumentInfo kPhoneArguments[] = {
    {"NUMBER", "", "十一位手机号码", ""},
};
constexpr ExampleInfo kPhoneExamples[] = {
    {"phone 13912345678", "这个手机号码的吉凶与解说"},
};
constexpr ArgumentInfo kQqArguments[] = {
    {"NUMBER", "", "QQ 号码", ""},
};
constexpr ExampleInfo kQqExamples[] = {
    {"qq 10000", "这个 QQ 号码的吉凶与解说"},
};
constexpr ArgumentInfo kNumberArguments[] = {
    {"NUMBER", "", "任意号码，如车牌、门牌或电话号码中的数字，最多三十个字符", ""},
};
constexpr ExampleInfo kNumberExamples[] = {
    {"number 2046", "这个号码的吉凶与解说"},
};
constexpr ArgumentInfo kNicknameArguments[] = {
    {"TEXT", "", "网名或昵称，最多二十个字", ""},
};
constexpr ExampleInfo kNicknameExamples[] = {
    {"nickname 小王", "网名的拼音字母写法与它透出的性情"},
};
constexpr ArgumentInfo kOmenArguments[] = {
    {"PAGE", "",
     "页码：0 打喷嚏，1 面热，2 心惊，3 犬吠，4 眼跳，5 耳热，6 耳鸣（各为“……测吉凶”一页）",
     "0 1 2 3 4 5 6"},
};
constexpr ExampleInfo kOmenExamples[] = {
    {"omen 4", "“眼跳测吉凶”一页：首行为标题，其后按时辰分列"},
};
constexpr ExampleInfo kChartExamples[] = {
    {"chart", "生男生女表：母亲的虚岁与怀孕月份对照，末行为说明"},
};
constexpr ArgumentInfo kDreamArguments[] = {
    {"--categories", "", "列出全部梦境类别", ""},
    {"--entries", "CATEGORY", "列出一个类别里的全部梦境", ""},
    {"--exact", "THEME", "解一个梦境，名称须完全相同", ""},
    {"--like", "THEME", "解名称里含有这个词的所有梦境", ""},
};
constexpr ExampleInfo kDreamExamples[] = {
    {"dream --categories", "梦境类别，每行一个"},
    {"dream --like 蛇", "名称里含“蛇”的梦境及其解说"},
};

// Each registration runs at start-up through its static initializer.
ZORVAN_CLI_COMMAND({.name = "phone",
                    .usage = "phone NUMBER",
                    .summary = "手机号码测算：按号码末四位取一条吉凶解说",
                    .arguments = kPhoneArguments,
                    .examples = kPhoneExamples,
                    .run = RunPhone});
ZORVAN_CLI_COMMAND({.name = "qq",
                    .usage = "qq NUMBER",
                    .summary = "QQ 号码测算：号码的吉凶解说",
                    .arguments = kQqArguments,
                    .examples = kQqExamples,
                    .run = RunQq});
ZORVAN_CLI_COMMAND({.name = "number",
                    .usage = "number NUMBER",
                    .summary = "其他号码测算：任意号码的吉凶解说",
                    .arguments = kNumberArguments,
                    .examples = kNumberExamples,
                    .run = RunNumber});
ZORVAN_CLI_COMMAND({.name = "nickname",
                    .usage = "nickname TEXT",
                    .summary = "网名测试：网名的字母写法与性情",
                    .arguments = kNicknameArguments,
                    .examples = kNicknameExamples,
                    .run = RunNickname});
ZORVAN_CLI_COMMAND({.name = "omen",
                    .usage = "omen 0..6",
                    .summary = "民俗预兆：七页民间说法之一",
                    .arguments = kOmenArguments,
                    .examples = kOmenExamples,
                    .run = RunOmen});
// chart takes no arguments, so its table is an empty span.
ZORVAN_CLI_COMMAND({.name = "chart",
                    .usage = "chart",
                    .summary = "生男生女表：按母亲岁数与受孕月份查看",
                    .arguments = {},
                    .examples = kChartExamples,
                    .run = RunChart});
ZORVAN_CLI_COMMAND(
    {.name = "dream",
     .usage = "dream --categories | --entries CATEGORY | --exact THEME | --like THEME",
     .summary = "周公解梦：按类别浏览梦境，或按名称查找解说",
     .arguments = kDreamArguments,
     .examples = kDreamExamples,
     .run = RunDream});

}  // namespace zorvan::cli
