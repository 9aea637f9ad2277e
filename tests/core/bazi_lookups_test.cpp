#include <gtest/gtest.h>

#include <functional>

#include "bazi/PillarLookups.h"
#include "core/bazi_fixture.h"
#include "core/numerology_fixture.h"
#include "text/Gbk.h"

namespace zorvan {
namespace {

std::string U(const std::string& gbk) { return GbkToUtf8(gbk); }

TEST(PillarLookupsTest, ElementCountsAndFavourableElements) {
  struct Case {
    const char* name;
    const char* line;
    const char* counts;
    const char* favourable;
  };
  const Case cases[] = {
      {"the rarest elements when none is missing", "金木   火金   木水   火土",
       "金:占2个 25, 木:占2个 25, 水:占1个 12.5, 火:占2个 25, 土:占1个 12.5.", "水土"},
      {"the missing elements", "金水   金土   水金   土水",
       "金:占3个 37.5, 木:占0个 0, 水:占3个 37.5, 火:占0个 0, 土:占2个 25.", "木火"},
      {"all of one element", "土土   土土   土土   土土",
       "金:占0个 0, 木:占0个 0, 水:占0个 0, 火:占0个 0, 土:占8个 100.", "金木水火"},
      // A character missing from hzwh shortens the line; the fixed positions
      // then read whatever lies there.
      {"a shortened line", "金   火金   木水   火土",
       "金:占2个 25, 木:占0个 0, 水:占1个 12.5, 火:占0个 0, 土:占1个 12.5.", "木火"},
      {"an empty line", "", "金:占0个 0, 木:占0个 0, 水:占0个 0, 火:占0个 0, 土:占0个 0.",
       "金木水火土"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(U(ElementCountText(Gbk(c.line))), c.counts);
    EXPECT_EQ(U(FavourableElements()), c.favourable);
  }
}

TEST(PillarLookupsTest, BoneWeightKeys) {
  struct Case {
    double weight;
    const char* key;
  };
  const Case cases[] = {{4.2, "42"}, {4.25, "42"}, {5, "50"},    {2.1, "21"},
                        {7.1, "71"}, {10, "1"},    {10.5, "1."}, {0.1 + 0.2 + 1.4 + 2.5, "42"}};
  for (const Case& c : cases) EXPECT_EQ(BoneWeightKey(c.weight), c.key) << c.weight;
}

TEST(PillarLookupsTest, BoneWeightReading) {
  struct Case {
    const char* name;
    double weights[4];
    const char* parts[3];
  };
  const Case cases[] = {
      {"two and a tenth",
       {0.5, 0.5, 0.5, 0.6},
       {"你的骨重为：2两1钱", "骨重诗评：诗21", "骨重解评：解21"}},
      {"whole 两 have no 钱",
       {1.2, 1.6, 1.6, 0.6},
       {"你的骨重为：5两", "骨重诗评：诗50", "骨重解评：解50"}},
      {"ten 两 or more has no reading", {5, 3, 1, 1}, {"", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::BaziFixtureDb db;
    db.FillTexts(c.weights[0], c.weights[1], c.weights[2], c.weights[3]);
    for (int part = 0; part < 3; ++part) {
      EXPECT_EQ(U(BoneWeightText("1980", "1", "1", "0", part)), c.parts[part]);
    }
    EXPECT_EQ(BoneWeightText("1980", "1", "1", "0", 3), "");
  }
}

TEST(PillarLookupsTest, MissingWeightRowsCountAsZero) {
  testing::BaziFixtureDb db;
  db.Weight("chenggu1", 1980, 1.5);
  db.Weight("chenggu2", 1, 0.6);
  db.Exec("INSERT INTO chenggu VALUES ('21', 'verse', 'reading')");
  // No day or hour rows: 1.5 + 0.6 = 2.1.
  EXPECT_EQ(U(BoneWeightText("1980", "1", "31", "24", 0)), "你的骨重为：2两1钱");
}

// A missing database is told, naming the file, whatever the lookup's policy
// (the bone weight abandons silently, the pillar tables swallow errors).
TEST(PillarLookupsTest, AMissingDatabaseIsTold) {
  testing::NumerologyFixtureDb empty;  // a directory without dream.dll and Tgcode.dll
  auto told = [](const std::function<std::string()>& lookup, const std::string& file) {
    try {
      lookup();
    } catch (const DamagedDatabase& e) {
      return GbkToUtf8(e.what()).starts_with("参考数据库 " + file + " 缺失");
    }
    return false;
  };
  EXPECT_TRUE(told([] { return BoneWeightText("1980", "1", "1", "0", 0); }, "dream.dll"));
  EXPECT_TRUE(told([] { return CharacterElement(Gbk("甲")); }, "Tgcode.dll"));
  EXPECT_TRUE(told([] { return TenGodOf(Gbk("甲乙")); }, "Tgcode.dll"));
  EXPECT_TRUE(told([] { return NaYinOf(Gbk("甲子")); }, "Tgcode.dll"));
  EXPECT_TRUE(told([] { return SeasonalUseGodText(Gbk("木"), Gbk("春")); }, "Tgcode.dll"));
  EXPECT_TRUE(told([] { return ClimateUseGodText(Gbk("甲"), Gbk("寅")); }, "Tgcode.dll"));
}

TEST(PillarLookupsTest, PillarTableLookups) {
  testing::BaziFixtureDb db;
  db.FillTexts(1, 1, 1, 1);
  EXPECT_EQ(U(CharacterElement(Gbk("辰"))), "土");  // in the middle of its row
  EXPECT_EQ(U(CharacterElement(Gbk(" 子 "))), "水");
  EXPECT_EQ(U(CharacterElement(Gbk("天"))), "");
  EXPECT_EQ(U(CharacterElement(Gbk("'"))), "");  // quoted: no broken statement
  EXPECT_EQ(U(TenGodOf(Gbk("甲庚"))), "七杀");
  EXPECT_EQ(U(TenGodOf(Gbk("甲"))), "");  // exact match only
  EXPECT_EQ(U(NaYinOf(Gbk("丁巳"))), "沙中土");
  EXPECT_EQ(U(NaYinOf(Gbk("丁巳 "))), "");
  EXPECT_EQ(U(SeasonalUseGodText(Gbk("木"), Gbk("春"))), "木春之用");  // trimmed
  EXPECT_EQ(U(ClimateUseGodText(Gbk("甲"), Gbk("寅"))), "甲寅调候。");
  EXPECT_EQ(U(ClimateUseGodText(Gbk("甲'"), Gbk("寅"))), "");  // a broken statement is swallowed
}

}  // namespace
}  // namespace zorvan
