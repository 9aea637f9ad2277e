#include <gtest/gtest.h>

#include <atomic>
#include <sstream>

#include "commands/Command.h"
#include "data/ReferenceStore.h"
#include "naming/ChosenNames.h"
#include "naming/Combinations.h"
#include "naming/NameSound.h"
#include "naming/NamingRun.h"
#include "naming_fixture.h"
#include "numerology/NameAnalysisReport.h"
#include "text/Gbk.h"

namespace zorvan {
namespace {

std::vector<std::string> GbkAll(std::initializer_list<const char*> utf8) {
  std::vector<std::string> out;
  for (const char* text : utf8) out.push_back(Gbk(text));
  return out;
}

TEST(NameSound, ReadsTonesAndHearsAlikeSyllables) {
  struct Case {
    const char* syllable;
    const char* letters;
    int tone;
  } const cases[] = {
      {"róu", "rou", 2}, {"lǜ", "lv", 4}, {"nǚ", "nv", 3}, {"ma", "ma", 0},
      {"ài", "ai", 4},   {"ń", "n", 2},   {"", "", 0},     {"zhāo", "zhao", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.syllable);
    const Syllable s = ParseSyllable(Gbk(c.syllable));
    EXPECT_EQ(s.letters, c.letters);
    EXPECT_EQ(s.tone, c.tone);
  }
  auto alike = [](const char* a, const char* b) {
    return SoundAlike(ParseSyllable(Gbk(a)), ParseSyllable(Gbk(b)));
  };
  EXPECT_TRUE(alike("ruì", "ruì"));
  EXPECT_TRUE(alike("zhēn", "zhěn"));
  EXPECT_TRUE(alike("zhēn", "zēng"));  // zh/z and -eng/-en heard alike
  EXPECT_TRUE(alike("jīng", "jìn"));
  EXPECT_TRUE(alike("shī", "sì"));
  EXPECT_FALSE(alike("ān", "áng"));
  EXPECT_FALSE(alike("lǚ", "lù"));
  EXPECT_FALSE(alike("", ""));
}

TEST(NameSound, FindsTheFaultsOfAName) {
  const std::vector<AvoidedReading> avoided = {{Gbk("怀乐"), Gbk("怀了")},
                                               {Gbk("刘域"), Gbk("流域")}};
  struct Case {
    const char* surname;
    const char* given;
    std::vector<const char*> surnameReadings;
    std::vector<const char*> givenReadings;
    std::vector<SoundFault> faults;
  } const cases[] = {
      {"王", "柔嘉", {"wáng"}, {"róu", "jiā"}, {}},
      {"李", "梓宇", {"lǐ"}, {"zǐ", "yǔ"}, {SoundFault::OneTone}},
      {"王", "瑞锐", {"wáng"}, {"ruì", "ruì"}, {SoundFault::GivenAlike}},
      {"王", "盈盈", {"wáng"}, {"yíng", "yíng"}, {SoundFault::OneTone}},  // doubled: one word
      {"张", "盈盈", {"zhāng"}, {"yíng", "yíng"}, {}},
      {"陈", "昱辰", {"chén"}, {"yù", "chén"}, {SoundFault::RepeatsSurname}},
      {"王", "怀乐", {"wáng"}, {"huái", "lè"}, {SoundFault::ReadsAsWord}},
      {"刘", "域", {"liú"}, {"yù"}, {SoundFault::ReadsAsWord}},
      {"刘", "宇", {"liú"}, {"yǔ"}, {}},
      {"欧阳", "成建", {"ōu", "yáng"}, {"chéng", "jiàn"}, {}},
      {"欧阳", "扬", {"ōu", "yáng"}, {"yáng"}, {SoundFault::RepeatsSurname}},
      {"欧阳", "青松", {"ōu", "yáng"}, {"qīng", "sōng"}, {}},
      {"王", "龘", {"wáng"}, {""}, {}},  // no reading: nothing to judge
      {"周", "舟", {"zhōu"}, {"zhōu"}, {SoundFault::RepeatsSurname}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.surname) + c.given);
    NameReadings readings;
    for (const char* r : c.surnameReadings) readings.surname.push_back(Gbk(r));
    for (const char* r : c.givenReadings) readings.given.push_back(Gbk(r));
    std::vector<SoundFault> faults;
    for (const SoundFinding& f : SoundFindings(Gbk(c.surname), Gbk(c.given), readings, avoided)) {
      faults.push_back(f.fault);
    }
    EXPECT_EQ(faults, c.faults);
  }
}

TEST(NameSound, VerdictsReadAsSentences) {
  NameReadings li{GbkAll({"lǐ"}), GbkAll({"zǐ", "yǔ"})};
  EXPECT_EQ(GbkToUtf8(SoundVerdict(SoundFindings(Gbk("李"), Gbk("梓宇"), li, {}), li)),
            "三字同为第三声，读来略显平直，不妨再斟酌。");
  NameReadings chen{GbkAll({"chén"}), GbkAll({"yù", "chén"})};
  EXPECT_EQ(GbkToUtf8(SoundVerdict(SoundFindings(Gbk("陈"), Gbk("昱辰"), chen, {}), chen)),
            "名中“辰”与姓同音，读来重复，不妨再斟酌。");
  NameReadings wang{GbkAll({"wáng"}), GbkAll({"róu", "jiā"})};
  EXPECT_EQ(GbkToUtf8(SoundVerdict({}, wang)), "声调有起伏，读来响亮顺口。");
  EXPECT_EQ(GbkToUtf8(ReadingText(wang)), "wáng róu jiā");
  NameReadings unknown{GbkAll({"wáng"}), {""}};
  EXPECT_EQ(GbkToUtf8(SoundVerdict({}, unknown)), "有字未收读音，读音从略。");
  EXPECT_EQ(GbkToUtf8(ReadingText(unknown)), "wáng ？");
}

TEST(ChosenNames, LinesForWindowAndTerminal) {
  const ChosenNameNote note{Gbk("温和美善"), Gbk("诗经·大雅·抑"), Gbk("辑柔尔颜")};
  EXPECT_EQ(GbkToUtf8(ChosenNameLine(Gbk("王柔嘉"), note)),
            "王柔嘉：温和美善。出自《诗经·大雅·抑》：“辑柔尔颜”。");
  EXPECT_EQ(GbkToUtf8(ChosenNameLine(Gbk("王柔嘉"), {Gbk("温和美善"), "", ""})),
            "王柔嘉：温和美善。");
  const ChosenName name{Gbk("王柔嘉(95分)"), Gbk("王"), Gbk("柔嘉")};
  EXPECT_EQ(GbkToUtf8(ChosenNameTabbed(name, note)),
            "王柔嘉(95分)\t温和美善\t诗经·大雅·抑：辑柔尔颜");
  EXPECT_EQ(GbkToUtf8(ChosenNameTabbed(name, ChosenNameNote{Gbk("温和美善"), "", ""})),
            "王柔嘉(95分)\t温和美善\t");
  EXPECT_EQ(GbkToUtf8(ChosenNameTabbed(name, std::nullopt)), "王柔嘉(95分)\t\t");
}

// Records the names a run lists, with the notes it hands on.
class ListingSink : public NamingSink {
 public:
  void ClearSuccess() override {}
  void ClearGoodNames() override { good.clear(); }
  void AddSuccessLine(std::string_view gbk) override { rows.push_back(GbkToUtf8(gbk)); }
  void AddGoodName(std::string_view gbk) override { good.push_back(GbkToUtf8(gbk)); }
  void ChosenNameListed(const ChosenName& name) override {
    names.push_back(GbkToUtf8(name.name));
    given.push_back(GbkToUtf8(name.given));
  }
  void StopPoint(std::string_view) override { ++stopPoints; }
  std::vector<std::string> rows, good, names, given;
  int stopPoints = 0;
};

// Surname 王 (4 strokes, wáng) and a handful of chosen names: two that suit
// the favourable combinations, one of each sex, and others that fail one rule each.
class ChosenRun : public ::testing::Test {
 protected:
  void SetUp() override {
    db_.Word(1, "王", "王", 4, "土", 900, "姓");
    db_.Word(2, "健", "健", 11, "木", 10, "男");
    db_.Combo(12, 4, 0, 8, 11, 95, "0", 1);
    db_.Combo(12, 4, 0, 11, 8, 85, "0", 2);
    db_.Combo(12, 4, 0, 8, 8, 90, "0", 3);
    db_.Combo(12, 4, 0, 7, 7, 75, "0", 4);  // below the chosen names' floor of 80
    db_.Combo(11, 4, 0, 11, 0, 90, "0", 1);
    db_.ChosenTables();
    db_.SurnameReading("王", "wáng");
    db_.Avoid("怀乐", "怀了");
    using Row = testing::NamingFixtureDb::ChosenRow;
    db_.Chosen(Row{"朗晨", "男", "晨光明亮", "诗经·齐风·鸡鸣", "东方明矣", "lǎng chén", 8, 11, "火",
                   "金"});
    db_.Chosen(Row{"佳晨", "女", "美好的清晨", "", "", "jiā chén", 8, 11, "木", "金"});
    db_.Chosen(Row{"健明", "0", "康健明达", "", "", "jiàn míng", 11, 8, "木", "火"});
    db_.Chosen(Row{"望舒", "0", "月明如水", "", "", "wàng shū", 11, 8, "土", "金"});    // 王 望
    db_.Chosen(Row{"阳恒", "男", "如日之恒", "", "", "yáng héng", 8, 11, "土", "水"});  // 2 2 2
    db_.Chosen(Row{"怀乐", "男", "心怀喜乐", "", "", "huái lè", 8, 8, "土", "火"});     // 怀了
    db_.Chosen(Row{"远航", "男", "志在远方", "", "", "yuǎn háng", 9, 9, "土", "水"});
    db_.Chosen(Row{"书言", "男", "知书能言", "", "", "shū yán", 7, 7, "金", "木"});
    db_.Chosen(Row{"晨", "0", "清晨朝气", "", "", "chén", 11, 0, "金", ""});
    previous_ = ProgramDirectory();
    SetProgramDirectory(db_.File().parent_path().string() + "/");
  }
  void TearDown() override { SetProgramDirectory(previous_); }

