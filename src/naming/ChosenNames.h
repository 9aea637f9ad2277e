#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "naming/NamingInputs.h"

namespace zorvan {

class ReferenceStore;

// The choices of "名字来源" (GBK on demand): the stroke-combination run, the
// default, and the reviewed table of chosen names.
inline constexpr int kSourceCombinations = 0;  // "笔画组合"
inline constexpr int kSourceChosen = 1;        // "精选佳名"
std::vector<std::string> NameSourceItems();

// What the table says of one given name (GBK).
struct ChosenNameNote {
  std::string meaning;   // 温和美善
  std::string work;      // 诗经·大雅·抑, or "" without a source
  std::string sentence;  // the line of the classics holding both characters
};

// One name of a chosen-names run as it is listed. What the table says of it
// is looked up when it is shown (LookUpChosenName), not carried by the run.
struct ChosenName {
  std::string name;     // surname, given name and score suffix: 王柔嘉(95分)
  std::string surname;  // 王
  std::string given;    // 柔嘉
};

// "王柔嘉：温和美善。出自《诗经·大雅·抑》：“SENTENCE”。" (GBK); without a
// source the part from 出自 is left out.
std::string ChosenNameLine(std::string_view fullName, const ChosenNameNote& note);
// The terminal's line: the name as listed, a tab, the meaning, a tab, and
// "WORK：SENTENCE" or "" (both empty when the table has no note).
std::string ChosenNameTabbed(const ChosenName& name, const std::optional<ChosenNameNote>& note);

// The names of the table that suit the window's fields, best first: the
// given names for the sex and form whose stroke counts make a favourable
// combination for the surname (every one scoring 80 or more, or the floor when
// higher; only the picked one when a combination is picked), that pass the
// element boxes, the fixed character and the sound rules, each scored by its
// combination. Throws DataError for a failing lookup and ConversionError for a
// floor or picked entry that does not read as a number.
// Each name is handed to `each` as it is read, best first; reading ends when
// `each` returns false.
void ForEachChosenName(ReferenceStore& lookup, const NamingInputs& inputs,
                       const std::function<bool(const ChosenName&)>& each);

// The statement of the chosen names for the sex and form, each with the score
// of its combination, best first: joined to every favourable combination for
// the surname and form when the list stands at "电脑全自动", else to the
// picked one (GBK, Jet dialect). Looks up the surname's strokes.
std::string ChosenNamesSql(ReferenceStore& lookup, const NamingInputs& inputs);

// Every note of the table by given name (GBK), in one query: for a whole
// listing (the terminal's, a saved one).
std::map<std::string, ChosenNameNote> AllChosenNotes(ReferenceStore& lookup);

// The table's note on a given name (GBK), when the table holds it.
std::optional<ChosenNameNote> LookUpChosenName(ReferenceStore& lookup, std::string_view given);

}  // namespace zorvan
