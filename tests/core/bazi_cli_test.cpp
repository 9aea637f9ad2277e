#include <gtest/gtest.h>

#include <sstream>

#include "TestConfig.h"
#include "commands/Command.h"
#include "core/bazi_fixture.h"
#include "core/golden.h"
#include "data/ReferenceStore.h"
#include "naming_fixture.h"
#include "tables/PersonalityTable.h"
#include "text/Gbk.h"

namespace zorvan {
namespace {

struct Output {
  int code;
  std::string out;
  std::string err;
};

Output RunCommand(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int code = cli::RunCli(args, out, err);
  return {code, out.str(), err.str()};
}

std::string Golden(const char* name) {
  return testing::TestDataFile(std::filesystem::path("bazi") / name / "expected.txt");
}

TEST(BaziCli, PillarsAsNameValueLines) {
  const Output output = RunCommand({"pillars", "1984-02-04", "12", "--sex", "女"});
  EXPECT_EQ(output.code, 0) << output.err;
  EXPECT_EQ(output.out,
            "year\t甲子\nmonth\t丙寅\nday\t戊辰\nhour\t戊午\nconception\t丁巳\nforward\t0\n"
            "luckStartDays\t29\nluckStartAge\t10\n"
            "luckLine\t丙寅   乙丑   甲子   癸亥   壬戌   辛酉   庚申   己未   戊午   丁巳\n"
            "yearHidden\t癸\nmonthHidden\t甲丙戊\nhourHidden\t己丁\n");
  // A day that does not exist is refused before the computation.
  const Output refused = RunCommand({"pillars", "2023-02-29", "0"});
  EXPECT_EQ(refused.code, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_TRUE(refused.err.starts_with("zorvan-cli pillars: YYYY-MM-DD 的值“2023-02-29”不可用"))
      << refused.err;
  // The hour as the window lists it is the same hour.
  EXPECT_EQ(RunCommand({"pillars", "1984-02-04", "午 12", "--sex", "女"}).out,
            RunCommand({"pillars", "1984-02-04", "12", "--sex", "女"}).out);
  EXPECT_EQ(RunCommand({"pillars", "2023-02-28", "24"}).code, 2);
}

TEST(BaziCli, ReportLinesAsTheWindowShowsThem) {
  testing::BaziFixtureDb db;
  db.FillTexts(1.2, 0.9, 0.8, 1.6);
  struct Case {
    std::vector<std::string> args;
    const char* golden;
  };
  const Case cases[] = {
      {{"bazi", "--surname", " 李 ", "--date", "1984-2-4", "--hour", "午 12", "--today",
        "2026-12-12"},
       "gregorian_forward_age10"},
      {{"bazi", "--surname", "欧阳", "--date", "2009-12-28", "--lunar", "--hour", "午 12",
        "--minute", "30", "--sex", "女", "--today", "2026-12-12"},
       "lunar_backward_age3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    const Output output = RunCommand(c.args);
    EXPECT_EQ(output.code, 0) << output.err;
    EXPECT_EQ(output.out, Golden(c.golden));
  }
  const Output missing = RunCommand({"bazi", "--surname", "李", "--date", "1984-2-4"});
  EXPECT_EQ(missing.code, 2);
  EXPECT_EQ(missing.out, "");
  EXPECT_TRUE(missing.err.starts_with("zorvan-cli bazi: --hour 没有给出取值")) << missing.err;
}

TEST(BaziCli, PersonalityArticleAndElements) {
  EXPECT_EQ(RunCommand({"personality", "1", "31"}).out, GbkToUtf8(PersonalityEntry(31)) + "\n");
  EXPECT_EQ(RunCommand({"personality", "13", "1"}).code, 2);

  const Output article = RunCommand({"article", "XM016"});
  EXPECT_EQ(article.code, 0) << article.err;
  EXPECT_EQ(article.out.substr(0, article.out.find('\n')), "五格数理");
  const Output unknown = RunCommand({"article", "XM099"});
  EXPECT_EQ(unknown.code, 2);
  EXPECT_EQ(unknown.out, "");

  testing::NamingFixtureDb words;
  words.Word(1, "王", "王", 4, "土", 900, "姓");
  words.Word(2, "明", "明", 8, "火", 10, "男");
  words.Word(3, "华", "華", 14, "水", 10, "0");
  const std::string previous = ProgramDirectory();
  SetProgramDirectory(words.File().parent_path().string());
  EXPECT_EQ(RunCommand({"wuxing", " 王明华 "}).out, "土火水\n");
  // A character the table lacks is named, and then every character with its element.
  EXPECT_EQ(RunCommand({"wuxing", "王天明"}).out, "王：土，天：未收录，明：火\n");
  EXPECT_EQ(RunCommand({"wuxing", "龘涵"}).out, "龘：未收录，涵：未收录\n");
  EXPECT_EQ(RunCommand({"wuxing", "華"}).out, "水\n");     // found by its traditional form
  EXPECT_EQ(RunCommand({"wuxing", "王'明"}).out, "土\n");  // a quote finds nothing
  EXPECT_EQ(RunCommand({"wuxing", "王明王明王明"}).out, "土火土火土\n");  // five slots at most
  SetProgramDirectory(previous);
}

}  // namespace
}  // namespace zorvan
