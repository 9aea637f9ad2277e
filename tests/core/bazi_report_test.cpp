#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "TestConfig.h"
#include "bazi/BaziReport.h"
#include "core/bazi_fixture.h"
#include "core/golden.h"
#include "data/ReferenceStore.h"
#include "text/Gbk.h"

namespace zorvan {
namespace {

using Outcome = BaziReportResult::Outcome;

constexpr SolarDate kToday{2026, 12, 12};

BaziInputs Inputs(const char* surname, const char* year, const char* month, const char* day,
                  const char* hour, const char* minute, const char* sex, int dateKind) {
  return {Gbk(surname), Gbk(year),   Gbk(month), Gbk(day),
          Gbk(hour),    Gbk(minute), Gbk(sex),   dateKind};
}

std::vector<std::string> Utf8(const std::vector<std::string>& gbkLines) {
  std::vector<std::string> lines;
  for (const std::string& line : gbkLines) lines.push_back(GbkToUtf8(line));
  return lines;
}

class BaziReportTest : public ::testing::Test {
 protected:
  void SetUp() override { db.FillTexts(1.2, 0.9, 0.8, 1.6); }  // 4.5 两
  testing::BaziFixtureDb db;
};

TEST_F(BaziReportTest, GoldenReports) {
  struct Case {
    const char* name;
    BaziInputs inputs;
  };
  const Case cases[] = {
      // Forward from 1984-02-04 to 惊蛰: luck from 10; the year's 子 hides one stem.
      {"gregorian_forward_age10", Inputs(" 李 ", "1984", "2", "4", "午 12", "0", "男", 0)},
      // Lunar 2009-12-28 is 2010-02-11; backward seven days to 立春: luck from 3.
      {"lunar_backward_age3", Inputs("欧阳", "2009", "12", "28", "午 12", "30", "女", 1)},
      // Backward one day to 惊蛰: luck from 1; month 卯 and hour 子 hide one stem.
      {"gregorian_backward_age1", Inputs("王", "1984", "03", "06", "子 23", "05", "女", 0)},
      // New Year's Day lies in the 子 month of the lunar year before: a winter birth.
      {"gregorian_winter_zi_month", Inputs("张", "2010", "1", "1", "卯 6", "0", "男", 0)},
  };
  const std::filesystem::path goldenDir = std::filesystem::path(ZORVAN_TEST_DATA_DIR) / "bazi";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BaziReportResult result = BuildBaziReport(c.inputs, kToday);
    EXPECT_EQ(result.outcome, Outcome::Report);
    EXPECT_TRUE(result.replacesPane);
    EXPECT_TRUE(result.dateMessages.empty());
    const std::vector<std::string> lines = Utf8(result.lines);
    const std::filesystem::path golden = goldenDir / c.name / "expected.txt";
    testing::ExpectGolden(lines, golden);
  }
}

TEST_F(BaziReportTest, FirstLinesOfABirth) {
  struct Case {
    const char* name;
    BaziInputs inputs;
    const char* age;
    const char* date;
  };
  const Case cases[] = {
      {"lunar 2010-1-1 is 2010-02-14", Inputs("李", "2010", "1", "1", "午 12", "0", "男", 1),
       "年龄：16岁", "您出生公历：2010年02月14日12点0分"},
      {"the minute untrimmed, the hour from the item's fourth byte",
       Inputs("李", "2010", "2", "3", "子 0", " 7", "男", 0), "年龄：16岁",
       "您出生公历：2010年02月03日0点 7分"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BaziReportResult result = BuildBaziReport(c.inputs, kToday);
    ASSERT_EQ(result.outcome, Outcome::Report);
    ASSERT_GT(result.lines.size(), 3u);
    EXPECT_EQ(GbkToUtf8(result.lines[1]), c.age);
    EXPECT_EQ(GbkToUtf8(result.lines[2]), c.date);
  }
}

// The season of the use-god line is the season of the month pillar, so it agrees
// with the month named on the climate line below it: a birth early in January
// lies in the 子 month, deep winter, and early April still in the 卯 month.
TEST_F(BaziReportTest, TheSeasonFollowsTheMonthPillar) {
  struct Case {
    const char* month;  // of 2010
    const char* day;
    const char* season;   // the seasonal use-god line
    const char* climate;  // the start of the climate line
  };
  const Case cases[] = {
      {"1", "1", "四季用神：日主天干金生于冬季，金冬之用。", "穷通宝鉴调候用神：辛金生于子月，"},
      {"2", "3", "四季用神：日主天干木生于冬季，木冬之用。", "穷通宝鉴调候用神：甲木生于丑月，"},
      {"2", "10", "四季用神：日主天干金生于春季，金春之用。", "穷通宝鉴调候用神：辛金生于寅月，"},
      {"4", "3", "四季用神：日主天干水生于春季，水春之用。", "穷通宝鉴调候用神：癸水生于卯月，"},
      {"5", "20", "四季用神：日主天干金生于夏季，金夏之用。", "穷通宝鉴调候用神：庚金生于巳月，"},
      {"7", "5", "四季用神：日主天干火生于夏季，火夏之用。", "穷通宝鉴调候用神：丙火生于午月，"},
      {"8", "20", "四季用神：日主天干水生于秋季，水秋之用。", "穷通宝鉴调候用神：壬水生于申月，"},
      {"10", "5", "四季用神：日主天干土生于秋季，土秋之用。", "穷通宝鉴调候用神：戊土生于酉月，"},
      {"11", "20", "四季用神：日主天干木生于冬季，木冬之用。", "穷通宝鉴调候用神：甲木生于亥月，"},
      {"12", "20", "四季用神：日主天干木生于冬季，木冬之用。", "穷通宝鉴调候用神：甲木生于子月，"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.month) + "-" + c.day);
    const BaziReportResult result =
        BuildBaziReport(Inputs("李", "2010", c.month, c.day, "午 12", "0", "男", 0), kToday);
    ASSERT_EQ(result.outcome, Outcome::Report);
    const std::vector<std::string> lines = Utf8(result.lines);
    const auto season = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.starts_with("四季用神：");
    });
    ASSERT_NE(season, lines.end());
    ASSERT_NE(season + 1, lines.end());
    EXPECT_EQ(*season, c.season);
    EXPECT_TRUE(season[1].starts_with(c.climate)) << season[1];
  }
}

