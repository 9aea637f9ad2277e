// The start-up check of the reference databases and zorvan-cli on damaged
// copies of them: every file under every damage is told in Chinese, naming the
// file, and no command prints a result built from it.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "TestConfig.h"
#include "commands/Command.h"
#include "core/program_dir.h"
#include "data/DatabaseCheck.h"
#include "data/JetSql.h"
#include "data/ReferenceStore.h"
#include "text/Gbk.h"

namespace zorvan {
namespace {

namespace fs = std::filesystem;
using testing::ProgramDir;

struct CliResult {
  int code;
  std::string out;
  std::string err;
};

CliResult RunChecked(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = cli::RunCliWithSoundData(args, out, err);
  return {code, out.str(), err.str()};
}

enum class Damage {
  Missing,
  Unreadable,
  NotAFile,
  Truncated,
  TableDropped,
  ColumnRenamed,
  TypesSwapped,
  Nulls,
  EmptyTable,
};

struct FileCase {
  std::string_view file;
  const char* table;                 // the table damaged (its values, rows or name)
  const char* column;                // the column renamed or emptied
  const char* swap;                  // SQL that puts values of the wrong kind into `column`
  const char* wrongKind;             // what the check then says the values are not
  std::vector<std::string> command;  // a command that reads the file
};

const FileCase kFiles[] = {
    {"Zorvan.dll", "word", "bh", "UPDATE word SET bh = zi", "整数", {"wuxing", "王"}},
    {"VelFile.dll",
     "sancai",
     "djc",
     "UPDATE sancai SET djc = title, title = djc",
     "整数",
     {"grids", "王", "明"}},
    {"VelBirth.dll",
     "Noter",
     "content",
     "UPDATE Noter SET content = x'00ff'",
     "文字",
     {"article", "XM016"}},
    {"dream.dll",
     "JMTable",
     "CLASEID",
     "UPDATE JMTable SET CLASEID = TITLE, TITLE = CLASEID",
     "整数",
     {"dream", "--categories"}},
    {"Tgcode.dll",
     "jiazi",
     "layin",
     "UPDATE jiazi SET layin = x'00ff'",
     "文字",
     {"pillars", "1984-02-04", "12"}},
};

const char* const kDamageNames[] = {"Missing",      "Unreadable",   "NotAFile",
                                    "Truncated",    "TableDropped", "ColumnRenamed",
                                    "TypesSwapped", "Nulls",        "EmptyTable"};

// Damages the file and returns how the check's message must begin (UTF-8).
std::string Apply(const ProgramDir& dir, const FileCase& f, Damage damage) {
  const std::string head = "参考数据库 " + std::string(f.file);
  const std::string table = f.table;
  const std::string column = f.column;
  switch (damage) {
    case Damage::Missing:
      fs::remove(dir.Path(f.file));
      return head + " 缺失（程序目录 " + dir.Path("").string() +
             " 中没有这个文件），请重新安装 Zorvan。";
    case Damage::Unreadable:
      fs::permissions(dir.Copy(f.file), fs::perms::none);
      return head + " 无法读取（没有读取权限），请检查这个文件的权限，或重新安装 Zorvan。";
    case Damage::NotAFile:
      fs::remove(dir.Path(f.file));
      fs::create_directory(dir.Path(f.file));
      return head + " 无法读取（它不是一个普通文件），请检查这个文件的权限，或重新安装 Zorvan。";
    case Damage::Truncated: {
      const fs::path copy = dir.Copy(f.file);
      fs::resize_file(copy, fs::file_size(copy) / 2);
      return head + " 已损坏（文件不完整），请重新安装 Zorvan。";
    }
    case Damage::TableDropped:
      dir.Damage(f.file, "DROP TABLE \"" + table + "\"");
      return head + " 已损坏（缺少表 " + table + "），请重新安装 Zorvan。";
    case Damage::ColumnRenamed:
      dir.Damage(f.file, "ALTER TABLE \"" + table + "\" RENAME COLUMN " + column + " TO renamed");
      return head + " 已损坏（表 " + table + " 缺少列 " + column + "），请重新安装 Zorvan。";
    case Damage::TypesSwapped:
      dir.Damage(f.file, f.swap);
      return head + " 已损坏（表 " + table + " 的列 " + column + " 有 ";
    case Damage::Nulls:
      dir.Damage(f.file, "UPDATE \"" + table + "\" SET " + column + " = NULL");
      return head + " 已损坏（表 " + table + " 的列 " + column + " 有 ";
    case Damage::EmptyTable:
      dir.Damage(f.file, "DELETE FROM \"" + table + "\"");
      return head + " 已损坏（表 " + table + " 是空的），请重新安装 Zorvan。";
  }
  return {};
}

class DamagedDatabaseTest : public ::testing::TestWithParam<std::tuple<size_t, Damage>> {};

TEST_P(DamagedDatabaseTest, IsToldAndNeverUsed) {
  const FileCase& f = kFiles[std::get<0>(GetParam())];
  const Damage damage = std::get<1>(GetParam());
  ProgramDir dir;
  const std::string expected = Apply(dir, f, damage);
  if (damage == Damage::Unreadable && geteuid() == 0) {
    // Root reads every file: the check runs in a child that has given up root.
    fs::permissions(dir.Path(""),
                    fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (setgid(65534) != 0 || setuid(65534) != 0) _exit(77);
      const CliResult check = RunChecked({"check"});
      const CliResult command = RunChecked(f.command);
      const bool told =
          check.code == 1 &&
          check.out.find(std::string(f.file) + "\t" + expected) != std::string::npos &&
          command.code == 1 && command.out.empty() && command.err.starts_with(expected);
      if (!told) std::fprintf(stderr, "%s\n%s", check.out.c_str(), command.err.c_str());
      _exit(told ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no user to give up root to";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the unreadable file was not told";
    return;
  }

  // The check: one line per file, the damaged one with its message.
  const CliResult check = RunChecked({"check"});
  EXPECT_EQ(check.code, 1);
  std::istringstream lines(check.out);
  std::string line;
  int sound = 0;
  bool told = false;
  while (std::getline(lines, line)) {
    if (line.starts_with(std::string(f.file) + "\t")) {
      const std::string message = line.substr(f.file.size() + 1);
      EXPECT_TRUE(message.starts_with(expected)) << message << "\nexpected: " << expected;
      if (damage == Damage::TypesSwapped) {
        EXPECT_TRUE(
            message.ends_with(std::string("个值不是") + f.wrongKind + "），请重新安装 Zorvan。"))
            << message;
      }
      if (damage == Damage::Nulls) {
        EXPECT_TRUE(message.ends_with("个空值），请重新安装 Zorvan。")) << message;
      }
      told = true;
    } else {
      EXPECT_TRUE(line.ends_with("\t完好")) << line;
      ++sound;
    }
  }
  EXPECT_TRUE(told) << check.out;
  EXPECT_EQ(sound, 4) << check.out;

  // A command that reads the file refuses with the same message and prints nothing.
  ForgetStartupCheck();
  const CliResult command = RunChecked(f.command);
  EXPECT_EQ(command.code, 1);
  EXPECT_EQ(command.out, "");
  EXPECT_TRUE(command.err.starts_with(expected)) << command.err;

  // A lookup that meets the file later (its start-up check passed) says the same.
  ForgetStartupCheck();
  EXPECT_FALSE(CheckDatabase(f.file).Sound());
}

INSTANTIATE_TEST_SUITE_P(
    EveryFileAndDamage, DamagedDatabaseTest,
    ::testing::Combine(::testing::Range<size_t>(0, std::size(kFiles)),
                       ::testing::Values(Damage::Missing, Damage::Unreadable, Damage::NotAFile,
                                         Damage::Truncated, Damage::TableDropped,
                                         Damage::ColumnRenamed, Damage::TypesSwapped, Damage::Nulls,
                                         Damage::EmptyTable)),
    [](const ::testing::TestParamInfo<DamagedDatabaseTest::ParamType>& info) {
      std::string file(kFiles[std::get<0>(info.param)].file);
      file = file.substr(0, file.find('.'));
      return file + "_" + kDamageNames[static_cast<int>(std::get<1>(info.param))];
    });

TEST(DatabaseCheck, TheGeneratedDatabasesAreSound) {
  ProgramDir dir;
  for (const DatabaseHealth& health : RunStartupCheck()) {
    EXPECT_TRUE(health.Sound()) << health.file << ": " << GbkToUtf8(health.message);
  }
  const CliResult check = RunChecked({"check"});
  EXPECT_EQ(check.code, 0);
  EXPECT_EQ(check.out,
            "Zorvan.dll\t完好\nVelFile.dll\t完好\nVelBirth.dll\t完好\ndream.dll\t完好\n"
            "Tgcode.dll\t完好\n");
}

// The score of 王明 with a grade table of NULLs: refused, never a made-up score.
TEST(DatabaseCheck, NoScoreFromANullGradeTable) {
  ProgramDir dir;
  const CliResult healthy = RunChecked({"grids", "王", "明"});
  ASSERT_EQ(healthy.code, 0);
  EXPECT_NE(healthy.out.find("综合评分\t75"), std::string::npos) << healthy.out;

  dir.Damage("VelFile.dll", "UPDATE sancai SET djc = NULL");
  ForgetStartupCheck();
  const CliResult damaged = RunChecked({"grids", "王", "明"});
  EXPECT_EQ(damaged.code, 1);
  EXPECT_EQ(damaged.out, "");
  EXPECT_EQ(damaged.err,
            "参考数据库 VelFile.dll 已损坏（表 sancai 的列 djc 有 125 个空值），请重新安装 "
            "Zorvan。\n");
  // The exact text of a dropped reading table.
  dir.Damage("VelFile.dll", "DROP TABLE sancai2009");
  EXPECT_EQ(GbkToUtf8(CheckDatabase("VelFile.dll").message),
            "参考数据库 VelFile.dll 已损坏（缺少表 sancai2009），请重新安装 Zorvan。");
}

// After a failed start-up check the file is not opened again: every open says why.
TEST(DatabaseCheck, AFailedFileIsNotOpenedAgain) {
  ProgramDir dir;
  dir.Damage("dream.dll", "DELETE FROM Tclass");
  RunStartupCheck();
  ASSERT_TRUE(FailedAtStartup("dream.dll").has_value());
  EXPECT_FALSE(FailedAtStartup("VelFile.dll").has_value());
  try {
    ReferenceStore store(ConnectionStringFor(kDreamDb));
    store.Open("select count(*) from JMTable");
    ADD_FAILURE() << "opened a file that failed the check";
  } catch (const DamagedDatabase& e) {
    EXPECT_EQ(GbkToUtf8(e.what()),
              "参考数据库 dream.dll 已损坏（表 Tclass 是空的），请重新安装 Zorvan。");
  }
  EXPECT_THROW(RequireSoundDatabases({kNumerologyDb, kDreamDb}), DamagedDatabase);
  EXPECT_NO_THROW(RequireSoundDatabases({kNumerologyDb, kPillarDb}));
}

// '%', '_' and '[' typed by a user match themselves in every substring lookup.
TEST(TypedWildcards, MatchThemselves) {
  struct Case {
    const char* typed;
    const char* text;
    bool matches;
  } cases[] = {
      {"%", "百分之百%", true}, {"%", "木", false},     {"_", "a_b", true},
      {"_", "ab", false},       {"[", "[木]", true},    {"[木]", "木", false},
      {"[木]", "x[木]x", true}, {"\\", "a\\b", true},   {"\\", "ab", false},
      {"木%", "木火", false},   {"木", "林木森", true},
  };
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  for (const Case& c : cases) {
    const std::string jet = "select " + QuotedSql(c.text) + " like " +
                            QuotedSql("%" + GbkToUtf8(JetLikeText(Gbk(c.typed))) + "%");
    const std::string sql = TranslateJetSql(jet);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement, 0) == 1, c.matches) << c.typed << " in " << c.text;
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  // A GBK character whose second byte is '[' (0x5B) or '_' (0x5F) stays whole.
  EXPECT_EQ(JetLikeText("\x81\x5B\x81\x5F"), "\x81\x5B\x81\x5F");
  EXPECT_THROW(TranslateJetSql("select 1 where 'a' like '[ab]'"), DataError);
}

// The same through the terminal: strokes and dreams on the generated databases.
TEST(TypedWildcards, OnTheTerminal) {
  ProgramDir dir;
  EXPECT_EQ(RunChecked({"strokes", "%_"}).out, "%\t0\n_\t0\n");
  const CliResult dream = RunChecked({"dream", "--like", "%"});
  EXPECT_EQ(dream.code, 1);
  EXPECT_EQ(dream.out, "");
}

// Texts over their bounds are refused before any work, with a Chinese message.
TEST(InputBounds, LongTextsAreRefused) {
  ProgramDir dir;
  auto repeat = [](const std::string& text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
  };
  struct Case {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"name", "--surname", repeat("王", 5)}, "姓最多只能填四个字!"},
      {{"combos", "--surname", repeat("王", 40000)}, "姓最多只能填四个字!"},
      {{"bazi", "--surname", repeat("王", 5), "--date", "1984-02-04", "--hour", "午 12"},
       "姓最多只能填四个字!"},
      {{"strokes", repeat("王", 101)}, "一次最多只能查一百个字!"},
      {{"wuxing", repeat("王", 101)}, "一次最多只能查一百个字!"},
      {{"dream", "--like", repeat("雨", 21)}, "做梦主题最多只能填二十个字!"},
  };
  for (const Case& c : cases) {
    const CliResult result = RunChecked(c.args);
    EXPECT_NE(result.code, 0) << c.args[0];
    EXPECT_EQ(result.out, "") << c.args[0];
    EXPECT_NE(result.err.find(c.message), std::string::npos) << c.args[0] << ": " << result.err;
  }
  // At the bounds they are taken.
  EXPECT_EQ(RunChecked({"combos", "--surname", repeat("王", 4)}).code, 0);
  EXPECT_EQ(RunChecked({"strokes", repeat("王", 100)}).code, 0);
}

}  // namespace
}  // namespace zorvan
