#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "commands/Command.h"
#include "core/fixture_db.h"
#include "core/golden.h"
#include "data/ReferenceStore.h"
#include "reports/AlmanacDay.h"
#include "reports/InfoPages.h"
#include "text/DateText.h"
#include "text/Gbk.h"

namespace zorvan {
namespace {

class AlmanacTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db_.Exec(
        "CREATE TABLE huangdao (gn DATE, nn TEXT, suici TEXT, tszf TEXT, wuhang TEXT, cong TEXT, "
        "pzbj TEXT, jsyq TEXT, yi TEXT, xsyq TEXT, ji TEXT)");
    db_.Exec(
        "INSERT INTO huangdao VALUES "
        "('2010-03-07', ' 开日 黄道 ', '庚寅年 己卯月 丙辰日', '占门床外正东', '城头土', "
        "'冲鸡(癸酉)煞西', '己不破券 卯不穿井', '天恩 母仓 时阳', '祭祀 嫁娶 移徙 入宅', "
        "'五虚 土符', ' 动土 破土 '),"
        "('2010-03-08', '闭日 黑道', '庚寅年 己卯月 丁巳日', '碓磨栖外东南', '白蜡金', "
        "'冲狗(甲戌)煞南', '庚不经络 辰不哭泣', '天恩', '', '血支', '嫁娶 移徙'),"
        "('2010-03-09', '建日', '庚寅年 己卯月 戊午日', '厨灶床外东南', '白蜡金', "
        "'冲猪(乙亥)煞东', '辛不合酱 巳不远行', '天恩', '嫁娶 纳采', '月建', '移徙'),"
        "('2010-03-20', '农历二月初五 满日 司命黄道吉日', '庚寅年 己卯月 己巳日', '占门床外正南', "
        "'大林木', '冲猪(癸亥)煞东', '己不破券 巳不远行', '天恩', '祭祀 纳采 馀事勿取', '', '')");
    SetProgramDirectory(db_.Dir().string() + "/");
    query_.emplace(ConnectionStringFor(kBirthDb));
  }

  AlmanacLookup Look(const char* y, const char* m, const char* d) {
    return LookUpAlmanacDay(y, m, d, *query_);
  }

  testing::FixtureDb db_{"almanac", "VelBirth.dll"};
  // Made once the fixture directory is the program directory.
  std::optional<ReferenceStore> query_;
};

