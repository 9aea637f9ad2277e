#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "TestConfig.h"
#include "commands/Command.h"
#include "core/fixture_db.h"
#include "core/golden.h"
#include "data/ReferenceStore.h"
#include "numerology/NumberFortune.h"
#include "reports/DreamBook.h"
#include "text/Gbk.h"
#include "text/Text.h"

namespace zorvan {
namespace {

TEST(DreamText, EncodingRoundTrips) {
  const char* const texts[] = {"梦见下雨，主家中有喜。", "a", "ab", "梦", "",
                               "  blanks  kept inside  "};
  for (const char* text : texts) {
    const std::string gbk = Gbk(text);
    const std::string stored = EncodeDreamText(gbk);
    EXPECT_EQ(stored.size(), 2 * gbk.size());
    const DecodedDreamText decoded = DecodeDreamText(stored);
    EXPECT_EQ(decoded.text, gbk) << text;
    EXPECT_EQ(decoded.badPairs, 0);
  }
  // The stored form depends on the key: another key reads something else.
  EXPECT_NE(DecodeDreamText(EncodeDreamText(Gbk("梦见下雨")), 0x1234).text, Gbk("梦见下雨"));
}

TEST(DreamText, DecodingEdges) {
  const std::string stored = EncodeDreamText("xyz");
  struct Case {
    const char* name;
    std::string stored;
    std::string text;
    int badPairs;
  } const cases[] = {
      {"empty", "", "", 0},
      {"one character", "A", "", 0},
      {"odd length ignores the last character", stored + "F", "xyz", 0},
      {"lower-case hex",
       [&] {
         std::string s = stored;
         for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
         return s;
       }(),
       "xyz", 0},
      {"bad pair gives no byte", "ZZ", "", 1},
      {"two bad pairs", "G1--", "", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DecodedDreamText decoded = DecodeDreamText(c.stored);
    EXPECT_EQ(decoded.text, c.text);
    EXPECT_EQ(decoded.badPairs, c.badPairs);
  }
  // A bad pair drops one byte and the rest is decoded as it stands.
  const DecodedDreamText damaged = DecodeDreamText("ZZ" + stored);
  EXPECT_EQ(damaged.badPairs, 1);
  EXPECT_EQ(damaged.text, "xyz");
}

class DreamBookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db_.Exec("CREATE TABLE Tclass (ZMID INTEGER, ZMCLASS TEXT)");
    db_.Exec("CREATE TABLE JMTable (TITLE TEXT, CONENT TEXT, CLASEID INTEGER)");
    db_.Exec("INSERT INTO Tclass VALUES (2, '动物'), (1, '天象'), (4, ' 其他 '), (3, 'a''b')");
    Add("下雨", "梦见下雨，主家中添喜。", 1);
    Add("大雨", "梦见大雨，诸事顺遂。", 1);
    Add("老虎", "梦见老虎，主得贵人。", 2);
    Add("a'b", "引号之梦。", 3);
    db_.Exec("INSERT INTO JMTable VALUES ('雨伞', '4', 1), ('雨衣', '', 1)");
    SetProgramDirectory(db_.Dir().string() + "/");
    query_.emplace(ConnectionStringFor(kDreamDb));
  }
  // Stored with blanks around it, as a hand-kept table may hold it.
  void Add(const char* title, const char* text, int category) {
    db_.Exec("INSERT INTO JMTable VALUES (" + QuotedSql(title) + ", ' " +
             EncodeDreamText(Gbk(text)) + " ', " + std::to_string(category) + ")");
  }

