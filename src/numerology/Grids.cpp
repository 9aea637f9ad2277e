#include "numerology/Grids.h"

#include <algorithm>
#include <stdexcept>

#include "data/JetSql.h"
#include "data/ReferenceStore.h"
#include "text/Gbk.h"
#include "text/Text.h"

namespace zorvan {

namespace {

// One grid from the counts of its characters: a part of one character has one
// count, a part of two characters has two (the second may stand for the rest of
// the part, as Total looks it up).
std::int32_t GridFromCounts(GridKind kind, const std::vector<int>& s, const std::vector<int>& g) {
  switch (kind) {
    case GridKind::Heaven:
      return s.size() == 1 ? s[0] + 1 : s[0] + s[1];
    case GridKind::Earth:
      return g.size() == 1 ? g[0] + 1 : g[0] + g[1];
    case GridKind::Person:
      return (s.size() == 1 ? s[0] : s[1]) + g[0];
    case GridKind::Total:
      return (s.size() == 1 ? s[0] : s[0] + s[1]) + (g.size() == 1 ? g[0] : g[0] + g[1]);
    case GridKind::Outer:
      if (s.size() == 1 && g.size() == 1) return 2;
      return GridFromCounts(GridKind::Total, s, g) - GridFromCounts(GridKind::Person, s, g) + 1;
  }
  return 0;
}

bool IsOneCharacter(std::string_view part) { return part.size() <= 2; }

// StrokeCount that notes the characters counted 0 when asked to.
class Strokes {
 public:
  explicit Strokes(std::vector<std::string>* uncounted = nullptr) : uncounted_(uncounted) {}

  int operator()(std::string_view text) const {
    const int count = StrokeCount(text);
    const bool character = text.size() == 2 && GbkCharacterLength(text, 0) == 2;
    if (count == 0 && character && uncounted_ != nullptr &&
        std::find(uncounted_->begin(), uncounted_->end(), text) == uncounted_->end()) {
      uncounted_->emplace_back(text);
    }
    return count;
  }

 private:
  std::vector<std::string>* uncounted_;
};

// Counts of a part for Heaven and Person: the whole part, or bytes 1-2 and 3-4.
std::vector<int> LeadingCounts(const Strokes& strokes, std::string_view part) {
  if (IsOneCharacter(part)) return {strokes(part)};
  return {strokes(BytesAt(part, 1, 2)), strokes(BytesAt(part, 3, 2))};
}

// Counts of a part for Total: the whole part, or bytes 1-2 and the rest (3-6).
std::vector<int> TotalCounts(const Strokes& strokes, std::string_view part) {
  if (IsOneCharacter(part)) return {strokes(part)};
  return {strokes(BytesAt(part, 1, 2)), strokes(BytesAt(part, 3, 4))};
}

// Counts of the first given-name character only (Person needs no more).
std::vector<int> FirstCount(const Strokes& strokes, std::string_view part) {
  return {strokes(IsOneCharacter(part) ? std::string(part) : BytesAt(part, 1, 2))};
}

std::int32_t GridNumberOf(const Strokes& strokes, std::string_view surname, std::string_view given,
                          GridKind kind) {
  switch (kind) {
    case GridKind::Heaven:
      return GridFromCounts(kind, LeadingCounts(strokes, surname), {0});
    case GridKind::Earth:
      return GridFromCounts(kind, {0}, LeadingCounts(strokes, given));
    case GridKind::Person: {
      // Only the last surname character and the first given-name character count.
      std::vector<int> s = IsOneCharacter(surname)
                               ? std::vector<int>{strokes(surname)}
                               : std::vector<int>{0, strokes(BytesAt(surname, 3, 2))};
      return GridFromCounts(kind, s, FirstCount(strokes, given));
    }
    case GridKind::Total: {
      std::vector<int> s = TotalCounts(strokes, surname);
      return GridFromCounts(kind, s, TotalCounts(strokes, given));
    }
    case GridKind::Outer:
      if (surname.size() == 2 && given.size() == 2) return 2;
      return GridNumberOf(strokes, surname, given, GridKind::Total) -
             GridNumberOf(strokes, surname, given, GridKind::Person) + 1;
  }
  return 0;
}

}  // namespace

std::int32_t FiveGrids::Of(GridKind kind) const {
  switch (kind) {
    case GridKind::Heaven:
      return heaven;
    case GridKind::Earth:
      return earth;
    case GridKind::Person:
      return person;
    case GridKind::Total:
      return total;
    case GridKind::Outer:
      return outer;
  }
  return 0;
}

int StrokeCount(std::string_view gbkText) {
  return RunLookup(FailurePolicy::SilentAbort, [gbkText] {
    ReferenceStore store(ConnectionStringFor(kNumerologyDb));
    store.Open("Select num from bihua where hanzi like " +
               QuotedSql(Concat("%", JetLikeText(gbkText), "%")));
    // A count that is not a whole number fails the lookup like a data error.
    return store.IsEmpty() ? 0 : StrToInt(store.FieldText(0));
  });
}

std::int32_t GridNumber(std::string_view surname, std::string_view given, GridKind kind) {
  return GridNumberOf(Strokes(), surname, given, kind);
}

FiveGrids ComputeFiveGrids(std::string_view surname, std::string_view given,
                           std::vector<std::string>* uncounted) {
  const Strokes strokes(uncounted);
  FiveGrids grids;
  grids.heaven = GridNumberOf(strokes, surname, given, GridKind::Heaven);
  grids.earth = GridNumberOf(strokes, surname, given, GridKind::Earth);
  grids.person = GridNumberOf(strokes, surname, given, GridKind::Person);
  grids.total = GridNumberOf(strokes, surname, given, GridKind::Total);
  grids.outer = GridNumberOf(strokes, surname, given, GridKind::Outer);
  return grids;
}

FiveGrids FiveGridsFromStrokes(const std::vector<int>& surnameCounts,
                               const std::vector<int>& givenCounts) {
  auto fits = [](const std::vector<int>& counts) {
    return counts.size() == 1 || counts.size() == 2;
  };
  if (!fits(surnameCounts) || !fits(givenCounts)) {
    throw std::invalid_argument("a name part has one or two characters");
  }
  FiveGrids grids;
  grids.heaven = GridFromCounts(GridKind::Heaven, surnameCounts, givenCounts);
  grids.earth = GridFromCounts(GridKind::Earth, surnameCounts, givenCounts);
  grids.person = GridFromCounts(GridKind::Person, surnameCounts, givenCounts);
  grids.total = GridFromCounts(GridKind::Total, surnameCounts, givenCounts);
  grids.outer = GridFromCounts(GridKind::Outer, surnameCounts, givenCounts);
  return grids;
}

}  // namespace zorvan
