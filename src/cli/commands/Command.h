#pragma once

#include <ostream>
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

struct CommandInfo {
  std::string_view name;
  std::string_view usage;  // one line for --help
  CommandFunction run;
};

// Adds a command at start-up; see ZORVAN_CLI_COMMAND.
bool RegisterCommand(CommandInfo info);
const std::vector<CommandInfo>& Commands();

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

// The birth fields both birth reports read, as their windows hold them:
// --date YYYY-MM-DD split at the dashes, --hour, --minute (0) and --lunar.
template <class Inputs>
void ReadBirthOptions(const OptionReader& options, Inputs& inputs) {
  const DateFields date = SplitDateFields(options.Value("--date"), "--date");
  inputs.year = date.year;
  inputs.month = date.month;
  inputs.day = date.day;
  inputs.hour = options.Value("--hour");
  inputs.minute = options.Value("--minute", "0");
  inputs.dateKind = options.Has("--lunar") ? 1 : 0;
}

// "Today" for a report: --today YYYY-MM-DD, else the clock's date.
SolarDate TodayOption(const OptionReader& options);

}  // namespace zorvan::cli

#define ZORVAN_CLI_CONCAT2(a, b) a##b
#define ZORVAN_CLI_CONCAT(a, b) ZORVAN_CLI_CONCAT2(a, b)
// Registers a command: ZORVAN_CLI_COMMAND("lunar", "lunar YYYY-MM-DD | --range FROM TO", RunLunar);
#define ZORVAN_CLI_COMMAND(name, usage, function)                               \
  [[maybe_unused]] static const bool ZORVAN_CLI_CONCAT(registered_, __LINE__) = \
      ::zorvan::cli::RegisterCommand({name, usage, function})