TEST_F(AlmanacTest, FieldChecksInOrder) {
  struct Case {
    const char* name;
    const char *year, *month, *day;
    const char* message;
  } const cases[] = {
      {"all empty", "", " ", "", "请选择年!"},
      {"month empty", "2010", "", "", "请选择月!"},
      {"day empty", "2010", "03", " ", "请选择日!"},
      {"no such day", "2009", "02", "29", "请选择有效的日期!"},
      {"letters", "2010", "ab", "07", "请选择有效的日期!"},
      {"month 13", "2010", "13", "01", "请选择有效的日期!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AlmanacLookup result = Look(c.year, c.month, c.day);
    EXPECT_EQ(result.outcome, AlmanacLookup::Outcome::Message);
    EXPECT_EQ(GbkToUtf8(result.message), c.message);
  }
}

TEST_F(AlmanacTest, DayWithRowGivesOverviewAndSeventeenLines) {
  const AlmanacLookup result = Look(" 2010 ", "03", "07");
  ASSERT_EQ(result.outcome, AlmanacLookup::Outcome::Found);
  EXPECT_EQ(GbkToUtf8(result.overview), "2010-03-07  开日 黄道");
  EXPECT_EQ(testing::Utf8Lines(result.lines),
            testing::TestDataFile("divination/almanac-2010-03-07.txt"));
}

TEST_F(AlmanacTest, DateTypedWithoutZerosAndEmptyColumn) {
  const AlmanacLookup result = Look("2010", "3", "8");
  ASSERT_EQ(result.outcome, AlmanacLookup::Outcome::Found);
  EXPECT_EQ(GbkToUtf8(result.overview), "2010-3-8  闭日 黑道");  // the date as typed
  ASSERT_EQ(result.lines.size(), 17u);
  EXPECT_EQ(GbkToUtf8(result.lines[12]), "宜:");
}

TEST_F(AlmanacTest, DayWithoutRowIsNoRowWithoutMessage) {
  const AlmanacLookup result = Look("2010", "03", "15");  // between two days the almanac holds
  EXPECT_EQ(result.outcome, AlmanacLookup::Outcome::NoRow);
  EXPECT_TRUE(result.message.empty());
  EXPECT_TRUE(result.lines.empty());
}

TEST_F(AlmanacTest, DayOutsideTheAlmanacGetsAMessageNamingItsDays) {
  for (const char* year : {"1890", "2010", "2300"}) {
    SCOPED_TRACE(year);
    const AlmanacLookup result = Look(year, "03", std::string_view(year) == "2010" ? "06" : "01");
    EXPECT_EQ(result.outcome, AlmanacLookup::Outcome::Message);
    EXPECT_EQ(GbkToUtf8(result.message),
              "本黄历收录2010-03-07至2010-03-20的日子，请在此范围内选择!");
  }
  const AlmanacSpan span = AlmanacDays(*query_);
  EXPECT_EQ(span.first, (SolarDate{2010, 3, 7}));
  EXPECT_EQ(span.last, (SolarDate{2010, 3, 20}));
}

TEST_F(AlmanacTest, ActivitiesComeFromTheYiListsMostFrequentFirst) {
  std::vector<std::string> words;
  for (const std::string& word : AlmanacActivities(*query_)) words.push_back(GbkToUtf8(word));
  // 祭祀, 嫁娶 and 纳采 on two days each, the others on one, equals in pinyin
  // order; 馀事勿取 is no activity.
  EXPECT_EQ(words, (std::vector<std::string>{"祭祀", "嫁娶", "纳采", "入宅", "移徙"}));
}

TEST_F(AlmanacTest, FoundDaysCarryTheirLunarDateOfficerAndSpirit) {
  const std::vector<AlmanacMatch> days =
      FindAlmanacDays(Gbk("纳采"), {2010, 3, 1}, {2010, 3, 31}, *query_);
  ASSERT_EQ(days.size(), 2u);
  EXPECT_EQ(GbkToUtf8(days[1].lunarDate), "农历二月初五");
  EXPECT_EQ(GbkToUtf8(days[1].officer), "满日");
  EXPECT_EQ(GbkToUtf8(days[1].spirit), "司命黄道吉日");
  EXPECT_EQ(GbkToUtf8(days[0].lunarDate), "建日");  // an overview of one word only
  EXPECT_EQ(days[0].officer, "");
}

TEST_F(AlmanacTest, FindListsDaysWhoseYiHoldsTheActivityAndJiDoesNot) {
  auto find = [this](const char* activity) {
    std::string text;
    for (const AlmanacMatch& m :
         FindAlmanacDays(Gbk(activity), {2010, 3, 1}, {2010, 3, 31}, *query_)) {
      text += GbkToUtf8(FormatShortDate(m.date) + " " + m.pillar + " " + m.overview) + "\n";
    }
    return text;
  };
  EXPECT_EQ(find("嫁娶"), "2010-03-07 丙辰 开日 黄道\n2010-03-09 戊午 建日\n");
  EXPECT_EQ(find("移徙"), "2010-03-07 丙辰 开日 黄道\n");  // 03-09 lists it under 忌
  EXPECT_EQ(find("嫁"), "");                               // whole words only
  EXPECT_EQ(FindAlmanacDays(Gbk("嫁娶"), {2010, 3, 8}, {2010, 3, 8}, *query_).size(), 0u);
}

TEST_F(AlmanacTest, CommandLine) {
  std::ostringstream out, err;
  EXPECT_EQ(cli::RunCli({"almanac", "2010-03-07"}, out, err), 0);
  EXPECT_EQ(out.str(),
            "2010-03-07  开日 黄道\n" + testing::TestDataFile("divination/almanac-2010-03-07.txt"));
  out.str("");
  // A day the table lacks says so instead of printing nothing.
  EXPECT_EQ(cli::RunCli({"almanac", "2010-03-15"}, out, err), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "黄历里没有 2010-03-15 这一天的记录\n");
  err.str("");
  // A day outside the table's span gets the message that names the span.
  EXPECT_EQ(cli::RunCli({"almanac", "1990-01-01"}, out, err), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "本黄历收录2010-03-07至2010-03-20的日子，请在此范围内选择!\n");
  err.str("");
  // Days that do not exist or lie outside every almanac are refused before the lookup.
  EXPECT_EQ(cli::RunCli({"almanac", "1890-01-01"}, out, err), 2);
  EXPECT_EQ(cli::RunCli({"almanac", "2009-02-29"}, out, err), 2);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("YYYY-MM-DD 的值“2009-02-29”不可用"), std::string::npos) << err.str();
  out.str("");
  EXPECT_EQ(cli::RunCli({"almanac", "--find", "嫁娶", "--from", "2010-03-01", "--to", "2010-03-31"},
                        out, err),
            0);
  EXPECT_EQ(out.str(), "2010-03-07  丙辰  开日 黄道\n2010-03-09  戊午  建日\n");
}

TEST(DayPillar, KnownDays) {
  EXPECT_EQ(GbkToUtf8(DayPillarText({1949, 10, 1})), "甲子");
  EXPECT_EQ(GbkToUtf8(DayPillarText({2000, 1, 1})), "戊午");
  EXPECT_EQ(GbkToUtf8(DayPillarText({1900, 1, 1})), "甲戌");
  EXPECT_EQ(GbkToUtf8(DayPillarText({2010, 3, 7})), "丙辰");
}

TEST(AlmanacGlossary, ThirtyFourLinesAsPrinted) {
  const std::vector<std::string> lines = AlmanacGlossaryLines();
  ASSERT_EQ(lines.size(), 34u);
  EXPECT_EQ(GbkToUtf8(lines[0]), "嫁娶 ：男娶女嫁，举行结婚大典的吉日 ");
  EXPECT_EQ(GbkToUtf8(lines[12]), "今社会上多已滥用属阴宅择日时属阴宅须辨别之。 ");
  EXPECT_EQ(GbkToUtf8(lines[18]), "事(2)新设店铺商行或新厂开幕等事 ");
  EXPECT_EQ(GbkToUtf8(lines[33]), "挂匾 ：指悬挂招牌或各种匾额");
}

}  // namespace
}  // namespace zorvan
