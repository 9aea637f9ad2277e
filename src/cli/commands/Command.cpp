/*
 * Dispatches a zorvan-cli command line. RunCli reads the leading global options, then picks a
 * command from a registry that RegisterCommand fills at start-up. It converts the command's
 * arguments from UTF-8 to GBK and runs the command behind a CliIo, which turns GBK lines back into
 * UTF-8 unless --gbk was given. Exceptions thrown while checking or running a command become one
 * error line, with exit code 2 for bad input and 1 for other failures. OptionReader and
 * ReadBirthOptions are the helpers commands use to read "--name value" pairs, flags, positional
 * words and the checked birth date and time.
 */
#include "commands/Command.h"

#include <algorithm>
#include <exception>
#include <new>
#include <stdexcept>

#include "ZorvanVersion.h"
#include "calendar/Clock.h"
#include "calendar/LunarCalendar.h"
#include "commands/ArgumentCheck.h"
#include "commands/CliDocs.h"
#include "text/DateText.h"
#include "text/Gbk.h"
#include "text/Text.h"

namespace zorvan::cli {

namespace {
// Every line a command writes passes through here: with rawGbk the bytes go out unchanged,
// otherwise they are converted to UTF-8, and a newline is appended either way.
void WriteLine(std::ostream& stream, std::string_view gbk, bool rawGbk) {
  if (rawGbk) {
    stream << gbk << '\n';
  } else {
    stream << GbkToUtf8(gbk) << '\n';
  }
}
}  // namespace

void CliIo::Line(std::string_view gbk) { WriteLine(out_, gbk, rawGbk_); }
void CliIo::Error(std::string_view gbk) { WriteLine(err_, gbk, rawGbk_); }

namespace {
// A function-local static exists before the first ZORVAN_CLI_COMMAND initializer in another
// translation unit calls RegisterCommand, because static initialization order across files is
// unspecified.
std::vector<CommandInfo>& Registry() {
  static std::vector<CommandInfo> commands;
  return commands;
}

// Searches in registration order, so with duplicate names the first registered command wins.
const CommandInfo* FindCommand(std::string_view name) {
  for (const CommandInfo& command : Registry()) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

// "zorvan-cli：没有“typed”这个命令（…）": `what` is 命令 or 选项, the text UTF-8.
std::string NotFound(const char* what, std::string_view typed) {
  // The typed UTF-8 text is turned into GBK so QuotedValue can quote it, then back into UTF-8,
  // because this message goes straight to the stream and not through CliIo.
  const std::string quoted = GbkToUtf8(QuotedValue(Utf8ToGbk(typed)));
  return std::string("zorvan-cli：没有“") + quoted + "”这个" + what + "（可用的" + what +
         "见 zorvan-cli --help）\n";
}

int UnknownCommand(std::string_view name, std::ostream& err) {
  err << NotFound("命令", name);
  return 2;
}

// zorvan-cli help [COMMAND]
int RunHelp(const std::vector<std::string>& argv, size_t at, std::ostream& out, std::ostream& err) {
  // `at` indexes the word "help". With nothing after it, the overview goes to out with code 0,
  // unlike a bare "zorvan-cli", which prints it to err with code 2. Only the word right after
  // "help" is looked up.
  if (at + 1 >= argv.size()) {
    PrintOverview(out);
    return 0;
  }
  const CommandInfo* command = FindCommand(argv[at + 1]);
  if (command == nullptr) return UnknownCommand(argv[at + 1], err);
  PrintCommandHelp(*command, out);
  return 0;
}
}  // namespace

// Always returns true; the value only initializes the static bool that ZORVAN_CLI_COMMAND
// declares, which is what makes the call run at start-up.
bool RegisterCommand(CommandInfo info) {
  Registry().push_back(info);
  return true;
}

// Sorts a copy, so the registry itself keeps registration order for FindCommand.
std::vector<CommandInfo> Commands() {
  std::vector<CommandInfo> sorted = Registry();
  std::sort(sorted.begin(), sorted.end(),
            [](const CommandInfo& a, const CommandInfo& b) { return a.name < b.name; });
  return sorted;
}

int RunCli(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err) {
  bool rawGbk = false;
  size_t i = 0;
  // Global options are read only while words start with "--", and --help and --version return at
  // once. So "--help --bogus" prints the overview, while "--bogus --help" fails on the unknown
  // option.
  for (; i < argv.size() && argv[i].starts_with("--"); ++i) {
    if (argv[i] == "--gbk") {
      rawGbk = true;
    } else if (argv[i] == "--help") {
      PrintOverview(out);
      return 0;
    } else if (argv[i] == "--version") {
      out << "zorvan-cli " << kVersion << '\n';
      return 0;
    } else {
      err << NotFound("选项", argv[i]);
      return 2;
    }
  }
  if (i == argv.size()) {
    PrintOverview(err);
    return 2;
  }
  const std::string& name = argv[i];
  // Checked before the registry, so "help" works without being registered.
  if (name == "help") return RunHelp(argv, i, out, err);
  const CommandInfo* command = FindCommand(name);
  if (command == nullptr) return UnknownCommand(name, err);
  // "--help" after the command asks for the command's help, whatever else was typed.
  if (std::find(argv.begin() + static_cast<std::ptrdiff_t>(i) + 1, argv.end(), "--help") !=
      argv.end()) {
    PrintCommandHelp(*command, out);
    return 0;
  }
  Args args;
  // Only the words after the command name reach the command, converted to GBK; "zorvan-cli --gbk
  // omen 4" gives args {"4"}.
  for (size_t k = i + 1; k < argv.size(); ++k) args.push_back(Utf8ToGbk(argv[k]));
  CliIo io(out, err, rawGbk);
  // Error texts are GBK like everything else (they may quote what was typed).
  const std::string prefix = "zorvan-cli " + name + ": ";
  const auto usageError = [&](const char* message) {
    io.Error(prefix + message);
    io.Error(Utf8ToGbk("用法：zorvan-cli " + std::string(command->usage)));
    return 2;
  };
  // std::invalid_argument and std::bad_alloc derive from std::exception, so they are caught before
  // the last handler, which would otherwise give them exit code 1.
  try {
    CheckOptionsOf(*command, args);
    return command->run(args, io);
  } catch (const std::invalid_argument& e) {
    return usageError(e.what());
  } catch (const ConversionError& e) {
    // A typed number or date that does not convert: the message names field and value.
    io.Error(prefix + e.what());
    return 2;
  } catch (const std::bad_alloc&) {
    io.Error(prefix + Utf8ToGbk("内存不足，命令没有完成"));
    return 1;
  } catch (const std::exception& e) {
    io.Error(prefix + e.what());
    return 1;
  }
}

// The first occurrence wins, and the next word is its value even if it starts with "--": "--date
// --lunar" yields "--lunar".
std::string OptionReader::Value(std::string_view name, std::string_view fallback) const {
  for (size_t i = 0; i < args_.size(); ++i) {
    if (args_[i] != name) continue;
    if (i + 1 >= args_.size()) {
      throw std::invalid_argument(Concat(name, Utf8ToGbk(" 后面缺少取值")));
    }
    return args_[i + 1];
  }
  return std::string(fallback);
}

// Matches any word exactly, including a word that is another option's value.
bool OptionReader::Has(std::string_view name) const {
  return std::find(args_.begin(), args_.end(), name) != args_.end();
}

std::vector<std::string> OptionReader::Positional(
    const std::vector<std::string_view>& valueOptions) const {
  std::vector<std::string> positional;
  // A listed value option also skips the word after it. Other "--" words are dropped, but a bare
  // "--" is kept. With {"--like"}, args {"--like","蛇","x","--exact"} give {"x"}.
  for (size_t i = 0; i < args_.size(); ++i) {
    const std::string& arg = args_[i];
    if (std::find(valueOptions.begin(), valueOptions.end(), arg) != valueOptions.end()) {
      ++i;
    } else if (!arg.starts_with("--") || arg == "--") {
      positional.push_back(arg);
    }
  }
  return positional;
}

BirthOptions ReadBirthOptions(const OptionReader& options) {
  BirthOptions birth;
  const std::string dateText = options.Value("--date");
  // Text without two dashes is refused before any number is read, so both the solar and the lunar
  // path get three fields.
  birth.date = SplitDateFields(dateText, "--date");
  birth.dateKind = options.Has("--lunar") ? 1 : 0;
  SolarDate born;
  if (birth.dateKind == 0) {
    born = DateValue("--date", dateText, kFirstConvertedDay, kLastConvertedDay);
  } else {
    LunarDate lunar;
    // Short-circuits, so IsValidLunarDate runs only once all three fields parse as integers; any
    // failure refuses the whole --date text.
    if (!TryStrToInt(birth.date.year, lunar.year) || !TryStrToInt(birth.date.month, lunar.month) ||
        !TryStrToInt(birth.date.day, lunar.day) || !IsValidLunarDate(lunar)) {
      RefuseValue("--date", dateText, "须为 1901 到 2099 年间确有的农历日子，写作 YYYY-MM-DD");
    }
    born = LunarToSolar(lunar);
  }
  birth.hour = HourValue("--hour", options.Value("--hour"));
  // Range-checked to 0..59 and stored back as text, so "07" becomes "7".
  birth.minute = std::to_string(NumberValue("--minute", options.Value("--minute", "0"), 0, 59));
  if (options.Has("--today")) {
    // The birth day is the lowest accepted --today, so a --today before the birth is refused by
    // DateValue itself.
    birth.today = DateValue("--today", options.Value("--today"), born, kLastConvertedDay);
  } else {
    birth.today = Today();
    if (birth.today < born) {
      RefuseValue("--date", dateText, "出生日期晚于今天；要推算将来的日子，请用 --today 给出那天");
    }
  }
  return birth;
}

DateFields SplitDateFields(const std::string& date, std::string_view option) {
  // Only the first two dashes split the text, and anything after the second goes into the day.
  // "2000-1-15" gives "2000", "1" and "15"; "2000-01" is refused.
  const size_t first = date.find('-');
  const size_t second = first == std::string::npos ? first : date.find('-', first + 1);
  if (second == std::string::npos) {
    RefuseValue(option, date, "须为 YYYY-MM-DD 写法的日期");
  }
  return {date.substr(0, first), date.substr(first + 1, second - first - 1),
          date.substr(second + 1)};
}

}  // namespace zorvan::cli
