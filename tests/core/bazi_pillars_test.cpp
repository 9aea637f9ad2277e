#include <gtest/gtest.h>

#include "bazi/Pillars.h"
#include "text/Gbk.h"

namespace zorvan {
namespace {

std::string U(const std::string& gbk) { return GbkToUtf8(gbk); }

TEST(FourPillarsTest, PillarsOfBirthMoments) {
  struct Case {
    const char* name;
    SolarDate date;
    int hour;
    const char* year;
    const char* month;
    const char* day;
    const char* hourPillar;
    const char* conception;
  };
  const Case cases[] = {
      {"the year changes on February 4", {1984, 2, 4}, 12, "甲子", "丙寅", "戊辰", "戊午", "丁巳"},
      {"the day before keeps the old year",
       {1984, 2, 3},
       0,
       "癸亥",
       "乙丑",
       "丁卯",
       "庚子",
       "丙辰"},
      {"January 1-5 is a 子 month of the year before",
       {2000, 1, 1},
       0,
       "己卯",
       "丙子",
       "戊午",
       "壬子",
       "丁卯"},
      {"23:00 is 子 on the same day", {2023, 3, 22}, 23, "癸卯", "乙卯", "己卯", "甲子", "丙午"},
      {"0:00 is 子 as well", {2023, 3, 22}, 0, "癸卯", "乙卯", "己卯", "甲子", "丙午"},
      {"1:00 opens 丑", {2023, 3, 22}, 1, "癸卯", "乙卯", "己卯", "乙丑", "丙午"},
      {"December 8 opens the 子 month", {2023, 12, 8}, 12, "癸卯", "甲子", "庚子", "壬午", "乙卯"},
      {"January 6 opens 丑", {2024, 1, 6}, 12, "癸卯", "乙丑", "己巳", "庚午", "丙辰"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FourPillars f;
    ASSERT_TRUE(ComputeFourPillars(c.date.year, c.date.month, c.date.day, c.hour, Gbk("男"), f));
    EXPECT_EQ(U(f.yearPillar.Text()), c.year);
    EXPECT_EQ(U(f.monthPillar.Text()), c.month);
    EXPECT_EQ(U(f.dayPillar.Text()), c.day);
    EXPECT_EQ(U(f.hourPillar.Text()), c.hourPillar);
    EXPECT_EQ(U(f.conceptionPillar.Text()), c.conception);
    EXPECT_EQ(U(f.conceptionText), std::string(c.conception) + " ");
    EXPECT_EQ(f.luckPillars[0], f.monthPillar);
  }
}

TEST(FourPillarsTest, RefusedDatesLeaveTheRecordAlone) {
  struct Case {
    SolarDate date;
    bool accepted;
  };
  const Case cases[] = {
      {{2024, 2, 29}, true},  {{2023, 2, 29}, false}, {{1900, 2, 29}, false},
      {{2000, 2, 29}, true},  {{2024, 2, 30}, false}, {{2024, 4, 31}, false},
      {{2024, 6, 31}, false}, {{2024, 9, 31}, false}, {{2024, 11, 31}, false},
      {{2024, 4, 30}, true},  {{2024, 1, 31}, true},  {{2024, 1, 32}, true},  // no limit there
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.date.year) + "-" + std::to_string(c.date.month) + "-" +
                 std::to_string(c.date.day));
    FourPillars f;
    ASSERT_TRUE(ComputeFourPillars(1984, 2, 4, 12, Gbk("男"), f));
    const std::string before = f.dayPillar.Text() + f.luckLine + f.personalityText;
    EXPECT_EQ(ComputeFourPillars(c.date.year, c.date.month, c.date.day, 12, Gbk("男"), f),
              c.accepted);
    if (!c.accepted) {
      EXPECT_EQ(f.dayPillar.Text() + f.luckLine + f.personalityText, before);
    }
  }
}

TEST(FourPillarsTest, LuckDirectionAndStart) {
  struct Case {
    const char* name;
    SolarDate date;
    const char* sex;
    bool forward;
    int days;
    int age;
  };
  const Case cases[] = {
      {"a yang year runs forward for a man: 1984-03-05", {1984, 2, 4}, "男", true, 30, 10},
      {"and backward for a woman: 1984-01-06", {1984, 2, 4}, "女", false, 29, 10},
      {"anything but 男 counts as a woman", {1984, 2, 4}, " 男", false, 29, 10},
      {"a yin year runs backward for a man: 1985-02-04", {1985, 3, 4}, "男", false, 28, 10},
      {"the birth day itself is never counted", {1984, 3, 5}, "男", true, 30, 10},
      {"one day rounds up to one year", {1984, 3, 4}, "男", true, 1, 1},
      {"seven days give three years", {1984, 2, 27}, "男", true, 7, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FourPillars f;
    ASSERT_TRUE(ComputeFourPillars(c.date.year, c.date.month, c.date.day, 12, Gbk(c.sex), f));
    EXPECT_EQ(f.isMale, std::string(c.sex) == "男");
    EXPECT_EQ(f.forward, c.forward);
    EXPECT_EQ(f.luckStartDays, c.days);
    EXPECT_EQ(f.luckStartAge, c.age);
    EXPECT_EQ(f.luckStartText, std::to_string(c.age));
  }
}

TEST(FourPillarsTest, LuckLines) {
  FourPillars f;
  ASSERT_TRUE(ComputeFourPillars(1984, 2, 4, 12, Gbk("男"), f));
  EXPECT_EQ(U(f.luckLine), "丙寅   丁卯   戊辰   己巳   庚午   辛未   壬申   癸酉   甲戌   乙亥");
  EXPECT_EQ(U(f.nayinLine),
            "纳音：炉中火 炉中火 大林木 大林木 路旁土 路旁土 剑锋金 剑锋金 山头火 山头火 ");
  EXPECT_EQ(U(f.tenGodLine),
            "十神：偏印   正印   比肩   劫财   食神   伤官   偏财   正财   七杀   正官   ");
  ASSERT_TRUE(ComputeFourPillars(1984, 2, 4, 12, Gbk("女"), f));
  EXPECT_EQ(U(f.luckLine), "丙寅   乙丑   甲子   癸亥   壬戌   辛酉   庚申   己未   戊午   丁巳");
}

TEST(FourPillarsTest, HiddenStems) {
  struct Case {
    const char* name;
    SolarDate date;
    int hour;
    const char* year;
    const char* month;
    const char* hourHidden;
  };
  const Case cases[] = {
      {"the year by the lunar year of the next jie day: 卯, not 寅",
       {2023, 1, 10},
       0,
       "乙",
       "癸辛己",
       "癸"},
      {"the month by the Gregorian month: 寅 on February 1",
       {2023, 2, 1},
       12,
       "乙",
       "甲丙戊",
       "己丁"},
      {"December is 子; 小寒 1985 still lies in lunar 1984",
       {1984, 12, 20},
       3,
       "癸",
       "癸",
       "甲丙戊"},
      {"one stem for 子 years", {1984, 2, 4}, 23, "癸", "甲丙戊", "癸"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FourPillars f;
    ASSERT_TRUE(ComputeFourPillars(c.date.year, c.date.month, c.date.day, c.hour, Gbk("男"), f));
    EXPECT_EQ(U(f.yearHidden), c.year);
    EXPECT_EQ(U(f.monthHidden), c.month);
    EXPECT_EQ(U(f.hourHidden), c.hourHidden);
  }
  FourPillars f;
  ASSERT_TRUE(ComputeFourPillars(2023, 1, 10, 0, Gbk("男"), f));
  EXPECT_EQ(U(f.yearPillar.Text()), "壬寅");
}

TEST(FourPillarsTest, JieTermsAndSteps) {
  for (const char* name : {"立春", "惊蛰", "清明", "立夏", "芒种", "小暑", "立秋", "白露", "寒露",
                           "立冬", "大雪", "小寒"}) {
    EXPECT_TRUE(IsJieTerm(Gbk(name))) << name;
  }
  for (const char* name : {"雨水", "大寒", "冬至", "", "立春 "}) {
    EXPECT_FALSE(IsJieTerm(Gbk(name))) << name;
  }
  const Pillar jiazi{0, 0};
  EXPECT_EQ(U(jiazi.Stepped(-1).Text()), "癸亥");
  EXPECT_EQ(U(jiazi.Stepped(-11).Text()), "癸丑");
  EXPECT_EQ(U(jiazi.Stepped(61).Text()), "乙丑");
}

TEST(FourPillarsTest, PersonalitySectionUsesTheSharedRecord) {
  std::vector<std::string> lines;
  EXPECT_TRUE(AppendPersonalitySection(1984, 2, 4, 12, Gbk("男"), lines));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(U(lines[0]), kBaziSeparator);
  EXPECT_EQ(U(lines[1]), "性格简评：");
  EXPECT_EQ(lines[2], "    " + SharedFourPillars().personalityText);
  const std::string kept = SharedFourPillars().dayPillar.Text();
  // A refused date still writes the section, from the record as it was.
  EXPECT_FALSE(AppendPersonalitySection(2023, 2, 29, 12, Gbk("男"), lines));
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(SharedFourPillars().dayPillar.Text(), kept);
  EXPECT_EQ(lines[5], lines[2]);
}

}  // namespace
}  // namespace zorvan