// Missing fields are told in the order of the window; a lunar date that does
// not exist or a date beyond the lunar tables is a message too, a text that is
// no date a conversion error. None of them touches the pane.
TEST_F(BaziReportTest, RefusedInputsLeaveThePaneAlone) {
  struct Case {
    BaziInputs inputs;
    Outcome outcome;
    const char* message;
  };
  const Case cases[] = {
      {Inputs(" ", "", "", "", "", "0", "男", 0), Outcome::Message, "姓不能为空!"},
      {Inputs("李", "\t", "", "", "", "0", "男", 0), Outcome::Message, "请选择出生年!"},
      {Inputs("李", "1984", "", "", "", "0", "男", 0), Outcome::Message, "请选择出生月!"},
      {Inputs("李", "1984", "2", " ", "", "0", "男", 0), Outcome::Message, "请选择出生日!"},
      {Inputs("李", "1984", "2", "4", "", "0", "男", 0), Outcome::Message, "请选择出生小时!"},
      // A lunar date that does not exist (month 2 of 1980 has 29 days).
      {Inputs("李", "1980", "2", "30", "子 0", "0", "男", 1), Outcome::Message,
       "农历日期无效：请选择1901至2099年间确实存在的农历日期!"},
      {Inputs("李", "2100", "1", "1", "子 0", "0", "男", 1), Outcome::Message,
       "农历日期无效：请选择1901至2099年间确实存在的农历日期!"},
      {Inputs("李", "1900", "1", "1", "子 0", "0", "男", 0), Outcome::Message,
       "出生日期超出了农历换算的范围(1900年1月31日至2100年12月31日)，请重新选择!"},
      {Inputs("李", "2023", "2", "29", "子 0", "0", "男", 0), Outcome::Error,
       "出生日期 2023-2-29 不存在，请重新选择。"},
      {Inputs("李", "2024", "4", "31", "子 0", "0", "男", 0), Outcome::Error,
       "出生日期 2024-4-31 不存在，请重新选择。"},
      {Inputs("李", "198O", "1", "1", "子 0", "0", "男", 0), Outcome::Error,
       "出生日期 198O-1-1 不是有效的日期，请重新选择。"},
      {Inputs("李", "1980", "一", "1", "子 0", "0", "男", 1), Outcome::Error,
       "出生月 一 不是有效的数字，请重新输入。"},
      {Inputs("李", "1980", "1", "1", "子", "0", "男", 0), Outcome::Error,
       "出生时辰 子 无法识别，请从列表中选择，如“午 12”。"},
      // The hour's bytes 4-5 would cut 时 in half; the message names the whole item.
      {Inputs("李", "1980", "1", "1", "午时12", "0", "男", 0), Outcome::Error,
       "出生时辰 午时12 无法识别，请从列表中选择，如“午 12”。"},
      {Inputs("李", "1980", "1", "1", "子 24", "0", "男", 0), Outcome::Error,
       "出生时辰 子 24 无法识别，请从列表中选择，如“午 12”。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const BaziReportResult result = BuildBaziReport(c.inputs, kToday);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(GbkToUtf8(result.message), c.message);
    EXPECT_FALSE(result.replacesPane);
    EXPECT_TRUE(result.lines.empty());
  }
}

// A table missing from the dream database is a damaged database: told, and
// nothing of the reading is shown.
TEST_F(BaziReportTest, ADamagedDatabaseShowsNoHalfReport) {
  db.Exec("DROP TABLE chenggu3");
  const BaziReportResult result =
      BuildBaziReport(Inputs("李", "1984", "2", "4", "午 12", "0", "男", 0), kToday);
  EXPECT_EQ(result.outcome, Outcome::Error);
  EXPECT_TRUE(result.lines.empty());
  EXPECT_TRUE(GbkToUtf8(result.message).starts_with("参考数据库 dream.dll 已损坏（"))
      << GbkToUtf8(result.message);
}

}  // namespace
}  // namespace zorvan
