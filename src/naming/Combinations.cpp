/*
 * Looks up characters in the `word` table and builds the stroke-combination list of the naming
 * window. The per-character helpers close the shared store, run one query and close it again, so
 * each leaves the store free for the next lookup. RefreshCombinations chains them: it gets stroke
 * counts for the surname and the fixed character, fills a CombinationQuery, and turns
 * CombinationSql's rows into CombinationEntry texts after the automatic item.
 */
#include "naming/Combinations.h"

#include <algorithm>

#include "data/ReferenceStore.h"
#include "text/Gbk.h"
#include "text/Text.h"

namespace zorvan {

std::string AutoCombinationItem() { return Gbk("电脑全自动"); }

std::string WordStrokesSql(std::string_view character) {
  // A row matches when either its `zi` or its `ft` column equals the character.
  return "select bh from word where zi = " + QuotedSql(character) +
         " or ft = " + QuotedSql(character) + " ";
}

std::string WordElementSql(std::string_view character) {
  return "select wuhang from word where zi = " + QuotedSql(character) +
         " or ft = " + QuotedSql(character) + " ";
}

int WordStrokes(ReferenceStore& lookup, std::string_view character) {
  // Closing first discards any result the shared store still holds from an earlier query.
  lookup.Close();
  lookup.Open(WordStrokesSql(character));
  int strokes = lookup.IsEmpty() ? 0 : lookup.FieldInt("bh");
  lookup.Close();
  return strokes;
}

std::string WordElement(ReferenceStore& lookup, std::string_view character) {
  lookup.Close();
  lookup.Open(WordElementSql(character));
  std::string element = lookup.IsEmpty() ? std::string() : lookup.FieldText("wuhang");
  lookup.Close();
  return element;
}

std::optional<std::string> WordElements(ReferenceStore& lookup, std::string_view text) {
  const std::string trimmed = Trim(text);
  if (trimmed.empty()) return std::nullopt;
  // Where the characters of the text begin, so that a slot straddling two of
  // them is never named as a character.
  std::vector<bool> starts(trimmed.size() + 1, false);
  for (size_t at = 0; at < trimmed.size();) {
    starts[at] = true;
    // max with 1 keeps the scan moving even if a character length of 0 is reported.
    at += std::max<size_t>(GbkCharacterLength(trimmed, at), 1);
  }
  std::string elements;
  std::string named;
  bool unknown = false;
  // Slots start at 1-based byte positions 1, 3, 5, 7 and 9; for "李涵" the slots are "李" and "涵",
  // and the later ones are empty and skipped.
  for (size_t position = 1; position <= 9; position += 2) {
    const std::string slot = BytesAt(trimmed, position, 2);
    if (slot.empty()) continue;
    const std::string element = WordElement(lookup, slot);
    elements += element;
    // Named only when the slot is one whole character, never half of one.
    const bool character = starts[position - 1] && GbkCharacterLength(slot, 0) == 2;
    const std::string found = Trim(element);
    const std::string separator = named.empty() ? "" : Gbk("，");
    if (!character) {
      if (!found.empty()) named += separator + found;
      continue;
    }
    if (found.empty()) unknown = true;
    named += Concat(separator, slot, Gbk("："), found.empty() ? Gbk("未收录") : found);
  }
  // The named form is returned only when some whole character was missing; otherwise the raw
  // elements are joined untrimmed.
  return unknown ? named : elements;
}

SurnameCharacters SplitSurname(std::string_view trimmedSurname) {
  // Any length other than 2 bytes is treated as a two-character surname and split into bytes 1-2
  // and 3-4.
  if (trimmedSurname.size() == 2) return {true, std::string(trimmedSurname), {}};
  return {false, BytesAt(trimmedSurname, 1, 2), BytesAt(trimmedSurname, 3, 2)};
}

int NameFormCode(bool singleSurname, int CBXingshi) {
  // Only CBXingshi 1 selects a one-character given name; every other value counts as two. A single
  // surname with CBXingshi 0 gives code 12.
  int given = CBXingshi == 1 ? 1 : 2;
  return (singleSurname ? 10 : 20) + given;
}

std::string CombinationSql(const CombinationQuery& q) {
  bool single = q.code == 11 || q.code == 12;
  bool oneCharacterName = q.code == 11 || q.code == 21;
  int top = oneCharacterName ? 40 : 20;
  // A fixed second or third character widens the row limit to 80 whatever the name form.
  if (q.fixedSecond > 0 || q.fixedThird > 0) top = 80;

  std::vector<std::string> lines;
  if (single) {
    lines.push_back(Format(
        "select top %d bh11,bh12,bh21,bh22,zf from zh where bh21 < 25 and bh22 < 25 and  lx = %d "
        "and bh11 = %d ",
        top, q.code, q.s1));
  } else {
    lines.push_back(Format(
        "select top %d bh11,bh12,bh21,bh22,zf from zh where bh21 < 25 and bh22 < 25 and lx = %d "
        "and bh11 = %d and bh12 = %d ",
        top, q.code, q.s1, q.s2));
  }
  if (q.fixedSecond > 0) lines.push_back(Format(" and bh21 = %d ", q.fixedSecond));
  if (q.fixedThird > 0) lines.push_back(Format(" and bh22 = %d ", q.fixedThird));
  // Only two-character surnames are filtered by sex: CBsex 0 selects 男 and any other value 女. The
  // loose form also accepts rows marked '0'.
  if (!single) {
    std::string sex = Gbk(q.CBsex == 0 ? "男" : "女");
    if (q.looseSex) {
      lines.push_back(" and (xb = '" + sex + "' or xb = '0') ");
    } else {
      lines.push_back(" and xb = '" + sex + "' ");
    }
  }
  if (q.floor) lines.push_back(Format(" and zf >= %d ", *q.floor));
  lines.push_back(" order by jxjx asc,zf asc");

  std::string sql;
  // Each clause ends with a newline, which the engine reads as whitespace between clauses.
  for (const std::string& line : lines) sql += line + "\n";
  return sql;
}

std::string CombinationEntry(int code, int s1, int s2, std::string_view bh21, std::string_view bh22,
                             std::string_view zf) {
  std::string surname = std::to_string(s1);
  // Code 22 with s1 3, s2 4, bh21 "10", bh22 "11" and zf "85" gives "3-4|10-11(85分)"; code 11
  // gives "3|10(85分)".
  if (code == 21 || code == 22) surname += Concat("-", std::to_string(s2));
  std::string given(bh21);
  if (code == 12 || code == 22) given += Concat("-", bh22);
  return surname + "|" + given + "(" + std::string(zf) + Gbk("分") + ")";
}

CombinationList RefreshCombinations(ReferenceStore& lookup, const NamingInputs& in) {
  CombinationQuery query;
  std::string fixed = Trim(in.Gudingzi);
  if (in.CBzhishukongz && !fixed.empty()) {
    // The whole trimmed fixed text is looked up. Its strokes go to the second character when
    // CBdijizi is 0, and to the third otherwise.
    int strokes = WordStrokes(lookup, fixed);
    (in.CBdijizi == 0 ? query.fixedSecond : query.fixedThird) = strokes;
  }
  SurnameCharacters surname = SplitSurname(Trim(in.Xing));
  query.code = NameFormCode(surname.single, in.CBXingshi);
  query.s1 = WordStrokes(lookup, surname.first);
  if (!surname.single) query.s2 = WordStrokes(lookup, surname.second);
  query.CBsex = in.CBsex;
  query.looseSex = in.CBXingshi == 1 || in.CBzhishukongz;
  std::string floor = Trim(in.ZuidiFee);
  // The floor is parsed only when its box is checked, and a text that is not a number throws
  // before any query runs.
  if (in.CBFeeXX && !floor.empty()) query.floor = StrToInt(floor, Gbk("最低分数"));

  lookup.Close();
  lookup.Open(CombinationSql(query));
  CombinationList list;
  list.code = query.code;
  // The automatic item is always first, and `selected` stays 0, so it is the item selected after a
  // refresh.
  list.items.push_back(AutoCombinationItem());
  for (lookup.First(); !lookup.Eof(); lookup.Next()) {
    list.items.push_back(
        CombinationEntry(query.code, query.s1, query.s2, Trim(lookup.FieldText("bh21")),
                         Trim(lookup.FieldText("bh22")), Trim(lookup.FieldText("zf"))));
  }
  lookup.Close();
  return list;
}

}  // namespace zorvan
