// The generated table of chosen names `jm` against the rules it is chosen by,
// and what a run in the window's default settings lists from it.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <set>
#include <string>

#include "TestConfig.h"
#include "data/ReferenceStore.h"
#include "naming/ChosenNames.h"
#include "naming/Combinations.h"
#include "naming/NameSound.h"
#include "naming/NamingRun.h"
#include "text/Gbk.h"

namespace zorvan {
namespace {

// Checks the generated table of chosen names (`jm`) row by row and then a few whole naming runs,
// with the build directory as the program directory. The fixture saves the current program
// directory in SetUp and restores it in TearDown. Each row test reads `jm` through one
// ReferenceStore and checks strokes and elements through a second store on the same database. The
// run test builds NamingInputs for the chosen-names source, fills the combinations from
// RefreshCombinations, and counts what the run lists through CountingSink.
class ChosenNamesData : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = ProgramDirectory();
    SetProgramDirectory(std::string(ZORVAN_BIN_DIR) + "/");
  }
  void TearDown() override { SetProgramDirectory(previous_); }
  std::string previous_;
};

TEST_F(ChosenNamesData, EveryRowHoldsTogether) {
  ReferenceStore names(ConnectionStringFor(kNamingDb));
  ReferenceStore lookup(ConnectionStringFor(kNamingDb));
  // Field indices below follow this column order: 7 and 8 are bh1 and bh2, and 9 and 10 are wh1
  // and wh2.
  names.Open("select mc, zs, xb, yy, cc, jz, py, bh1, bh2, wh1, wh2 from jm");
  std::set<std::string> all;
  int boys = 0, girls = 0, two = 0, one = 0;
  for (names.First(); !names.Eof(); names.Next()) {
    const std::string mc = names.FieldText(0);
    SCOPED_TRACE(GbkToUtf8(mc));
    const std::vector<std::string> characters = GbkCharacters(mc);
    ASSERT_TRUE(IsWellFormedGbk(mc));
    ASSERT_EQ(static_cast<int>(characters.size()), names.FieldInt(1));
    ASSERT_TRUE(characters.size() == 1 || characters.size() == 2);
    for (const std::string& c : characters) ASSERT_EQ(c.size(), 2u);
    (characters.size() == 2 ? two : one) += 1;
    EXPECT_TRUE(all.insert(mc).second);

    const std::string xb = names.FieldText(2);
    EXPECT_TRUE(xb == "0" || xb == Gbk("男") || xb == Gbk("女"));
    // A row marked "0" adds to both tallies, because it is neither 女 nor 男.
    boys += xb != Gbk("女");
    girls += xb != Gbk("男");

    // The meaning text (yy) must hold between 4 and 20 GBK characters.
    const size_t meaning = GbkCharacters(names.FieldText(3)).size();
    EXPECT_GE(meaning, 4u);
    EXPECT_LE(meaning, 20u);

    // Strokes and elements are those the name lookups find.
    for (size_t k = 0; k < characters.size(); ++k) {
      EXPECT_EQ(names.FieldInt(7 + static_cast<int>(k)), WordStrokes(lookup, characters[k]));
      EXPECT_GT(names.FieldInt(7 + static_cast<int>(k)), 0);
      EXPECT_EQ(names.FieldText(9 + static_cast<int>(k)), WordElement(lookup, characters[k]));
    }

    // The sound rules that do not depend on the surname.
    NameReadings readings{{}, SyllablesOf(names.FieldText(6))};
    ASSERT_EQ(readings.given.size(), characters.size());
    // The surname is empty, so only the checks on the given name alone can fire.
    for (const SoundFinding& f : SoundFindings("", mc, readings, {})) {
      EXPECT_NE(f.fault, SoundFault::GivenAlike);
    }

    // A source holds both characters in order.
    if (!names.FieldText(4).empty()) {
      const std::string sentence = names.FieldText(5);
      const std::vector<std::string> words = GbkCharacters(sentence);
      auto first = std::find(words.begin(), words.end(), characters[0]);
      ASSERT_NE(first, words.end());
      if (characters.size() == 2) {
        EXPECT_NE(std::find(first + 1, words.end(), characters[1]), words.end());
      }
    }
  }
  names.Close();
  // No name may appear with its two characters swapped; a doubled name like "AA" is skipped
  // because its reverse is itself.
  for (const std::string& mc : all) {
    const std::vector<std::string> characters = GbkCharacters(mc);
    if (characters.size() == 2 && characters[0] != characters[1]) {
      EXPECT_EQ(all.count(characters[1] + characters[0]), 0u) << GbkToUtf8(mc);
    }
  }
  EXPECT_GE(two, 6000);
  EXPECT_GE(one, 600);
  EXPECT_GE(boys, 2500);
  EXPECT_GE(girls, 2500);
}

// Counts the names a run in "精选佳名" lists for one surname and sex.
class CountingSink : public NamingSink {
 public:
  void ClearSuccess() override {}
  void ClearGoodNames() override {}
  void AddSuccessLine(std::string_view) override {}
  void AddGoodName(std::string_view) override {}
  // Only listed chosen names are counted; every other sink call is ignored.
  void ChosenNameListed(const ChosenName&) override { ++names; }
  int names = 0;
};

TEST_F(ChosenNamesData, DefaultRunsListEnoughNames) {
  struct Case {
    const char* surname;
    int sex;
    int atLeast;
  } const cases[] = {{"王", 0, 300}, {"王", 1, 300},   {"李", 1, 100},
                     {"张", 0, 100}, {"欧阳", 1, 100}, {"陈", 0, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.surname) + (c.sex == 0 ? " 男" : " 女"));
    NamingInputs in;
    in.Xing = Gbk(c.surname);
    in.CBsex = c.sex;
    in.CBLaiyuan = kSourceChosen;
    ReferenceStore lookup(ConnectionStringFor(kNamingDb));
    // The run needs its combination choices filled first; the first item is taken, so the list
    // must not be empty.
    const CombinationList list = RefreshCombinations(lookup, in);
    in.CBCodeItems = list.items;
    in.CBCode = list.items[0];
    CountingSink sink;
    // The flag stays false, so the run goes to its end.
    std::atomic<bool> flag{false};
    NamingRun(in, std::make_shared<ReferenceConnection>(ConnectionStringFor(kNamingDb)), flag, sink)
        .RunNaming();
    EXPECT_GE(sink.names, c.atLeast);
  }
}

}  // namespace
}  // namespace zorvan
