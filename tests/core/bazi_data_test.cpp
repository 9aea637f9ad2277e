// The generated eight-characters tables, bone weights, articles and the
// compiled-in personality texts, checked against the rules they must follow.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "bazi/PillarLookups.h"
#include "core/generated_db.h"
#include "data/Articles.h"
#include "data/ReferenceStore.h"
#include "tables/LunarTables.h"
#include "tables/PersonalityTable.h"
#include "text/Gbk.h"
#include "text/Text.h"

namespace zorvan {
namespace {

std::string U(const std::string& gbk) { return GbkToUtf8(gbk); }

// Characters of a UTF-8 text.
size_t CharacterCount(const std::string& utf8) {
  size_t n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

TEST(BaziDataTest, ElementsOfStemsAndBranches) {
  const char* const kExpected[][2] = {
      {"甲", "木"}, {"乙", "木"}, {"丙", "火"}, {"丁", "火"}, {"戊", "土"}, {"己", "土"},
      {"庚", "金"}, {"辛", "金"}, {"壬", "水"}, {"癸", "水"}, {"子", "水"}, {"丑", "土"},
      {"寅", "木"}, {"卯", "木"}, {"辰", "土"}, {"巳", "火"}, {"午", "火"}, {"未", "土"},
      {"申", "金"}, {"酉", "金"}, {"戌", "土"}, {"亥", "水"}};
  for (const auto& row : kExpected) EXPECT_EQ(U(CharacterElement(Gbk(row[0]))), row[1]) << row[0];
}

TEST(BaziDataTest, TenGodsOfAllHundredPairs) {
  const std::set<std::string> words = {"比肩", "劫财", "食神", "伤官", "偏财",
                                       "正财", "七杀", "正官", "偏印", "正印"};
  EXPECT_EQ(testing::GeneratedRows(kPillarDb, "select jiazi from Shishen").size(), 100u);
  for (const std::string& day : HeavenlyStems) {
    std::set<std::string> seen;
    for (const std::string& other : HeavenlyStems) {
      const std::string word = U(TenGodOf(day + other));
      EXPECT_TRUE(words.count(word)) << U(day + other) << " " << word;
      seen.insert(word);
    }
    EXPECT_EQ(seen, words) << U(day);  // each word once per day stem
  }
  const char* const kKnown[][2] = {
      {"甲甲", "比肩"}, {"甲乙", "劫财"}, {"甲丙", "食神"}, {"甲丁", "伤官"}, {"甲戊", "偏财"},
      {"甲己", "正财"}, {"甲庚", "七杀"}, {"甲辛", "正官"}, {"甲壬", "偏印"}, {"甲癸", "正印"},
      {"乙甲", "劫财"}, {"乙庚", "正官"}, {"乙辛", "七杀"}, {"丙壬", "七杀"}, {"丁壬", "正官"},
      {"戊甲", "七杀"}, {"己甲", "正官"}, {"庚甲", "偏财"}, {"辛壬", "伤官"}, {"壬甲", "食神"},
      {"癸丁", "偏财"}, {"癸庚", "正印"}, {"己丙", "正印"}, {"丁甲", "正印"}};
  for (const auto& row : kKnown) EXPECT_EQ(U(TenGodOf(Gbk(row[0]))), row[1]) << row[0];
}

TEST(BaziDataTest, NaYinOfTheSixtyPillars) {
  EXPECT_EQ(testing::GeneratedRows(kPillarDb, "select jiazi from jiazi").size(), 60u);
  std::set<std::string> distinct;
  for (int c = 0; c < 60; c += 2) {
    const std::string first = HeavenlyStems[c % 10] + EarthlyBranches[c % 12];
    const std::string second = HeavenlyStems[(c + 1) % 10] + EarthlyBranches[(c + 1) % 12];
    const std::string nayin = U(NaYinOf(first));
    EXPECT_EQ(CharacterCount(nayin), 3u) << U(first);
    EXPECT_EQ(U(NaYinOf(second)), nayin) << U(second);  // pillars pair up
    distinct.insert(nayin);
  }
  EXPECT_EQ(distinct.size(), 30u);
  const char* const kKnown[][2] = {{"甲子", "海中金"}, {"丙寅", "炉中火"}, {"戊辰", "大林木"},
                                   {"庚午", "路旁土"}, {"丙子", "涧下水"}, {"甲午", "沙中金"},
                                   {"丁巳", "沙中土"}, {"戊午", "天上火"}, {"癸亥", "大海水"}};
  for (const auto& row : kKnown) EXPECT_EQ(U(NaYinOf(Gbk(row[0]))), row[1]) << row[0];
}

TEST(BaziDataTest, UseGodTextsForEveryElementSeasonStemAndBranch) {
  EXPECT_EQ(testing::GeneratedRows(kPillarDb, "select wh from sjrs").size(), 20u);
  EXPECT_EQ(testing::GeneratedRows(kPillarDb, "select tg from qtbj").size(), 120u);
  for (const char* element : {"金", "木", "水", "火", "土"}) {
    for (const char* season : {"春", "夏", "秋", "冬"}) {
      EXPECT_FALSE(SeasonalUseGodText(Gbk(element), Gbk(season)).empty()) << element << season;
    }
  }
  for (const std::string& stem : HeavenlyStems) {
    for (const std::string& branch : EarthlyBranches) {
      EXPECT_FALSE(ClimateUseGodText(stem, branch).empty()) << U(stem + branch);
    }
  }
}

// Every weight sum the program can form, added in its order, has a reading.
TEST(BaziDataTest, EveryBoneWeightKeyHasAReading) {
  const auto weights = [](const char* table, const char* key, size_t count) {
    const auto rows =
        testing::GeneratedRows(kDreamDb, std::string("select ") + key + ", weight from " + table);
    EXPECT_EQ(rows.size(), count) << table;
    std::set<double> values;
    for (const auto& row : rows) values.insert(std::stod(row[1]));
    return values;
  };
  const std::set<double> years = weights("chenggu1", "year", 201);
  const std::set<double> months = weights("chenggu2", "month2", 12);
  const std::set<double> days = weights("chenggu3", "day2", 30);
  const std::set<double> hours = weights("chenggu4", "time", 24);
  std::map<std::string, std::vector<std::string>> readings;
  for (const auto& row :
       testing::GeneratedRows(kDreamDb, "select weight, content, content2 from chenggu")) {
    readings[row[0]] = row;
  }
  std::set<std::string> used;
  for (double y : years) {
    for (double m : months) {
      for (double d : days) {
        for (double h : hours) {
          double sum = y;
          sum += m;
          sum += d;
          sum += h;
          used.insert(BoneWeightKey(sum));
        }
      }
    }
  }
  for (const std::string& key : used) EXPECT_TRUE(readings.count(key)) << key;
  EXPECT_EQ(*used.begin(), "21");
  EXPECT_EQ(*used.rbegin(), "71");

  // 51 verses of four seven-character lines, each with a plain reading.
  EXPECT_EQ(readings.size(), 51u);
  std::set<std::string> verses;
  for (int key = 21; key <= 71; ++key) {
    const auto found = readings.find(std::to_string(key));
    ASSERT_NE(found, readings.end()) << key;
    const std::string& verse = found->second[1];
    std::vector<size_t> lines;
    size_t start = 0;
    for (size_t at = 0; at < verse.size();) {
      const std::string_view rest = std::string_view(verse).substr(at);
      if (rest.starts_with("，") || rest.starts_with("。")) {
        lines.push_back(CharacterCount(verse.substr(start, at - start)));
        at += 3;
        start = at;
      } else {
        ++at;
      }
    }
    EXPECT_EQ(lines, std::vector<size_t>(4, 7)) << key << " " << verse;
    EXPECT_GE(CharacterCount(found->second[2]), 20u) << key;
    verses.insert(verse);
  }
  EXPECT_EQ(verses.size(), 51u);
}

TEST(BaziDataTest, PersonalityTexts) {
  std::set<int> filled;
  for (int key = 1; key <= 31; ++key) filled.insert(key);
  const int kMonthDays[] = {30, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};  // January: to 130
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= kMonthDays[month - 1]; ++day) filled.insert(month * 100 + day);
  }
  ASSERT_EQ(filled.size(), 396u);
  std::set<std::string> distinct;
  for (int key = 0; key < kPersonalityTableSize; ++key) {
    const std::string text = U(PersonalityEntry(key));
    SCOPED_TRACE(key);
    if (!filled.count(key)) {
      EXPECT_EQ(text, "");
      continue;
    }
    EXPECT_GE(CharacterCount(text), 32u);
    EXPECT_LE(CharacterCount(text), 122u);
    EXPECT_TRUE(IsWellFormedGbk(PersonalityEntry(key)));
    if (key <= 31) {  // ASCII punctuation by day of month, full-width by date
      EXPECT_EQ(text.find("，"), std::string::npos);
      EXPECT_EQ(text.find("。"), std::string::npos);
    } else {
      EXPECT_EQ(text.find(','), std::string::npos);
      EXPECT_EQ(text.find('.'), std::string::npos);
    }
    distinct.insert(text);
  }
  EXPECT_EQ(distinct.size(), 396u);
  EXPECT_EQ(U(PersonalityEntry(1)),
            "是一个有野心并具有大丈夫性格的人,不喜欢受人指使,非常顽固,坚定依照自己的意愿行事. "
            "具有领导能力,容易获得成功,很容易得到别人的信任.");
  EXPECT_EQ(U(PersonalityEntry(101)),
            "脑筋清楚、果断、亲爱、具迷人的人格，有时有点暴躁和顽固，体质纤弱，不可身心过劳，经验会"
            "带来新的启迪，一生颇多波折，容易受骗， 应该努力学习人生较深的一面。");
  EXPECT_EQ(U(PersonalityEntry(1231)),
            "具进步、果断和慷慨大方的天性。成功靠自己努力。巧于细节，做这方 "
            "面的事业或职业会非常成功。必须要有爱和了解的滋润，否则会形成自私和现实的个性。");
  EXPECT_EQ(PersonalityText(1, 1), PersonalityEntry(1) + PersonalityEntry(101));
  EXPECT_EQ(PersonalityText(2, 29), PersonalityEntry(29) + PersonalityEntry(229));
  EXPECT_EQ(PersonalityText(1, 31), PersonalityEntry(31));
}

TEST(BaziDataTest, Articles) {
  const char* const kCodes[] = {"a1",    "XM001", "XM002", "XM003", "XM004", "XM005",
                                "XM006", "XM007", "XM008", "XM009", "XM010", "XM011",
                                "XM012", "XM013", "XM014", "XM015", "XM016", "XM017"};
  EXPECT_EQ(testing::GeneratedRows(kBirthDb, "select Cid from Noter").size(), 18u);
  std::set<std::string> titles;
  for (const char* code : kCodes) {
    SCOPED_TRACE(code);
    const Article article = LoadArticle(code);
    EXPECT_NE(U(article.caption), "算命");
    EXPECT_GE(CharacterCount(U(article.text)), 800u);
    EXPECT_TRUE(IsWellFormedGbk(article.text));
    titles.insert(article.caption);
  }
  EXPECT_EQ(titles.size(), std::size(kCodes));
  const Article missing = LoadArticle("XM099");
  EXPECT_EQ(U(missing.caption), "算命");
  EXPECT_EQ(missing.text, "");
}

}  // namespace
}  // namespace zorvan
