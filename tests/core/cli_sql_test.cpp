/*
 * Runs the sql command and the CLI's error reporting on the program directory of the build,
 * through RunCliLine. Rows print tab-separated. Any statement but one read on a reference database
 * is refused, and error messages quote Chinese input in UTF-8, or in GBK under --gbk. RunCommand
 * sets the directory before every run, so each test stands alone.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "TestConfig.h"
#include "commands/Command.h"
#include "core/cli_run.h"
#include "data/ReferenceStore.h"
#include "text/Gbk.h"

namespace zorvan::cli {
namespace {

testing::CliRun RunCommand(const std::vector<std::string>& args) {
  SetProgramDirectory(ZORVAN_BIN_DIR);
  return testing::RunCliLine(args);
}

TEST(CliSql, PrintsRowsTabSeparated) {
  // NULL prints as an empty field, hence the trailing tab before the newline. The expected 甲乙
  // shows that + joins strings here.
  testing::CliRun r = RunCommand({"sql", "VelFile.dll", "select 1 + 1, '甲' + '乙', null"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "2\t甲乙\t\n");
  // The --gbk option goes before the command, and its output is compared as raw bytes, not UTF-8.
  testing::CliRun gbk = RunCommand({"--gbk", "sql", "VelFile.dll", "select '王'"});
  EXPECT_EQ(gbk.out, "\xCD\xF5\n");
}

TEST(CliSql, ErrorsGoToStderrWithNonZeroExit) {
  // A failing query exits non-zero, prints nothing, and its error names the missing table.
  // Argument errors and unknown commands use exit code 2 exactly.
  testing::CliRun bad = RunCommand({"sql", "VelFile.dll", "select * from nowhere"});
  EXPECT_NE(bad.code, 0);
  EXPECT_TRUE(bad.out.empty());
  EXPECT_NE(bad.err.find("nowhere"), std::string::npos);
  EXPECT_NE(RunCommand({"sql", "missing.dll", "select 1"}).code, 0);
  EXPECT_EQ(RunCommand({"sql"}).code, 2);
  EXPECT_EQ(RunCommand({"nosuchcommand"}).code, 2);
}

// Only reading, one statement, on one of the five databases.
TEST(CliSql, RefusesAnythingButReadingOneReferenceDatabase) {
  // The process id keeps concurrent runs from sharing the path. After each case the file must not
  // exist, which shows that vacuum and attach wrote nothing.
  const std::filesystem::path written =
      std::filesystem::temp_directory_path() / ("zorvan-vacuum-" + std::to_string(getpid()));
  struct Case {
    const char* name;
    std::vector<std::string> args;
  } cases[] = {
      {"second statement", {"sql", "Zorvan.dll", "select 1; drop table word"}},
      {"second select", {"sql", "Zorvan.dll", "select 1; select 2"}},
      {"vacuum into a file", {"sql", "Zorvan.dll", "vacuum into '" + written.string() + "'"}},
      {"attach", {"sql", "Zorvan.dll", "attach database '" + written.string() + "' as x"}},
      {"pragma", {"sql", "Zorvan.dll", "pragma user_version = 3"}},
      {"delete", {"sql", "Zorvan.dll", "delete from word"}},
      {"file outside the program", {"sql", "/etc/passwd", "select 1"}},
      {"relative path", {"sql", "../bin/Zorvan.dll", "select 1"}},
      {"not a reference database", {"sql", "zorvan-cli", "select 1"}},
  };
  for (const Case& c : cases) {
    testing::CliRun r = RunCommand(c.args);
    EXPECT_NE(r.code, 0) << c.name;
    EXPECT_TRUE(r.out.empty()) << c.name;
    EXPECT_FALSE(std::filesystem::exists(written)) << c.name;
  }
  // A trailing semicolon still counts as one statement, and that statement runs.
  EXPECT_EQ(RunCommand({"sql", "Zorvan.dll", "select 1;"}).out, "1\n");
  // A refused statement is not mistaken for a file that cannot be read.
  for (const char* sql : {"pragma user_version = 3", "delete from word"}) {
    // Refused statements must report that the file is read-only, not that it could not be read.
    const std::string err = RunCommand({"sql", "Zorvan.dll", sql}).err;
    EXPECT_NE(err.find("Zorvan.dll 只能读取"), std::string::npos) << sql << ": " << err;
  }
}

// Error messages quote what was typed in the terminal's encoding.
TEST(CliSql, ErrorsQuoteChineseInputReadably) {
  testing::CliRun lunar = RunCommand({"lunar", "王"});
  EXPECT_EQ(lunar.code, 2);
  EXPECT_TRUE(lunar.err.starts_with("zorvan-cli lunar: YYYY-MM-DD 的值“王”不可用")) << lunar.err;
  // Under --gbk the whole message, including the quoted value, comes out in GBK. So the
  // expectation is encoded with Gbk().
  testing::CliRun raw = RunCommand({"--gbk", "lunar", "王"});
  EXPECT_TRUE(raw.err.starts_with("zorvan-cli lunar: " + Gbk("YYYY-MM-DD 的值“王”不可用")))
      << raw.err;
  testing::CliRun month = RunCommand({"calendar", "2023", "二月"});
  EXPECT_TRUE(month.err.starts_with("zorvan-cli calendar: MM 的值“二月”不可用")) << month.err;
  testing::CliRun usage = RunCommand({"name", "--surname", "王", "--sex", "男孩"});
  EXPECT_EQ(usage.code, 2);
  // A refused choice lists the allowed values after "须为以下之一：".
  EXPECT_NE(usage.err.find("--sex 的值“男孩”不可用：须为以下之一：男 女"), std::string::npos)
      << usage.err;
}

TEST(CliSql, HelpListsTheCommands) {
  testing::CliRun help = RunCommand({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("sql FILE"), std::string::npos);
}

}  // namespace
}  // namespace zorvan::cli