  testing::FixtureDb db_{"dream", "dream.dll"};
  // Made once the fixture directory is the program directory.
  std::optional<ReferenceStore> query_;
};

TEST_F(DreamBookTest, CategoriesInCodeOrderAndTheirEntries) {
  EXPECT_EQ(testing::Utf8Lines(DreamCategories(*query_)), "天象\n动物\na'b\n其他\n");
  EXPECT_EQ(testing::Utf8Lines(DreamEntries(Gbk(" 动物 "), *query_)), "老虎\n");
  EXPECT_EQ(testing::Utf8Lines(DreamEntries("a'b", *query_)), "a'b\n");
  EXPECT_EQ(testing::Utf8Lines(DreamEntries(Gbk("没有"), *query_)), "");
}

TEST_F(DreamBookTest, ExactShowsOnlyTheText) {
  const DreamLookup result = LookUpDream(Gbk("下雨"), true, *query_);
  ASSERT_EQ(result.outcome, DreamLookup::Outcome::Found);
  EXPECT_EQ(result.message, "");
  EXPECT_EQ(testing::Utf8Lines(result.lines), "梦见下雨，主家中添喜。\n");
  EXPECT_EQ(testing::Utf8Lines(LookUpDream("a'b", true, *query_).lines), "引号之梦。\n");
}

TEST_F(DreamBookTest, SubstringLayoutAndCount) {
  const DreamLookup one = LookUpDream(Gbk("老"), false, *query_);
  EXPECT_EQ(one.message, "");
  EXPECT_EQ(testing::Utf8Lines(one.lines), "老虎\n\n    梦见老虎，主得贵人。\n\n");

  const DreamLookup two = LookUpDream(Gbk("大雨"), false, *query_);
  EXPECT_EQ(two.message, "");
  const DreamLookup rain = LookUpDream(Gbk("雨"), false, *query_);
  EXPECT_EQ(GbkToUtf8(rain.message), "共找到4记录！");
  // Stored texts of length 1 and 0 decode to nothing, also after other rows.
  EXPECT_EQ(testing::Utf8Lines(rain.lines),
            "下雨\n\n    梦见下雨，主家中添喜。\n\n\n大雨\n\n    梦见大雨，诸事顺遂。\n\n\n"
            "雨伞\n\n    \n\n\n雨衣\n\n    \n\n");
}

TEST_F(DreamBookTest, NoMatchAndWildcards) {
  const DreamLookup none = LookUpDream(Gbk("飞机"), false, *query_);
  EXPECT_EQ(none.outcome, DreamLookup::Outcome::NoMatch);
  EXPECT_EQ(GbkToUtf8(none.message),
            "没有找到结果，请输入较准确的内容。\r也可以在解梦大类和解梦细项帮你找到\r相关解析，"
            "或者也可以通过解梦全\r书找你想要的结果。");
  EXPECT_TRUE(none.lines.empty());
  EXPECT_EQ(LookUpDream(Gbk("雨"), true, *query_).outcome, DreamLookup::Outcome::NoMatch);
  // Typed wildcard characters match nothing but themselves.
  for (const char* typed : {"%", "_", "[", "%%", "[%]"}) {
    EXPECT_EQ(LookUpDream(typed, false, *query_).outcome, DreamLookup::Outcome::NoMatch) << typed;
  }
}

TEST_F(DreamBookTest, TypedWildcardsMatchThemselves) {
  db_.Exec(
      "INSERT INTO JMTable VALUES ('百分之百%', '', 4), ('雨_天', '', 4), ('[雨]', '', 4), "
      "('a\\b', '', 4)");
  struct Case {
    const char* typed;
    const char* titles;
  } cases[] = {
      {"%", "百分之百%\n"}, {"_", "雨_天\n"}, {"[雨]", "[雨]\n"},
      {"[", "[雨]\n"},      {"\\", "a\\b\n"}, {"之百%", "百分之百%\n"},
  };
  for (const Case& c : cases) {
    const DreamLookup result = LookUpDream(Gbk(c.typed), false, *query_);
    std::string titles;
    for (size_t i = 1; i < result.lines.size(); i += 5)
      titles += GbkToUtf8(result.lines[i - 1]) + "\n";
    EXPECT_EQ(titles, c.titles) << c.typed;
  }
}

TEST_F(DreamBookTest, AMissingDatabaseIsTold) {
  SetProgramDirectory("/nonexistent/");
  ReferenceStore missing(ConnectionStringFor(kDreamDb));
  EXPECT_THROW(DreamCategories(missing), DamagedDatabase);
  EXPECT_THROW(LookUpDream(Gbk("雨"), true, missing), DamagedDatabase);
  EXPECT_THROW(LookUpDream(Gbk("雨"), false, missing), DamagedDatabase);
  EXPECT_THROW(DreamEntries(Gbk("天象"), missing), DamagedDatabase);
}

TEST_F(DreamBookTest, CommandLine) {
  std::ostringstream out, err;
  EXPECT_EQ(cli::RunCli({"dream", "--categories"}, out, err), 0);
  EXPECT_EQ(out.str(), "天象\n动物\na'b\n其他\n");
  out.str("");
  EXPECT_EQ(cli::RunCli({"dream", "--entries", "天象"}, out, err), 0);
  EXPECT_EQ(out.str(), "下雨\n大雨\n雨伞\n雨衣\n");
  out.str("");
  EXPECT_EQ(cli::RunCli({"dream", "--exact", "老虎"}, out, err), 0);
  EXPECT_EQ(out.str(), "梦见老虎，主得贵人。\n");
  out.str("");
  EXPECT_EQ(cli::RunCli({"dream", "--like", "大雨"}, out, err), 0);
  EXPECT_EQ(out.str(), "大雨\n\n    梦见大雨，诸事顺遂。\n\n");
  EXPECT_EQ(err.str(), "");
  out.str("");
  EXPECT_EQ(cli::RunCli({"dream", "--like", "飞机"}, out, err), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(),
            "没有找到结果，请输入较准确的内容。\n也可以在解梦大类和解梦细项帮你找到\n相关解析，"
            "或者也可以通过解梦全\n书找你想要的结果。\n");
}

// The generated dream book: every row decodes to a well-formed text, and the
// phone readings agree with the number fortunes.
TEST(DreamData, EveryRowDecodesToItsSourceText) {
  SetProgramDirectory(std::string(ZORVAN_BIN_DIR) + "/");
  ReferenceStore rows(ConnectionStringFor(kDreamDb));
  rows.Open("select TITLE, CONENT, CLASEID from JMTable");
  if (rows.IsEmpty()) GTEST_SKIP() << "no dream texts in this build";
  ReferenceStore classes(ConnectionStringFor(kDreamDb));
  classes.Open("select count(*) as n from Tclass");
  EXPECT_GE(classes.FieldInt("n"), 12);
  EXPECT_GE(rows.RecordCount(), 600);

  // The reviewed texts by theme, as data/dream/dreams.tsv holds them (UTF-8).
  std::map<std::string, std::string> sources;
  std::istringstream tsv(testing::TestSourceFile("data/dream/dreams.tsv"));
  for (std::string line; std::getline(tsv, line);) {
    const size_t first = line.find('\t');
    const size_t second = line.find('\t', first + 1);
    if (first == std::string::npos || second == std::string::npos) continue;
    sources[line.substr(first + 1, second - first - 1)] = line.substr(second + 1);
  }
  EXPECT_EQ(sources.size(), static_cast<size_t>(rows.RecordCount()) + 1);  // and the header

  for (rows.First(); !rows.Eof(); rows.Next()) {
    const std::string title = GbkToUtf8(rows.FieldText("TITLE"));
    const DecodedDreamText decoded = DecodeDreamText(Trim(rows.FieldText("CONENT")));
    EXPECT_EQ(decoded.badPairs, 0) << title;
    EXPECT_TRUE(IsWellFormedGbk(decoded.text)) << title;
    EXPECT_EQ(GbkToUtf8(decoded.text), sources[title]) << title;
  }
}

TEST(DreamData, PhoneReadingsFollowTheNumberFortunes) {
  SetProgramDirectory(std::string(ZORVAN_BIN_DIR) + "/");
  ReferenceStore rows(ConnectionStringFor(kDreamDb));
  rows.Open("select num, jx from shouji");
  if (rows.IsEmpty()) GTEST_SKIP() << "no phone readings in this build";
  for (rows.First(); !rows.Eof(); rows.Next()) {
    const int key = StrToInt(rows.FieldText("num"));
    ASSERT_GE(key, 0);
    ASSERT_LE(key, 79);
    // The remainder k reads as the number k, and 0 as the number 80.
    EXPECT_EQ(Trim(rows.FieldText("jx")),
              Trim(NumberTableField(key == 0 ? 80 : key, NumberField::Fortune)))
        << key;
  }
}

}  // namespace
}  // namespace zorvan
