#pragma once

#include <algorithm>
#include <array>
#include <iterator>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/CalendarTypes.h"

namespace zorvan::cli {

// Where a command writes. Commands hand over GBK lines; the terminal gets UTF-8
// unless --gbk asked for the raw bytes.
class CliIo {
 public:
  CliIo(std::ostream& out, std::ostream& err, bool rawGbk)
      : out_(out), err_(err), rawGbk_(rawGbk) {}

  void Line(std::string_view gbk);   // one output line
  void Error(std::string_view gbk);  // one line on the error stream, in the same encoding
  bool RawGbk() const { return rawGbk_; }
  std::ostream& Out() { return out_; }

 private:
  std::ostream& out_;
  std::ostream& err_;
  bool rawGbk_;
};

// The command's arguments as typed on the (UTF-8) terminal, converted to GBK
// like every other text of the logic, without the command name.
using Args = std::vector<std::string>;
using CommandFunction = int (*)(const Args& args, CliIo& io);

// One argument of a command, as --help, the manual page and the shell
// completion describe it: an option by its name ("--sex") with the placeholder
// of its value ("男|女"; empty for a flag), or a positional argument by its
// placeholder ("YYYY-MM-DD") with no value. `choices` lists the fixed values
// the argument takes, separated by blanks, for the completion.
struct ArgumentInfo {
  std::string_view name;
  std::string_view value;
  std::string_view text;
  std::string_view choices;
};

// A command line after "zorvan-cli " that shows a command at work, and what it
// prints.
struct ExampleInfo {
  std::string_view line;
  std::string_view text;
};

// A command with its description. The texts are UTF-8.
struct CommandInfo {
  std::string_view name;
  std::string_view usage;    // the synopsis, starting with the name
  std::string_view summary;  // one line: what the command prints
  std::span<const ArgumentInfo> arguments;
  std::span<const ExampleInfo> examples;
  CommandFunction run;
};

// Adds a command at start-up; see ZORVAN_CLI_COMMAND.
bool RegisterCommand(CommandInfo info);
// Every command, sorted by name.
std::vector<CommandInfo> Commands();

// Runs a whole command line (without the program name): global options, the
// command and its arguments. Returns the process exit code.
int RunCli(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err);

// RunCli for the program: the reference databases the command reads are
// checked first (a command on a failed file says why and does nothing), running
// out of memory and output that could not be written end with a non-zero code.
int RunCliWithSoundData(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err);

// Option helpers for commands: "--name value" pairs and bare flags.
class OptionReader {
 public:
  explicit OptionReader(const Args& args) : args_(args) {}
  // Value of --name, or `fallback` when absent. Throws std::invalid_argument if
  // the option is last with no value.
  std::string Value(std::string_view name, std::string_view fallback = {}) const;
  bool Has(std::string_view name) const;
  // Arguments that are neither options nor option values.
  std::vector<std::string> Positional(const std::vector<std::string_view>& valueOptions) const;

 private:
  const Args& args_;
};

// Writes a report builder's result: its lines, then for an input message or
// error its text on the error stream. The result's Outcome has the members
// Report, Message, Error and Abandoned. Returns the exit code.
template <class Result>
int WriteReportResult(const Result& result, CliIo& io, std::string_view abandoned) {
  for (const std::string& line : result.lines) io.Line(line);
  switch (result.outcome) {
    case Result::Outcome::Report:
      return 0;
    case Result::Outcome::Message:
    case Result::Outcome::Error:
      io.Error(result.message);
      return 1;
    case Result::Outcome::Abandoned:
      io.Error(abandoned);
      return 1;
  }
  return 1;
}

// A date argument as a window's three date fields hold it: the texts between
// the first two dashes, not checked. Throws std::invalid_argument without two
// dashes.
struct DateFields {
  std::string year, month, day;
};
DateFields SplitDateFields(const std::string& date, std::string_view option);

// The arguments of several commands joined into one table, in order.
template <size_t... N>
constexpr std::array<ArgumentInfo, (N + ...)> JoinedArguments(const ArgumentInfo (&... parts)[N]) {
  std::array<ArgumentInfo, (N + ...)> all{};
  size_t at = 0;
  ((std::copy(std::begin(parts), std::end(parts), all.begin() + at), at += N), ...);
  return all;
}

// The child's or the person's sex, "男" unless given.
inline constexpr ArgumentInfo kSexArguments[] = {
    {"--sex", "男|女", "性别：男 或 女（默认 男）", "男 女"},
};

// The options ReadBirthOptions reads.
inline constexpr ArgumentInfo kBirthArguments[] = {
    {"--date", "YYYY-MM-DD",
     "出生日期，公历 1900-01-31 到 2100-12-31（加 --lunar 则为 1901 到 2099 年的农历）", ""},
    {"--hour", "HOUR",
     "出生的钟点，0 到 23；也可照窗口的写法：地支、空格、钟点，如 \"午 12\"、\"子 0\"，须加引号",
     ""},
    {"--minute", "M", "出生的分钟，0 到 59（默认 0）", ""},
    {"--lunar", "", "--date 是农历日期", ""},
    {"--today", "YYYY-MM-DD", "计算年龄所用的“今天”，不早于出生日期（默认为系统日期）", ""},
};

// The birth options both birth reports read, checked: --date a real day the
// conversion knows (a lunar one with --lunar), --hour a clock hour or an hour
// item, --minute 0-59 and --today (the clock's date unless given) not before
// the birth.
struct BirthOptions {
  DateFields date;
  std::string hour;  // the hour item, e.g. "午 12"
  std::string minute;
  int dateKind = 0;  // 1 for a lunar date
  SolarDate today;
};
BirthOptions ReadBirthOptions(const OptionReader& options);

// The birth fields as the report's window holds them; returns "today".
template <class Inputs>
SolarDate ReadBirthOptions(const OptionReader& options, Inputs& inputs) {
  const BirthOptions birth = ReadBirthOptions(options);
  inputs.year = birth.date.year;
  inputs.month = birth.date.month;
  inputs.day = birth.date.day;
  inputs.hour = birth.hour;
  inputs.minute = birth.minute;
  inputs.dateKind = birth.dateKind;
  return birth.today;
}

}  // namespace zorvan::cli

#define ZORVAN_CLI_CONCAT2(a, b) a##b
#define ZORVAN_CLI_CONCAT(a, b) ZORVAN_CLI_CONCAT2(a, b)
// Registers a command with its description:
// ZORVAN_CLI_COMMAND({.name = "lunar", .usage = ..., .summary = ..., .arguments = kLunarArguments,
//                     .examples = kLunarExamples, .run = RunLunar});
#define ZORVAN_CLI_COMMAND(...)                                                 \
  [[maybe_unused]] static const bool ZORVAN_CLI_CONCAT(registered_, __LINE__) = \
      ::zorvan::cli::RegisterCommand(::zorvan::cli::CommandInfo __VA_ARGS__)
