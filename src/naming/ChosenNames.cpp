/*
 * Builds and runs the search over the reviewed table `jm` of chosen names, and formats what that
 * table says of a name. ChosenNamesSql joins `jm` to the stroke combinations of `zh` that score at
 * or above a floor, or to the one combination picked in the list. ForEachChosenName streams that
 * statement's rows through the element, fixed-character and sound filters and hands each surviving
 * name to the caller. The note lookups read the same table again, either all at once or by given
 * name.
 */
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

}  // namespace

std::string ChosenNamesSql(ReferenceStore& lookup, const NamingInputs& inputs) {
  const bool twoCharacterName = inputs.CBXingshi == 0;
  // The five selected columns are read by position in ForEachChosenName: given name, reading,
  // first and second element, score.
  const std::string columns = "select j.mc, j.py, j.wh1, j.wh2, ";
  // Names for the sex or for both; `xb` is the name's, the joined
  // combinations carry none of their own.
  const std::string names =
      Concat(Format(" where j.zs = %d", twoCharacterName ? 2 : 1), SexClause(true, inputs.CBsex));

  const std::string picked = Trim(inputs.CBCode);
  if (!picked.empty() && picked != AutoCombinationItem()) {
    // A picked entry fixes one stroke pair, so the score comes from the entry's own text and no
    // combinations are queried.
    const ComboEntry entry = ParseComboEntry(picked, twoCharacterName);
    // The suffix reads "(85分)": the score is its digits.
    int score = 0;
    // Digits are gathered in order and every other byte is skipped: "(85分)" gives 8 then 8*10+5 =
    // 85.
    for (char c : entry.suffix) {
      if (c >= '0' && c <= '9') score = score * 10 + (c - '0');
    }
    return Concat(columns, Format("%d as zf from jm j", score), names,
                  Format(" and j.bh1 = %d and j.bh2 = %d order by j.px", entry.b1, entry.b2));
  }

  const SurnameCharacters surname = SplitSurname(Trim(inputs.Xing));
  const int s1 = WordStrokes(lookup, surname.first);
  const int s2 = surname.single ? 0 : WordStrokes(lookup, surname.second);
  int floor = kChosenFloor;
  // The typed minimum can only raise the floor: "70" leaves 80, and "90" makes it 90.
  if (inputs.CBFeeXX && !Trim(inputs.ZuidiFee).empty()) {
    floor = std::max(floor, StrToInt(Trim(inputs.ZuidiFee), Gbk("最低分")));
  }
  // Grouping by stroke pair with max(zf) gives each pair exactly one row, so the join lists a name
  // once, with its best score, even when several `zh` rows share the pair.
  std::string combos =
      Format("select bh21, bh22, max(zf) as zf from zh where lx = %d and bh11 = %d",
             NameFormCode(surname.single, inputs.CBXingshi), s1);
  // A one-character surname filters only on bh11 and adds no sex clause to the combinations.
  if (!surname.single)
    combos += Concat(Format(" and bh12 = %d", s2), SexClause(true, inputs.CBsex));
  combos += Format(" and zf >= %d group by bh21, bh22", floor);
  return Concat(columns, "z.zf from jm j inner join (", combos,
                ") z on (j.bh1 = z.bh21 and j.bh2 = z.bh22)", names, " order by z.zf desc, j.px");
}

std::vector<std::string> NameSourceItems() { return {Gbk("笔画组合"), Gbk("精选佳名")}; }

std::string ChosenNameLine(std::string_view fullName, const ChosenNameNote& note) {
  std::string line = Concat(fullName, Gbk("："), note.meaning, Gbk("。"));
  if (!note.work.empty()) {
    line += Concat(Gbk("出自《"), note.work, Gbk("》：“"), note.sentence, Gbk("”。"));
  }
  return line;
}

std::string ChosenNameTabbed(const ChosenName& name, const std::optional<ChosenNameNote>& note) {
  std::string line = Concat(name.name, "\t", note ? note->meaning : std::string(), "\t");
  if (note && !note->work.empty()) line += Concat(note->work, Gbk("："), note->sentence);
  return line;
}

void ForEachChosenName(ReferenceStore& lookup, const NamingInputs& inputs,
                       const std::function<bool(const ChosenName&)>& each) {
  const std::string surname = Trim(inputs.Xing);
  if (surname.empty()) return;
  const std::string sql = ChosenNamesSql(lookup, inputs);

  const std::array<bool, 5> checked = CheckedElements(inputs);
  const auto boxes = std::count(checked.begin(), checked.end(), true);
  std::vector<std::string> allowed;
  // With none or all five boxes checked, `allowed` stays empty and no row is filtered by element.
  if (boxes > 0 && boxes < 5) {
    for (size_t k = 0; k < 5; ++k) {
      if (checked[k]) allowed.push_back(Gbk(kElementNames[k]));
    }
  }
  auto elementAllowed = [&](const std::string& element) {
    return std::find(allowed.begin(), allowed.end(), element) != allowed.end();
  };
  const FixedCharacter fixed = FixedCharacterOf(inputs);
  const std::string fixedText = Trim(fixed.text);

  NameSoundTable sounds(lookup);
  const SoundJudge judge(surname, sounds.SurnameReadings(surname), sounds.Avoided());

  // Streamed: each row is converted as it is read, only the fields a name needs.
  ChosenName name;
  name.surname = surname;
  const std::string scoreEnd = Gbk("分)");
  lookup.ForEachRow(sql, [&](const ReferenceStore::StreamedRow& row) {
    const std::string given = row.Text(0);
    if (!allowed.empty() &&
        (!elementAllowed(row.Text(2)) || (given.size() > 2 && !elementAllowed(row.Text(3))))) {
      return true;
    }
    if (!fixedText.empty()) {
      // The fixed character must sit at byte 0 of the given name for Position::Second, and at byte
      // 2 otherwise. With Position::None, every row is rejected while a fixed text is set.
      const size_t at = fixed.position == FixedCharacter::Position::Second ? 0 : 2;
      if (fixed.position == FixedCharacter::Position::None || at + 2 > given.size() ||
          given.compare(at, 2, fixedText) != 0) {
        return true;
      }
    }
    if (!judge.Findings(given, row.Text(1)).empty()) return true;

    // `name` is reused across rows, and its surname is set once before reading begins.
    name.given = given;
    name.name = Concat(surname, given, "(", std::to_string(row.Int(4)), scoreEnd);
    // Returning the callback's result lets a false answer stop the streamed read.
    return each(name);
  });
}

std::map<std::string, ChosenNameNote> AllChosenNotes(ReferenceStore& lookup) {
  std::map<std::string, ChosenNameNote> notes;
  lookup.ForEachRow("select mc, yy, cc, jz from jm", [&](const ReferenceStore::StreamedRow& row) {
    // emplace keeps the first row of a repeated given name; later duplicates are ignored.
    notes.emplace(row.Text(0), ChosenNameNote{row.Text(1), row.Text(2), row.Text(3)});
    return true;
  });
  return notes;
}

std::optional<ChosenNameNote> LookUpChosenName(ReferenceStore& lookup, std::string_view given) {
  lookup.Open(Concat("select yy, cc, jz from jm where mc = ", QuotedSql(given)));
  std::optional<ChosenNameNote> note;
  // Only the first matching row is read, and the store is closed whatever was found.
  if (!lookup.IsEmpty())
    note = ChosenNameNote{lookup.FieldText(0), lookup.FieldText(1), lookup.FieldText(2)};
  lookup.Close();
  return note;
}

}  // namespace zorvan
