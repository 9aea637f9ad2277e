#include "naming/ChosenNames.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "data/ReferenceStore.h"
#include "naming/CandidateQuery.h"
#include "naming/Combinations.h"
#include "naming/NameSound.h"
#include "text/Gbk.h"
#include "text/Text.h"

namespace zorvan {
namespace {

// The lowest combination score a chosen name is listed with.
constexpr int kChosenFloor = 80;

const char* const kElementNames[] = {"金", "木", "水", "火", "土"};

using StrokePair = std::pair<int, int>;

// The favourable combinations for the surname and form, each with its best
// score: all of them when the list stands at "电脑全自动", else the picked one.
std::map<StrokePair, int> FavourableCombinations(ReferenceStore& lookup,
                                                 const NamingInputs& inputs) {
  const bool twoCharacterName = inputs.CBXingshi == 0;
  std::map<StrokePair, int> scores;
  const std::string picked = Trim(inputs.CBCode);
  if (!picked.empty() && picked != AutoCombinationItem()) {
    const ComboEntry entry = ParseComboEntry(picked, twoCharacterName);
    // The suffix reads "(85分)": the score is its digits.
    int score = 0;
    for (char c : entry.suffix) {
      if (c >= '0' && c <= '9') score = score * 10 + (c - '0');
    }
    scores[{entry.b1, entry.b2}] = score;
    return scores;
  }

  const SurnameCharacters surname = SplitSurname(Trim(inputs.Xing));
  const int s1 = WordStrokes(lookup, surname.first);
  const int s2 = surname.single ? 0 : WordStrokes(lookup, surname.second);
  int floor = kChosenFloor;
  if (inputs.CBFeeXX && !Trim(inputs.ZuidiFee).empty()) {
    floor = std::max(floor, StrToInt(Trim(inputs.ZuidiFee), Gbk("最低分")));
  }
  std::string sql = Format("select bh21, bh22, zf from zh where lx = %d and bh11 = %d",
                           NameFormCode(surname.single, inputs.CBXingshi), s1);
  if (!surname.single) {
    sql += Format(" and bh12 = %d", s2);
    sql += Gbk(inputs.CBsex == 0 ? " and (xb = '男' or xb = '0')" : " and (xb = '女' or xb = '0')");
  }
  sql += Format(" and zf >= %d", floor);
  lookup.Open(sql);
  for (lookup.First(); !lookup.Eof(); lookup.Next()) {
    int& best = scores[{lookup.FieldInt(0), twoCharacterName ? lookup.FieldInt(1) : 0}];
    best = std::max(best, lookup.FieldInt(2));
  }
  lookup.Close();
  return scores;
}

}  // namespace

std::vector<std::string> NameSourceItems() { return {Gbk("笔画组合"), Gbk("精选佳名")}; }

std::string ChosenNameLine(std::string_view fullName, const ChosenNameNote& note) {
  std::string line = Concat(fullName, Gbk("："), note.meaning, Gbk("。"));
  if (!note.work.empty()) {
    line += Concat(Gbk("出自《"), note.work, Gbk("》：“"), note.sentence, Gbk("”。"));
  }
  return line;
}

std::string ChosenNameTabbed(const ChosenName& name) {
  std::string line = Concat(name.name, "\t", name.note.meaning, "\t");
  if (!name.note.work.empty()) line += Concat(name.note.work, Gbk("："), name.note.sentence);
  return line;
}

std::vector<ChosenName> ChosenCandidates(ReferenceStore& lookup, const NamingInputs& inputs) {
  const std::string surname = Trim(inputs.Xing);
  std::vector<ChosenName> names;
  if (surname.empty()) return names;
  const std::map<StrokePair, int> scores = FavourableCombinations(lookup, inputs);
  if (scores.empty()) return names;

  const std::array<bool, 5> checked = CheckedElements(inputs);
  const auto boxes = std::count(checked.begin(), checked.end(), true);
  std::vector<std::string> allowed;
  if (boxes > 0 && boxes < 5) {
    for (size_t k = 0; k < 5; ++k) {
      if (checked[k]) allowed.push_back(Gbk(kElementNames[k]));
    }
  }
  const FixedCharacter fixed = FixedCharacterOf(inputs);
  const std::string fixedText = Trim(fixed.text);

  NameSoundTable sounds(lookup);
  const std::vector<std::string> surnameReadings = sounds.SurnameReadings(surname);
  const std::vector<AvoidedReading>& avoided = sounds.Avoided();

  const bool twoCharacterName = inputs.CBXingshi == 0;
  lookup.Open(Format(
      "select mc, yy, cc, jz, py, bh1, bh2, wh1, wh2 from jm where zs = %d and %s order by px",
      twoCharacterName ? 2 : 1,
      Gbk(inputs.CBsex == 0 ? "(xb = '男' or xb = '0')" : "(xb = '女' or xb = '0')").c_str()));
  struct Scored {
    int score;
    ChosenName name;
  };
  std::vector<Scored> scored;
  for (lookup.First(); !lookup.Eof(); lookup.Next()) {
    const auto score = scores.find({lookup.FieldInt(5), lookup.FieldInt(6)});
    if (score == scores.end()) continue;
    const std::string given = lookup.FieldText(0);
    const std::vector<std::string> characters = GbkCharacters(given);
    if (!allowed.empty()) {
      const bool fits =
          std::find(allowed.begin(), allowed.end(), lookup.FieldText(7)) != allowed.end() &&
          (characters.size() < 2 ||
           std::find(allowed.begin(), allowed.end(), lookup.FieldText(8)) != allowed.end());
      if (!fits) continue;
    }
    if (!fixedText.empty()) {
      const size_t at = fixed.position == FixedCharacter::Position::Second ? 0 : 1;
      if (fixed.position == FixedCharacter::Position::None || at >= characters.size() ||
          characters[at] != fixedText) {
        continue;
      }
    }
    const NameReadings readings{surnameReadings, SyllablesOf(lookup.FieldText(4))};
    if (!SoundFindings(surname, given, readings, avoided).empty()) continue;

    Scored entry{score->second, {}};
    entry.name.fullName = Concat(surname, given);
    entry.name.name = Concat(entry.name.fullName, Format("(%d", score->second), Gbk("分)"));
    entry.name.note = {lookup.FieldText(1), lookup.FieldText(2), lookup.FieldText(3)};
    scored.push_back(std::move(entry));
  }
  lookup.Close();
  std::stable_sort(scored.begin(), scored.end(),
                   [](const Scored& a, const Scored& b) { return a.score > b.score; });
  names.reserve(scored.size());
  for (Scored& s : scored) names.push_back(std::move(s.name));
  return names;
}

std::optional<ChosenNameNote> LookUpChosenName(ReferenceStore& lookup, std::string_view given) {
  lookup.Open(Concat("select yy, cc, jz from jm where mc = ", QuotedSql(given)));
  std::optional<ChosenNameNote> note;
  if (!lookup.IsEmpty())
    note = ChosenNameNote{lookup.FieldText(0), lookup.FieldText(1), lookup.FieldText(2)};
  lookup.Close();
  return note;
}

}  // namespace zorvan
