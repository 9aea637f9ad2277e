// Bad arguments on the terminal: every command refuses them before any work,
// with exit code 2, a Chinese message naming the option or argument and the
// value, and nothing on the standard output.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "commands/Command.h"
#include "core/program_dir.h"

namespace zorvan {
namespace {

// One command line that must be refused: the words handed to the CLI, and a fragment its
// standard-error message must contain.
struct Refusal {
  std::vector<std::string> args;
  const char* names;  // what the message must contain: the option or argument and the value
};

// True when the text holds an English word: a run of three lowercase ASCII
// letters outside the names it may quote (what was typed, options, commands,
// file names and the usage line).
bool HasEnglishWord(const std::string& text, const std::vector<std::string>& args) {
  // The usage line and everything after it are dropped before the search, because a usage line
  // holds English placeholders by design. When "用法：" is absent, find gives npos and substr keeps
  // the whole text.
  std::string rest = text.substr(0, text.find("用法："));
  // The typed words are allowed first, so that a message quoting "--nosuch" back to the user does
  // not count as English.
  std::vector<std::string> names(args.begin(), args.end());
  names.push_back("zorvan-cli");
  names.push_back("--help");
  // Every command name, argument name and space-separated choice is allowed, because messages may
  // quote them, as in "须为以下之一：男 女".
  for (const cli::CommandInfo& command : cli::Commands()) {
    names.emplace_back(command.name);
    for (const cli::ArgumentInfo& argument : command.arguments) {
      names.emplace_back(argument.name);
      std::istringstream choices{std::string(argument.choices)};
      for (std::string choice; choices >> choice;) names.push_back(choice);
    }
  }
  // Longest first, so that "--surname" goes before "name".
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  // Each name is erased at every occurrence, and the search restarts from the beginning after each
  // erase. The empty-name test ends the loop at once, since find("") returns 0 and erasing nothing
  // would repeat forever.
  for (const std::string& name : names) {
    for (size_t at = rest.find(name); !name.empty() && at != std::string::npos;
         at = rest.find(name)) {
      rest.erase(at, name.size());
    }
  }
  // This counts a run of lowercase ASCII letters. Any other byte, including uppercase and the
  // UTF-8 bytes of Chinese, resets the count. "SURNAME 的值" passes, while a leftover "abc" returns
  // true at its third letter.
  int letters = 0;
  for (char c : rest) {
    letters = c >= 'a' && c <= 'z' ? letters + 1 : 0;
    if (letters >= 3) return true;
  }
  return false;
}

// One ProgramDir is held for the whole loop. Each case gets fresh streams, so one case's output
// never leaks into the next check.
void ExpectRefused(const std::vector<Refusal>& cases) {
  testing::ProgramDir dir;
  for (const Refusal& c : cases) {
    std::ostringstream out;
    std::ostringstream err;
    // Exit code 2 together with an empty standard output shows that the refusal came before any
    // report was written.
    const int code = cli::RunCliWithSoundData(c.args, out, err);
    std::string line;
    // The joined line is only the label for failure messages. No quotes are added, so an empty
    // argument appears as a doubled blank.
    for (const std::string& arg : c.args) line += arg + " ";
    EXPECT_EQ(code, 2) << line << err.str();
    EXPECT_EQ(out.str(), "") << line;
    // The fragment is matched as a substring, so a case may give only part of the message, such as
    // "--fixed 只用于".
    EXPECT_NE(err.str().find(c.names), std::string::npos) << line << "\n" << err.str();
    EXPECT_FALSE(HasEnglishWord(err.str(), c.args)) << line << "\n" << err.str();
  }
}

// These cover unknown options before or after a command, unknown commands (also after "help"), and
// positional words a command does not take.
TEST(CliArguments, ProgramOptionsAndCommands) {
  ExpectRefused({
      {{"--nosuch"}, "没有“--nosuch”这个选项"},
      {{"nosuch"}, "没有“nosuch”这个命令"},
      {{"help", "nosuch"}, "没有“nosuch”这个命令"},
      {{"lunar", "--nosuch", "2023-01-01"}, "没有“--nosuch”这个选项"},
      {{"chart", "1"}, "多余的参数“1”"},
      {{"name", "--surname", "王", "男"}, "多余的参数“男”"},
      {{"bazi", "--surname", "李", "--date", "1984-02-04", "--hour", "0", "x"}, "多余的参数“x”"},
      {{"check", "x"}, "多余的参数“x”"},
  });
}

// These cover missing, empty, malformed, out-of-range and conflicting option values. 99999999999
// is beyond a 32-bit int, so an overflowing number must be refused rather than wrapped. An empty
// "--elements" counts as no value given.
TEST(CliArguments, Naming) {
  ExpectRefused({
      {{"combos"}, "--surname 没有给出取值"},
      {{"combos", "--surname"}, "--surname 后面缺少取值"},
      {{"combos", "--surname", "%"}, "--surname 的值“%”"},
      {{"combos", "--surname", "王1"}, "--surname 的值“王1”"},
      {{"combos", "--surname", "王", "--sex", "x"}, "--sex 的值“x”"},
      {{"combos", "--surname", "王", "--form", "三字名"}, "--form 的值“三字名”"},
      {{"combos", "--surname", "王", "--fixed", "梓", "--position", "4"}, "--position 的值“4”"},
      {{"combos", "--surname", "王", "--position", "3"}, "--position 只能与 --fixed 同用"},
      {{"combos", "--surname", "王", "--floor", "-1"}, "--floor 的值“-1”"},
      {{"combos", "--surname", "王", "--floor", "99999999999"}, "--floor 的值“99999999999”"},
      {{"name", "--surname", "王", "--fixed", "-1"}, "--fixed 的值“-1”"},
      {{"name", "--surname", "王", "--fixed", "'"}, "--fixed 的值“'”"},
      {{"name", "--surname", "王", "--fixed", "24"}, "--fixed 的值“24”"},
      {{"name", "--surname", "王", "--fixed", "梓梓"}, "--fixed 的值“梓梓”"},
      {{"name", "--surname", "王", "--fixed", "梓", "--form", "单字名"}, "--fixed 只用于"},
      {{"name", "--surname", "王", "--threshold", "9x"}, "--threshold 的值“9x”"},
      {{"name", "--surname", "王", "--threshold", "101"}, "--threshold 的值“101”"},
      {{"name", "--surname", "王", "--threshold", "90", "--no-autopick"}, "只能用一个"},
      {{"name", "--surname", "王", "--elements", "金金"}, "--elements 的值“金金”"},
      {{"name", "--surname", "王", "--elements", ""}, "--elements 没有给出取值"},
      {{"name", "--surname", "王", "--combo", "1|1(1分)"}, "--combo 的值“1|1(1分)”"},
  });
}

// Positional arguments are named in messages by their uppercase placeholders (SURNAME, GIVEN,
// TEXT). A date with no such day, one before the range and one after today are each refused. A
// text of only a blank counts as no value.
TEST(CliArguments, Numerology) {
  ExpectRefused({
      {{"grids", "王"}, "须给出姓与名"},
      {{"grids", "%", "明"}, "SURNAME 的值“%”"},
      {{"grids", "王", "明明明"}, "GIVEN 的值“明明明”"},
      {{"strokes"}, "须给出要查笔画的汉字"},
      {{"strokes", " "}, "TEXT 没有给出取值"},
      {{"analyze", "--surname", "%", "--given", "明", "--date", "2000-01-01", "--hour", "0"},
       "--surname 的值“%”"},
      {{"analyze", "--surname", "王", "--given", "_", "--date", "2000-01-01", "--hour", "0"},
       "--given 的值“_”"},
      {{"analyze", "--surname", "王", "--given", "明", "--date", "2000-01-01", "--hour", "0",
        "--today", "1899-12-31"},
       "--today 的值“1899-12-31”"},
      {{"analyze", "--surname", "王", "--given", "明", "--date", "2010-02-30", "--hour", "0"},
       "--date 的值“2010-02-30”"},
      {{"analyze", "--surname", "王", "--given", "明", "--date", "1899-12-31", "--hour", "0"},
       "--date 的值“1899-12-31”"},
      {{"analyze", "--surname", "王", "--given", "明", "--date", "2000-01-01", "--hour", "0",
        "--minute", "60"},
       "--minute 的值“60”"},
      {{"analyze", "--surname", "王", "--given", "明", "--date", "2100-01-01", "--hour", "0"},
       "--date 的值“2100-01-01”不可用：出生日期晚于今天"},
      {{"analyze", "--surname", "王", "--given", "明", "--date", "2000-01-01", "--hour", "0",
        "--sex", "男孩"},
       "--sex 的值“男孩”"},
  });
}

// "午 3" is refused while "子 0" runs below, so the words of an hour are judged together, not one by
// one. 2101-01-01 is refused, while 2100-12-31 runs elsewhere.
TEST(CliArguments, EightCharacters) {
  ExpectRefused({
      {{"bazi", "--surname", "李", "--date", "1984-02-04", "--hour", "-99999999999"},
       "--hour 的值“-99999999999”"},
      {{"bazi", "--surname", "李", "--date", "1984-02-04", "--hour", "王王王王"},
       "--hour 的值“王王王王”"},
      {{"bazi", "--surname", "李", "--date", "1984-02-04", "--hour", "午 3"}, "--hour 的值“午 3”"},
      {{"bazi", "--surname", "李", "--date", "1984-13-01", "--lunar", "--hour", "0"},
       "--date 的值“1984-13-01”"},
      {{"bazi", "--surname", "李", "--date", "1984-02-04", "--hour", "0", "--minute", "-1"},
       "--minute 的值“-1”"},
      {{"bazi", "--surname", "李", "--date", "2101-01-01", "--hour", "0"},
       "--date 的值“2101-01-01”"},
      {{"bazi", "--surname", "'", "--date", "1984-02-04", "--hour", "0"}, "--surname 的值“'”"},
      {{"bazi", "--surname", "李", "--date", "1984", "--hour", "0"}, "--date 的值“1984”"},
      {{"pillars", "1984-02-04"}, "须给出出生日期与钟点"},
      {{"pillars", "1984-02-04", "24"}, "HOUR 的值“24”"},
      {{"pillars", "2101-01-01", "0"}, "YYYY-MM-DD 的值“2101-01-01”"},
      {{"pillars", "1984-02-04", "0", "--sex", ""}, "--sex 没有给出取值"},
      {{"personality", "2", "30"}, "DAY 的值“30”"},
      {{"personality", "0", "1"}, "MONTH 的值“0”"},
      {{"article", "XM018"}, "CODE 的值“XM018”"},
      {{"article", "%"}, "CODE 的值“%”"},
      {{"wuxing", ""}, "TEXT 没有给出取值"},
  });
}

// A leap month that the year lacks is refused, while "2 --leap" for 2023 runs below. A range whose
// TO is before FROM names TO in the message. "--from" without "--find" is refused.
TEST(CliArguments, Calendar) {
  ExpectRefused({
      {{"solar", "2023", "3", "1", "--leap"}, "MONTH 的值“3”"},
      {{"solar", "2023", "2", "31"}, "DAY 的值“31”"},
      {{"solar", "1900", "1", "1"}, "YEAR 的值“1900”"},
      {{"solar", "2023", "1", "30"}, "DAY 的值“30”"},
      {{"lunar", "2010-02-30"}, "YYYY-MM-DD 的值“2010-02-30”"},
      {{"lunar", "2101-01-01"}, "YYYY-MM-DD 的值“2101-01-01”"},
      {{"lunar", "--range", "2023-01-02", "2023-01-01"}, "TO 的值“2023-01-01”"},
      {{"calendar", "2051", "1"}, "YYYY 的值“2051”"},
      {{"calendar", "2023", "13"}, "MM 的值“13”"},
      {{"almanac", "1900-12-31"}, "YYYY-MM-DD 的值“1900-12-31”"},
      {{"almanac", "--find", "嫁娶", "--from", "2027-05-01"}, "--to 没有给出取值"},
      {{"almanac", "--find", "嫁娶", "--from", "2027-05-01", "--to", "2027-04-01"},
       "--to 的值“2027-04-01”"},
      {{"almanac", "--find", "%", "--from", "2027-05-01", "--to", "2027-06-01"}, "--find 的值“%”"},
      {{"almanac", "--from", "2027-05-01", "2027-05-01"}, "只与 --find 同用"},
  });
}

// For over-long values, only the prefix "NUMBER 的值" or "TEXT 的值" is checked, because the full text
// would repeat the long value. A dream lookup needs exactly one of its four modes, and two at once
// are refused.
TEST(CliArguments, Divination) {
  ExpectRefused({
      {{"omen", "7"}, "PAGE 的值“7”"},
      {{"omen", "-1"}, "PAGE 的值“-1”"},
      {{"phone", "1391234"}, "NUMBER 的值“1391234”"},
      {{"phone", "2010-02-30"}, "NUMBER 的值“2010-02-30”"},
      {{"phone", "-99999999999"}, "NUMBER 的值“-99999999999”"},
      {{"qq", "-1"}, "NUMBER 的值“-1”"},
      {{"number", "+5"}, "NUMBER 的值“+5”"},
      {{"phone", std::string(21, '1')}, "NUMBER 的值"},
      {{"qq", "12a"}, "QQ号码 12a"},
      {{"number", std::string(31, '8')}, "NUMBER 的值"},
      {{"nickname", std::string(21, 'a')}, "TEXT 的值"},
      {{"dream"}, "须用 --categories、--entries、--exact、--like 之中的一个"},
      {{"dream", "--like", ""}, "--like 没有给出取值"},
      {{"dream", "--exact", " "}, "--exact 没有给出取值"},
      {{"dream", "--entries", ""}, "--entries 没有给出取值"},
      {{"dream", "--like", "蛇", "--exact", "蛇"}, "之中的一个"},
      {{"sql", "other.dll", "select 1"}, "FILE 的值“other.dll”"},
      {{"sql", "Zorvan.dll", " "}, "STATEMENT 没有给出取值"},
  });
}

// "--help" anywhere after the command shows its help instead of running it.
TEST(CliArguments, HelpAfterOtherArguments) {
  // The output of "help name" is the reference text that "--help" must reproduce.
  std::ostringstream help;
  std::ostringstream err;
  ASSERT_EQ(cli::RunCli({"help", "name"}, help, err), 0);
  std::ostringstream out;
  // "--help" after an invalid "--surname %" still exits 0 with the same help, so it is acted on
  // before any value is checked.
  EXPECT_EQ(cli::RunCli({"name", "--surname", "%", "--help"}, out, err), 0);
  EXPECT_EQ(out.str(), help.str());
}

// What the refusals leave alone is still taken: the hour as a number, the
// leap month that exists, the boundary days.
TEST(CliArguments, GoodValuesStillRun) {
  testing::ProgramDir dir;
  // Each case pairs with a refusal above: 2100-12-31 against 2101-01-01, 2 29 against 2 30,
  // "--minute 59" against 60, and a two-character surname.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"solar", "2023", "2", "1", "--leap"},
           {"lunar", "1900-01-31"},
           {"lunar", "2100-12-31"},
           {"almanac", "2100-12-31"},
           {"pillars", "1984-02-04", "子 0"},
           {"personality", "2", "29"},
           {"analyze", "--surname", "欧阳", "--given", "修", "--date", "2007-08-15", "--hour", "12",
            "--today", "2007-08-15"},
           {"bazi", "--surname", "李", "--date", "1984-01-03", "--lunar", "--hour", "子 0",
            "--minute", "59"},
       }) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(cli::RunCliWithSoundData(args, out, err), 0) << args[0] << ": " << err.str();
    // Exit code 0 alone is not enough; each command must also print a report.
    EXPECT_NE(out.str(), "") << args[0];
  }
}

}  // namespace
}  // namespace zorvan
