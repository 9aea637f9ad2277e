// The divination tools on the terminal: dreams, phone, QQ and other numbers,
// nicknames, folk omens and the boy-or-girl chart. Each prints what its window
// shows; the window's messages go to the error stream.

#include <stdexcept>
#include <string>
#include <vector>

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

std::string OneArgument(const Args& args, const char* what) {
  const std::vector<std::string> positional = OptionReader(args).Positional({});
  if (positional.size() != 1) throw std::invalid_argument(std::string("one ") + what + " expected");
  return positional[0];
}

// A message of the windows (lines broken by carriage returns) on the error stream.
void ErrorMessage(CliIo& io, const std::string& gbk) {
  std::string text = gbk;
  for (char& c : text) {
    if (c == '\r') c = '\n';
  }
  io.Error(text);
}

// A number tool's reading of the one argument, as its window shows it.
int PrintNumberReading(NumberTool tool, const Args& args, CliIo& io) {
  const NumberReading reading = ReadNumber(tool, OneArgument(args, "number"));
  if (!reading.message.empty()) {
    ErrorMessage(io, reading.message);
    return 1;
  }
  const std::string first = NumberFirstCaption(tool);
  for (int line = 0; line < 4; ++line) io.Line(NumberReadingLine(line, reading, first));
  return 0;
}

int RunPhone(const Args& args, CliIo& io) {
  return PrintNumberReading(NumberTool::Phone, args, io);
}
int RunQq(const Args& args, CliIo& io) { return PrintNumberReading(NumberTool::Qq, args, io); }
int RunNumber(const Args& args, CliIo& io) { return PrintNumberReading(NumberTool::Any, args, io); }

int RunNickname(const Args& args, CliIo& io) {
  const std::string nickname = OneArgument(args, "nickname");
  const NicknameReading reading = ReadNickname(nickname);
  if (!reading.message.empty()) {
    ErrorMessage(io, reading.message);
    return 1;
  }
  io.Line(NicknameLetterForm(Trim(nickname)));
  io.Line(reading.traitLine);
  return 0;
}

int RunOmen(const Args& args, CliIo& io) {
  int index = -1;
  if (!TryStrToInt(OneArgument(args, "page"), index) || index < 0 || index > 6) {
    throw std::invalid_argument("a page 0 to 6 expected");
  }
  io.Line(OmenCaption(index));
  for (const std::string& line : OmenPageLines(index)) io.Line(line);
  return 0;
}

int RunChart(const Args& args, CliIo& io) {
  if (!args.empty()) throw std::invalid_argument("no arguments expected");
  for (const std::string& line : BirthChartLines()) io.Line(line);
  io.Line(BirthChartNote());
  return 0;
}

int RunDream(const Args& args, CliIo& io) {
  const OptionReader options(args);
  ReferenceStore query(ConnectionStringFor(kDreamDb));
  if (options.Has("--categories")) {
    for (const std::string& name : DreamCategories(query)) io.Line(name);
    return 0;
  }
  if (options.Has("--entries")) {
    const std::string category = Trim(options.Value("--entries"));
    if (category.empty()) return 0;
    for (const std::string& title : DreamEntries(category, query)) io.Line(title);
    return 0;
  }
  const bool exact = options.Has("--exact");
  if (!exact && !options.Has("--like")) {
    throw std::invalid_argument("--categories, --entries, --exact or --like expected");
  }
  const std::string theme = Trim(options.Value(exact ? "--exact" : "--like"));
  if (theme.empty()) return 0;
  if (std::string message = DreamThemeTooLong(theme); !message.empty()) {
    throw std::invalid_argument(message);
  }
  const DreamLookup result = LookUpDream(theme, exact, query);
  if (result.outcome == DreamLookup::Outcome::Failed) {
    io.Error(Gbk("查询参考数据库 dream.dll 时出错"));
    return 1;
  }
  if (!result.message.empty()) ErrorMessage(io, result.message);
  for (const std::string& line : result.lines) io.Line(line);
  if (result.badPairs > 0)
    io.Error(Gbk("有 ") + std::to_string(result.badPairs) + Gbk(" 处解梦文字无法解读，已略过"));
  return result.outcome == DreamLookup::Outcome::NoMatch ? 1 : 0;
}

}  // namespace

ZORVAN_CLI_COMMAND("phone", "phone NUMBER", RunPhone);
ZORVAN_CLI_COMMAND("qq", "qq NUMBER", RunQq);
ZORVAN_CLI_COMMAND("number", "number NUMBER", RunNumber);
ZORVAN_CLI_COMMAND("nickname", "nickname TEXT", RunNickname);
ZORVAN_CLI_COMMAND("omen", "omen 0..6", RunOmen);
ZORVAN_CLI_COMMAND("chart", "chart", RunChart);
ZORVAN_CLI_COMMAND("dream",
                   "dream --categories | --entries CATEGORY | --exact THEME | --like THEME",
                   RunDream);

}  // namespace zorvan::cli
