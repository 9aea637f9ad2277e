// Checks the generated character tables: bihua in VelFile.dll and word in
// Zorvan.dll, read through the same data layer and SQL texts the program uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TestConfig.h"
#include "core/generated_db.h"
#include "data/ReferenceStore.h"
#include "text/Gbk.h"
#include "text/Text.h"

namespace zorvan {
namespace {

std::vector<std::string> Characters(const std::string& utf8) {
  std::vector<std::string> out;
  for (size_t i = 0; i < utf8.size();) {
    auto lead = static_cast<unsigned char>(utf8[i]);
    size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    out.push_back(utf8.substr(i, n));
    i += n;
  }
  return out;
}

// The stroke lookup as the name analysis runs it: the first row containing the
// character decides, 0 when none does.
int BihuaStrokes(const std::string& utf8) {
  ReferenceStore store(testing::GeneratedDb(kNumerologyDb));
  store.Open(Utf8ToGbk("Select num from bihua where hanzi like ") +
             QuotedSql(Concat("%", Utf8ToGbk(utf8), "%")));
  return store.IsEmpty() ? 0 : StrToInt(store.FieldText(0));
}

// Every character of the stroke table with its count; fails on a character
// listed twice.
const std::map<std::string, int>& BihuaTable() {
  static const std::map<std::string, int> table = [] {
    std::map<std::string, int> characters;
    for (const auto& row : testing::GeneratedRows(kNumerologyDb, "select hanzi, num from bihua")) {
      for (const auto& c : Characters(row[0])) {
        EXPECT_TRUE(characters.emplace(c, std::stoi(row[1])).second) << c << " stands twice";
      }
    }
    return characters;
  }();
  return table;
}

// Levels 1 and 2 of the 2013 standard list (the first `last` characters), read
// from Unihan.
std::vector<std::string> StandardLevels12(int last = 6500) {
  std::vector<std::string> out;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(
      popen("bzcat /usr/share/unicode/Unihan_OtherMappings.txt.bz2 2>/dev/null", "r"), &pclose);
  if (!pipe) return out;
  char line[512];
  while (std::fgets(line, sizeof line, pipe.get()) != nullptr) {
    std::string text(line);
    size_t tab = text.find("\tkTGH\t");
    if (tab == std::string::npos || text.compare(0, 2, "U+") != 0) continue;
    size_t at = text.find("2013:", tab);
    if (at == std::string::npos || std::stoi(text.substr(at + 5)) > last) continue;
    auto cp = static_cast<char32_t>(std::stoul(text.substr(2, tab - 2), nullptr, 16));
    std::string utf8;
    if (cp < 0x10000) {
      utf8 += static_cast<char>(0xE0 | (cp >> 12));
      utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      utf8 += static_cast<char>(0xF0 | (cp >> 18));
      utf8 += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (cp & 0x3F));
    }
    out.push_back(utf8);
  }
  return out;
}

bool InGbk(const std::string& utf8) {
  std::string gbk = Utf8ToGbk(utf8);
  return gbk.size() == 2 && GbkToUtf8(gbk) == utf8;
}

TEST(Bihua, HoldsEveryStandardCharacterThatGbkHoldsExactlyOnce) {
  std::vector<std::string> standard = StandardLevels12();
  if (standard.empty()) GTEST_SKIP() << "Unihan is not installed";
  ASSERT_EQ(standard.size(), 6500u);
  const auto& table = BihuaTable();
  int missingFromGbk = 0;
  for (const auto& c : standard) {
    if (!InGbk(c)) {
      ++missingFromGbk;
      continue;
    }
    auto found = table.find(c);
    ASSERT_NE(found, table.end()) << c;
    EXPECT_GT(found->second, 0) << c;
  }
  EXPECT_EQ(missingFromGbk, 11);
}

TEST(Bihua, KnownNameCountsThroughTheLookup) {
  // Kangxi counts of the traditional form, radicals in full, numerals by value;
  // the simplified form carries the count of its traditional form, a surname
  // form its own (范 11, 干 3), and another traditional candidate its own (範
  // 15); 求 counts 7 and 艳 is 艷, as the naming tables have them.
  const struct {
    const char* characters;
    int strokes;
  } kCases[] = {
      {"一", 1},
      {"二", 2},
      {"三子于干", 3},
      {"四王", 4},
      {"五", 5},
      {"六宇后朴", 6},
      {"七李吴吳江余求", 7},
      {"八周林明雨欣朋於", 8},
      {"九河思怡建後", 9},
      {"十徐孙孫轩軒玲党", 10},
      {"张張晨浩梓胡祥范", 11},
      {"黄黃涵杰", 12},
      {"杨楊诗詩裕郁", 13},
      {"赵趙华華", 14},
      {"刘劉欧歐郭万叶範", 15},
      {"陈陳道", 16},
      {"阳陽", 17},
      {"魏萧蕭", 18},
      {"岩巖", 23},
      {"艳艷", 24},
  };
  for (const auto& row : kCases) {
    for (const auto& c : Characters(row.characters)) {
      EXPECT_EQ(BihuaStrokes(c), row.strokes) << c;
    }
  }
}

// The knowledge articles quote counts as "兴（興，16画）": the character, in the
// brackets its traditional form and the count. Each quoted count is the one the
// name analysis reckons with, for the character and for its traditional form.
TEST(Bihua, ArticlesQuoteTheCountsOfTheTable) {
  const auto& table = BihuaTable();
  const std::string open = "（", close = "画）";
  int quoted = 0;
  for (const auto& row : testing::GeneratedRows(kBirthDb, "select Cid, content from Noter")) {
    const std::string& text = row[1];
    for (size_t end = text.find(close); end != std::string::npos;
         end = text.find(close, end + close.size())) {
      size_t digits = end;
      while (digits > 0 && std::isdigit(static_cast<unsigned char>(text[digits - 1]))) --digits;
      const size_t start = text.rfind(open, end);
      if (digits == end || start == std::string::npos || start < 3) continue;
      const int count = std::stoi(text.substr(digits, end - digits));
      // The character before the bracket, then the characters inside it.
      std::vector<std::string> forms{text.substr(start - 3, 3)};
      for (const auto& c : Characters(text.substr(start + open.size(), digits - start - 3))) {
        if (c.size() == 3 && c != "，" && c != "、") forms.push_back(c);
      }
      for (const auto& c : forms) {
        const auto found = table.find(c);
        EXPECT_TRUE(found != table.end() && found->second == count)
            << row[0] << ": " << text.substr(start - 3, end + close.size() - start + 3) << ", " << c
            << " counts " << (found == table.end() ? 0 : found->second);
      }
      ++quoted;
    }
  }
  std::printf("stroke counts quoted in the articles: %d\n", quoted);
  EXPECT_GE(quoted, 70);
}

TEST(Bihua, UnknownCharacterCountsZero) {
  EXPECT_EQ(BihuaStrokes("A"), 0);
  EXPECT_EQ(BihuaStrokes("龘"), 0);  // outside the standard list
}

// Level 3 of the standard list is counted too: names use 晖, 琰, 玥 and 珺.
TEST(Bihua, LevelThreeNameCharactersAreCounted) {
  const struct {
    const char* character;
    int strokes;
  } kCases[] = {{"晖", 13}, {"琰", 13}, {"玥", 9}, {"珺", 12}, {"苧", 11}};
  for (const auto& row : kCases)
    EXPECT_EQ(BihuaStrokes(row.character), row.strokes) << row.character;
}

TEST(Bihua, SurnamesAndTheirTraditionalFormsAreCounted) {
  const auto& table = BihuaTable();
  for (const auto& row : testing::GeneratedRows(kNamingDb, "select zi, ft, bh from word")) {
    auto zi = table.find(row[0]);
    ASSERT_NE(zi, table.end()) << row[0];
    EXPECT_EQ(std::to_string(zi->second), row[2]) << row[0];
    auto ft = table.find(row[1]);
    ASSERT_NE(ft, table.end()) << row[1];
    EXPECT_EQ(ft->second, zi->second) << row[0] << row[1];
  }
}

// The main window's stroke lookup on word (the character put in unquoted).
int WordStrokes(const std::string& utf8) {
  ReferenceStore store(testing::GeneratedDb(kNamingDb));
  store.Open(Utf8ToGbk("select bh from word where zi = '" + utf8 + "' or ft = '" + utf8 + "' "));
  return store.IsEmpty() ? 0 : StrToInt(store.FieldText(0));
}

// The characters of a data/chars file column, one category or mark per line.
std::vector<std::pair<std::string, std::string>> CharsFile(const std::string& name,
                                                           size_t charColumn, size_t tagColumn) {
  std::vector<std::pair<std::string, std::string>> out;
  std::ifstream in(std::string(ZORVAN_SOURCE_DIR) + "/data/chars/" + name);
  std::string line;
  bool header = true;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (header) {
      header = false;
      continue;
    }
    std::vector<std::string> cells;
    for (size_t start = 0;;) {
      size_t tab = line.find('\t', start);
      cells.push_back(line.substr(start, tab == std::string::npos ? tab : tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    for (const auto& c : Characters(cells.at(charColumn))) out.emplace_back(c, cells.at(tagColumn));
  }
  return out;
}

// How far bihua agrees with the committed extracts of public name-numerology
// stroke tables (data/chars/crosscheck/, written by tools/strokes/extract.py).
// Each figure is held at the one measured when the extract was taken: a change
// of rule, source or decision that moves name characters away from the naming
// tables shows here.
TEST(Bihua, AgreesWithTheNamingStrokeTables) {
  const struct {
    const char* file;
    int listed;
    int agreeing;
  } kTables[] = {
      {"crosscheck/goodgoodname.tsv", 1278, 1224},
  };
  const auto& table = BihuaTable();
  for (const auto& source : kTables) {
    auto rows = CharsFile(source.file, 0, 1);
    int agreeing = 0;
    for (const auto& [c, count] : rows) {
      auto ours = table.find(c);
      ASSERT_NE(ours, table.end()) << source.file << ": " << c << " is not in bihua";
      agreeing += ours->second == std::stoi(count) ? 1 : 0;
    }
    std::printf("stroke agreement with %s: %d of %zu\n", source.file, agreeing, rows.size());
    EXPECT_EQ(static_cast<int>(rows.size()), source.listed) << source.file;
    EXPECT_GE(agreeing, source.agreeing) << source.file;
  }
}

// Our decisions where the naming tables and the rule part ways: every line of
// stroke_exceptions.tsv is honoured, and the characters decided after the
// cross-check have the count chosen, with their traditional forms, whichever
// way the tables lean.
TEST(Bihua, DecisionsAgainstTheNamingTablesHold) {
  for (const auto& [c, count] : CharsFile("stroke_exceptions.tsv", 0, 1)) {
    EXPECT_EQ(BihuaStrokes(c), std::stoi(count)) << c;
  }
  const struct {
    const char* characters;
    int strokes;
  } kCases[] = {
      // Changed to the tables' count.
      {"才", 3},       // three strokes; filed under 手 but not the 扌 side form
      {"熙", 13},      // Unihan's residual gives 14
      {"兴興", 16},    // the split 臼 of 興; the rule gives 15
      {"绪緒著", 15},  // 者 with its dot, 9 strokes; Unihan's residual gives 14
      {"毓", 14},      // 每 over 母, 5 strokes; Unihan's residual gives 13
      {"涂", 11},      // the surname is 涂 itself
      {"塗", 13},      // the other form counts as itself
      {"栗", 10},      // chestnut, and the surname: 栗 itself
      {"慄", 14},      // the other form counts as itself
      // Kept against the table: the surname's or name's own character, or the
      // dictionary's count against a slip of the table.
      {"肖", 9},     // not 蕭
      {"谷", 7},     // not 穀
      {"钟鍾", 17},  // the surname is 鍾, not the bell 鐘
      {"姜", 9},     // not 薑
      {"仇", 4},     // not 讎
      {"祁", 8},     // 示 5 and 3; the 阝 beside it is no radical
      {"初", 7},     // 刀 2 and 5 more; the 衤 beside it is no radical
      {"芸", 10},    // its own character, not 蕓
      {"御", 11},    // its own character, not 禦
      {"涌湧", 13},  // written 湧 in traditional script
  };
  for (const auto& row : kCases) {
    for (const auto& c : Characters(row.characters)) EXPECT_EQ(BihuaStrokes(c), row.strokes) << c;
  }
}

// The sex marks of each character of word (two for a character of both sexes).
std::map<std::string, std::set<std::string>> SexesOfCharacters() {
  std::map<std::string, std::set<std::string>> sexOf;
  for (const auto& row : testing::GeneratedRows(kNamingDb, "select zi, xb from word"))
    sexOf[row[0]].insert(row[1]);
  return sexOf;
}

TEST(Word, LookupGivesOneCountAndElementWhateverFormIsTyped) {
  const struct {
    const char* character;
    int strokes;
  } kCases[] = {
      {"张", 11}, {"張", 11}, {"王", 4},  {"刘", 15}, {"劉", 15}, {"欧", 15}, {"阳", 17},
      {"范", 11}, {"余", 7},  {"郁", 13}, {"于", 3},  {"叶", 15}, {"葉", 15}, {"司", 5},
  };
  for (const auto& row : kCases)
    EXPECT_EQ(WordStrokes(row.character), row.strokes) << row.character;
  EXPECT_EQ(WordStrokes("龘"), 0);
  // Every zi or ft a lookup may meet gives one count and one element,
  // whichever row comes first.
  std::map<std::string, std::set<std::string>> found;
  for (const auto& row : testing::GeneratedRows(kNamingDb, "select zi, ft, bh, wuhang from word")) {
    for (const auto& key : {row[0], row[1]}) found[key].insert(row[2] + row[3]);
  }
  for (const auto& [c, values] : found) EXPECT_EQ(values.size(), 1u) << c;
}

TEST(Word, EnoughCharactersOfEachSexForEveryCount) {
  auto rows = testing::GeneratedRows(kNamingDb, "select count(*), count(distinct zi) from word");
  EXPECT_GE(std::stoi(rows[0][1]), 2500);
  for (int bh = 3; bh <= 20; ++bh) {
    for (const char* sex : {"男", "女"}) {
      // The two-character form's clause: exactly the chosen sex.
      auto names = testing::GeneratedRows(kNamingDb, "select zi from word where 1 = 1  and xb = '" +
                                                         std::string(sex) +
                                                         "'  and bh = " + std::to_string(bh));
      // Three strokes hold no further girl's character worth a name since 丫
      // (a maid) left the pool.
      size_t least = bh == 3 && std::string(sex) == "女" ? 14u : 15u;
      EXPECT_GE(names.size(), least) << bh << sex;
    }
  }
}

TEST(Word, EverySexClauseMeetsACharacterAtMostOnce) {
  for (const char* clause : {" and xb = '男' ", " and xb = '女' ", " and (xb = '男' or xb = '0') ",
                             " and (xb = '女' or xb = '0') "}) {
    std::set<std::string> seen;
    for (const auto& row : testing::GeneratedRows(
             kNamingDb, "select zi from word where 1 = 1 " + std::string(clause))) {
      EXPECT_TRUE(seen.insert(row[0]).second) << row[0] << clause;
    }
    EXPECT_GT(seen.size(), 300u) << clause;
  }
}

TEST(Word, ColumnsHoldOnlyTheirValues) {
  const std::set<std::string> elements = {"金", "木", "水", "火", "土"};
  const std::set<std::string> sexes = {"男", "女", "0", "姓", "忌"};
  std::set<std::string> ids;
  for (const auto& row :
       testing::GeneratedRows(kNamingDb, "select id, zi, ft, bh, wuhang, px, xb from word")) {
    EXPECT_TRUE(ids.insert(row[0]).second) << "id " << row[0];
    EXPECT_EQ(Characters(row[1]).size(), 1u) << row[1];
    EXPECT_EQ(Characters(row[2]).size(), 1u) << row[2];
    EXPECT_GT(std::stoi(row[3]), 0) << row[1];
    EXPECT_TRUE(elements.contains(row[4])) << row[1] << row[4];
    EXPECT_GT(std::stoi(row[5]), 0) << row[1];
    EXPECT_TRUE(sexes.contains(row[6])) << row[1] << row[6];
  }
}

// The element of a character through the main window's lookup.
std::string WordElement(const std::string& utf8) {
  ReferenceStore store(testing::GeneratedDb(kNamingDb));
  store.Open(
      Utf8ToGbk("select wuhang from word where zi = '" + utf8 + "' or ft = '" + utf8 + "' "));
  return store.IsEmpty() ? "" : GbkToUtf8(store.FieldText(0));
}

TEST(Word, ElementsFollowTheNamingTablesAndOurOverrides) {
  const struct {
    const char* characters;
    const char* element;
  } kCases[] = {
      // by the sound classes of the naming tables, where a radical rule errs
      {"宏豪航恒慧鸿文武", "水"},
      {"佳嘉杰琪强健雅语月毅彦义", "木"},
      {"哲珍志张", "火"},
      {"鑫铭", "金"},
      {"林芳", "木"},
      {"江", "水"},
      {"炎明", "火"},
      {"山磊王", "土"},
      // our overrides: the stems and branches keep the calendar's elements
      {"甲乙寅卯", "木"},
      {"丙丁巳午", "火"},
      {"戊己辰戌丑未", "土"},
      {"庚辛申酉", "金"},
      {"壬癸亥子", "水"},
  };
  for (const auto& row : kCases) {
    for (const auto& c : Characters(row.characters)) EXPECT_EQ(WordElement(c), row.element) << c;
  }
}

// How often word agrees with the committed extract of the naming tables, on
// the characters offered for names and on the level 1 characters the extract
// holds. Our overrides are the only disagreements allowed.
TEST(Word, ElementsAgreeWithTheExtractOfTheNamingTables) {
  std::map<std::string, std::string> extract;
  for (const auto& [c, element] : CharsFile("wuxing.tsv", 0, 1)) {
    EXPECT_TRUE(extract.emplace(c, element).second) << c << " stands twice in wuxing.tsv";
  }
  ASSERT_GT(extract.size(), 6000u);
  std::set<std::string> overridden;
  for (const auto& [c, element] : CharsFile("wuhang_exceptions.tsv", 0, 1)) overridden.insert(c);
  std::vector<std::string> level1 = StandardLevels12(3500);
  if (level1.empty()) GTEST_SKIP() << "Unihan is not installed";
  const std::set<std::string> level1Set(level1.begin(), level1.end());

  struct Tally {
    int compared = 0;
    int agreeing = 0;
    double Share() const { return compared == 0 ? 0 : 100.0 * agreeing / compared; }
  } pool, firstLevel;
  std::set<std::string> seen;
  for (const auto& row : testing::GeneratedRows(kNamingDb, "select zi, wuhang, xb from word")) {
    if (!seen.insert(row[0]).second) continue;
    auto listed = extract.find(row[0]);
    if (listed == extract.end()) continue;
    bool agrees = listed->second == row[1];
    if (!agrees) {
      EXPECT_TRUE(overridden.contains(row[0])) << row[0] << row[1] << listed->second;
    }
    bool offered = row[2] == "男" || row[2] == "女" || row[2] == "0";
    for (Tally* tally :
         {offered ? &pool : nullptr, level1Set.contains(row[0]) ? &firstLevel : nullptr}) {
      if (tally == nullptr) continue;
      ++tally->compared;
      tally->agreeing += agrees ? 1 : 0;
    }
  }
  std::printf(
      "element agreement with the extract: name pool %d of %d (%.1f%%), level 1 %d of %d "
      "(%.1f%%)\n",
      pool.agreeing, pool.compared, pool.Share(), firstLevel.agreeing, firstLevel.compared,
      firstLevel.Share());
  EXPECT_GT(pool.compared, 1000);
  EXPECT_GE(pool.Share(), 97.0);
  EXPECT_GE(firstLevel.Share(), 97.0);
}

TEST(Word, HoldsEveryStandardCharacterOfLevelsOneAndTwo) {
  std::vector<std::string> standard = StandardLevels12();
  if (standard.empty()) GTEST_SKIP() << "Unihan is not installed";
  auto sexOf = SexesOfCharacters();
  int held = 0;
  for (const auto& c : standard) {
    if (!InGbk(c)) continue;
    auto found = sexOf.find(c);
    ASSERT_NE(found, sexOf.end()) << c;
    ++held;
    // One row, or the two rows of a character of both sexes.
    EXPECT_TRUE((found->second.size() == 1 || found->second == std::set<std::string>{"男", "女"}))
        << c;
    EXPECT_GT(WordStrokes(c), 0) << c;
    EXPECT_FALSE(WordElement(c).empty()) << c;
  }
  EXPECT_EQ(held, 6489);
  for (const auto& row :
       testing::GeneratedRows(kNamingDb, "select zi, count(*) from word group by zi")) {
    EXPECT_LE(std::stoi(row[1]), 2) << row[0];
  }
}

// The given-name characters popular in recent births are offered with the
// sexes parents use them for.
TEST(Word, PopularCharactersAreOfferedForTheirSexes) {
  auto sexOf = SexesOfCharacters();
  auto popular = CharsFile("popular.tsv", 1, 0);
  ASSERT_GT(popular.size(), 150u);
  for (const auto& [c, xb] : popular) EXPECT_TRUE(sexOf[c].contains(xb)) << c << xb;
}

TEST(Word, ExcludedCharactersNeverEnterAName) {
  // An excluded character stays in the table for its strokes and element, with
  // a mark no sex clause matches: "姓" for a surname, "忌" otherwise.
  auto sexOf = SexesOfCharacters();
  auto excluded = CharsFile("exclusions.tsv", 0, 1);
  ASSERT_GT(excluded.size(), 300u);
  std::set<std::string> surnames;
  for (const auto& [c, surname] : CharsFile("surnames.tsv", 0, 0)) surnames.insert(c);
  std::vector<std::string> level1 = StandardLevels12(3500);
  std::set<std::string> listed;
  for (const auto& [c, category] : excluded) {
    EXPECT_TRUE(listed.insert(c).second) << c << " is excluded twice";
    auto found = sexOf.find(c);
    if (found == sexOf.end()) {
      // Only a level 2 character may be missing: level 1 stays for look-ups.
      EXPECT_TRUE(!level1.empty() && std::find(level1.begin(), level1.end(), c) == level1.end())
          << c << " " << category;
      continue;
    }
    EXPECT_EQ(found->second, std::set<std::string>{surnames.contains(c) ? "姓" : "忌"})
        << c << " " << category;
    EXPECT_GT(WordStrokes(c), 0) << c;
  }
}

// Characters whose single-character names made parents wince, and characters
// that must stay on offer; the loose clause is the one of one-character names
// and of runs with a fixed character.
TEST(Word, OffersNameCharactersAndKeepsOddOnesOut) {
  std::set<std::string> offered;
  for (const auto& row : testing::GeneratedRows(
           kNamingDb, "select zi from word where xb = '男' or xb = '女' or xb = '0'")) {
    offered.insert(row[0]);
  }
  for (const auto& c : Characters("鞭狐蹦摘骤持忽指座恋支州桌椅找投碗肩"
                                  "缅丫妃嫒梨桑倡归辞息释雕家")) {
    EXPECT_FALSE(offered.contains(c)) << c;
  }
  for (const auto& c : Characters("晓瑞雅宁航毅子涵浩宇欣怡晨翊珩昱懿泓栩苒苡栀柠柯晏")) {
    EXPECT_TRUE(offered.contains(c)) << c;
  }
}

TEST(Word, EverySurnameIsFoundAndMarkedNames) {
  auto sexOf = SexesOfCharacters();
  auto surnames = CharsFile("surnames.tsv", 0, 0);
  ASSERT_GE(surnames.size(), 300u);
  for (const auto& [c, surname] : surnames) {
    EXPECT_TRUE(sexOf.contains(c)) << surname;
    EXPECT_GT(WordStrokes(c), 0) << surname;
  }
  for (const auto& [c, xb] : CharsFile("names.tsv", 1, 0)) {
    std::set<std::string> expected =
        xb == "男女" ? std::set<std::string>{"男", "女"} : std::set<std::string>{xb};
    EXPECT_EQ(sexOf[c], expected) << c;
  }
}

TEST(Word, FavouredCharactersComeFirst) {
  auto first = testing::GeneratedRows(kNamingDb, "select top 3 zi from word order by px");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first[0][0], "子");
  auto surnameOnly =
      testing::GeneratedRows(kNamingDb, "select min(px), max(px) from word where xb = '姓'");
  auto offered =
      testing::GeneratedRows(kNamingDb, "select max(px) from word where xb <> '姓' and xb <> '忌'");
  auto avoided = testing::GeneratedRows(kNamingDb, "select min(px) from word where xb = '忌'");
  EXPECT_GT(std::stoi(surnameOnly[0][0]), std::stoi(offered[0][0]));
  EXPECT_GT(std::stoi(avoided[0][0]), std::stoi(surnameOnly[0][1]));
}

}  // namespace
}  // namespace zorvan