  NamingInputs Inputs(int sex = 0) const {
    NamingInputs in;
    in.Xing = Gbk("王");
    in.CBsex = sex;
    in.CBLaiyuan = kSourceChosen;
    in.CBCode = AutoCombinationItem();
    in.CBCodeItems = {AutoCombinationItem()};
    return in;
  }
  ListingSink Run(const NamingInputs& in) {
    ListingSink sink;
    std::atomic<bool> flag{false};
    NamingRun(in, db_.Connect(), flag, sink).RunNaming();
    return sink;
  }

  testing::NamingFixtureDb db_;
  std::string previous_;
};

TEST_F(ChosenRun, ListsFavourableNamesBestFirstWithTheirNotes) {
  ListingSink boy = Run(Inputs(0));
  EXPECT_EQ(boy.names, (std::vector<std::string>{"王朗晨(95分)", "王健明(85分)"}));
  EXPECT_EQ(boy.given, (std::vector<std::string>{"朗晨", "健明"}));
  ReferenceStore lookup(db_.Connect());
  const auto note = LookUpChosenName(lookup, Gbk("朗晨"));
  ASSERT_TRUE(note.has_value());
  EXPECT_EQ(GbkToUtf8(ChosenNameLine(Gbk("王朗晨"), *note)),
            "王朗晨：晨光明亮。出自《诗经·齐风·鸡鸣》：“东方明矣”。");
  EXPECT_FALSE(LookUpChosenName(lookup, Gbk("柔嘉")).has_value());
  EXPECT_EQ(boy.rows, (std::vector<std::string>{"王朗晨(95分)    王健明(85分)    "}));
  EXPECT_EQ(boy.good, (std::vector<std::string>{"王朗晨(95分)"}));  // threshold 95
  EXPECT_EQ(Run(Inputs(1)).names, (std::vector<std::string>{"王佳晨(95分)", "王健明(85分)"}));
}

TEST_F(ChosenRun, FieldsNarrowTheListAsInTheCombinationRun) {
  NamingInputs floor = Inputs();
  floor.CBFeeXX = true;
  floor.ZuidiFee = "90";
  EXPECT_EQ(Run(floor).names, (std::vector<std::string>{"王朗晨(95分)"}));

  NamingInputs elements = Inputs();
  elements.CBhuo = elements.CBTu = elements.CBjin = true;  // 健 is 木
  EXPECT_EQ(Run(elements).names, (std::vector<std::string>{"王朗晨(95分)"}));

  NamingInputs fixed = Inputs();
  fixed.CBzhishukongz = true;
  fixed.Gudingzi = Gbk("健");
  EXPECT_EQ(Run(fixed).names, (std::vector<std::string>{"王健明(85分)"}));
  fixed.CBdijizi = 1;
  fixed.Gudingzi = Gbk("晨");
  EXPECT_EQ(Run(fixed).names, (std::vector<std::string>{"王朗晨(95分)"}));

  NamingInputs picked = Inputs();
  picked.CBCode = Gbk("4|11-8(85分)");
  EXPECT_EQ(Run(picked).names, (std::vector<std::string>{"王健明(85分)"}));

  NamingInputs single = Inputs();
  single.CBXingshi = 1;
  EXPECT_EQ(Run(single).names, (std::vector<std::string>{"王晨(90分)"}));

  NamingInputs noAutoPick = Inputs();
  noAutoPick.CBInitFee = false;
  EXPECT_TRUE(Run(noAutoPick).good.empty());
}

TEST_F(ChosenRun, StopEndsTheListingAtTheNextGroupOfNine) {
  using Row = testing::NamingFixtureDb::ChosenRow;
  const char* const more[] = {"明轩", "明哲", "明远", "明朗", "明达", "明德",
                              "明理", "明川", "明心", "明溪", "明山", "明堂"};
  for (const char* given : more) {
    db_.Chosen(Row{given, "男", "明达事理", "", "", "míng xuān", 8, 11, "火", "金"});
  }
  ListingSink sink;
  std::atomic<bool> flag{false};
  class StopAtFirst : public ListingSink {
   public:
    explicit StopAtFirst(std::atomic<bool>& flag) : flag_(flag) {}
    void StopPoint(std::string_view) override { flag_ = false; }

   private:
    std::atomic<bool>& flag_;
  } stopping(flag);
  NamingRun(Inputs(), db_.Connect(), flag, stopping).RunNaming();
  EXPECT_EQ(stopping.names.size(), 9u);  // of 14
}

TEST_F(ChosenRun, AnalysisSectionReadsTheNameAndItsNote) {
  db_.Reading("朗", "lǎng");
  db_.Reading("晨", "chén");
  db_.Reading("辰", "chén");
  db_.Reading("昱", "yù");
  auto utf8 = [](const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines) out.push_back(GbkToUtf8(line));
    return out;
  };
  EXPECT_EQ(utf8(NameSoundSection(Gbk("王"), Gbk("朗晨"))),
            (std::vector<std::string>{
                "", "【姓名读音】：wáng lǎng chén", "【读音评析】：声调有起伏，读来响亮顺口。",
                "【名字寓意】：晨光明亮。出自《诗经·齐风·鸡鸣》：“东方明矣”。"}));
  // A surname outside the list is read character by character; no note for
  // a name the table lacks.
  db_.Reading("陈", "chén");
  EXPECT_EQ(utf8(NameSoundSection(Gbk("陈"), Gbk("昱辰"))),
            (std::vector<std::string>{"", "【姓名读音】：chén yù chén",
                                      "【读音评析】：名中“辰”与姓同音，读来重复，不妨再斟酌。"}));
}

TEST_F(ChosenRun, TerminalListsANameALineAndRefusesAnUnknownSource) {
  std::ostringstream out, err;
  ASSERT_EQ(cli::RunCli({"name", "--surname", "王", "--source", "精选"}, out, err), 0) << err.str();
  EXPECT_EQ(out.str(),
            "王朗晨(95分)\t晨光明亮\t诗经·齐风·鸡鸣：东方明矣\n"
            "王健明(85分)\t康健明达\t\n"
            "高分名字\n王朗晨(95分)\n");
  std::ostringstream out2, err2;
  EXPECT_EQ(cli::RunCli({"name", "--surname", "王", "--source", "精品"}, out2, err2), 2);
  EXPECT_TRUE(out2.str().empty());
  EXPECT_NE(err2.str().find("--source"), std::string::npos) << err2.str();
}

}  // namespace
}  // namespace zorvan
