/*
 * Turns GBK tone-marked pinyin into a Syllable, meaning its letters plus a tone number, and judges
 * how a name sounds. SoundJudge prepares the surname's folded syllables and tones once and indexes
 * the avoided list by the GBK code of each entry's first character. Findings then checks a given
 * name for four faults in a fixed order, and SoundVerdict turns the findings into one GBK
 * sentence. NameSoundTable reads syllables and the avoided list through one ReferenceStore,
 * opening and closing it for each lookup, so its calls must run one at a time.
 */
#include "naming/NameSound.h"

#include <algorithm>
#include <array>

#include "data/ReferenceStore.h"
#include "text/Gbk.h"
#include "text/Text.h"

namespace zorvan {
namespace {

// GBK keeps the tone-marked vowels in row 0xA8: ā á ǎ à, ē …, ī …, ō …, ū …,
// ǖ ǘ ǚ ǜ, then ü and ê without a tone, and ń ň.
constexpr unsigned char kPinyinRow = 0xA8;
// The index (trail - 0xA1) / 4 picks one vowel for each run of four tones, so these six vowels
// cover trails 0xA1 to 0xB8.
constexpr char kMarkedVowels[] = {'a', 'e', 'i', 'o', 'u', 'v'};

// Folding drops the h of zh, ch or sh only when letters follow it, then cuts the g from a final
// eng or ing. For example, "sheng" becomes "seng" and then "sen", and "ying" becomes "yin", while
// "ang" and "ong" stay as they are.
std::string Folded(const Syllable& s) {
  std::string letters = s.letters;
  if (letters.size() > 2 && letters[1] == 'h' &&
      (letters[0] == 'z' || letters[0] == 'c' || letters[0] == 's')) {
    letters.erase(1, 1);
  }
  const size_t n = letters.size();
  if (n >= 3 && letters.compare(n - 2, 2, "ng") == 0 &&
      (letters[n - 3] == 'e' || letters[n - 3] == 'i')) {
    letters.erase(n - 1);
  }
  return letters;
}

// Hands each blank-separated syllable of a stored reading ("yù chí") to `each`.
template <class Each>
void ForEachSyllable(std::string_view reading, Each each) {
  // Because the test is <=, an empty reading yields one empty syllable, and a doubled or trailing
  // blank yields an empty one too.
  for (size_t at = 0; at <= reading.size();) {
    size_t blank = reading.find(' ', at);
    if (blank == std::string_view::npos) blank = reading.size();
    each(reading.substr(at, blank - at));
    at = blank + 1;
  }
}

const char* const kToneNames[] = {"轻声", "第一声", "第二声", "第三声", "第四声"};
const char* const kCountNames[] = {"", "一", "两", "三", "四", "五", "六"};

}  // namespace

Syllable ParseSyllable(std::string_view gbk) {
  Syllable s;
  for (size_t i = 0; i < gbk.size(); ++i) {
    const auto lead = static_cast<unsigned char>(gbk[i]);
    // Single-byte characters are kept and uppercase letters are lowered. Every other double-byte
    // character is skipped whole, and a lone lead byte at the end stops the parse.
    if (lead < 0x80) {
      s.letters += static_cast<char>(lead >= 'A' && lead <= 'Z' ? lead - 'A' + 'a' : lead);
      continue;
    }
    if (i + 1 >= gbk.size()) break;
    const auto trail = static_cast<unsigned char>(gbk[++i]);
    if (lead != kPinyinRow) continue;
    // For example, trail 0xA6 gives (5) / 4 = 1, which is 'e', and tone 5 % 4 + 1 = 2, which is é.
    if (trail >= 0xA1 && trail <= 0xB8) {
      s.letters += kMarkedVowels[(trail - 0xA1) / 4];
      s.tone = (trail - 0xA1) % 4 + 1;
    } else if (trail == 0xB9) {
      s.letters += 'v';
    } else if (trail == 0xBA) {
      s.letters += 'e';
    } else if (trail == 0xBD || trail == 0xBE) {
      s.letters += 'n';
      s.tone = trail == 0xBD ? 2 : 3;
    }
  }
  return s;
}

bool SoundAlike(const Syllable& a, const Syllable& b) {
  // A syllable with no letters never sounds alike, not even to another empty one.
  return !a.letters.empty() && Folded(a) == Folded(b);
}

std::vector<std::string> SyllablesOf(std::string_view reading) {
  std::vector<std::string> out;
  ForEachSyllable(reading, [&out](std::string_view syllable) { out.emplace_back(syllable); });
  return out;
}

SoundJudge::SoundJudge(std::string_view surname, const std::vector<std::string>& surnameReadings,
                       const std::vector<AvoidedReading>& avoided)
    : surname_(surname) {
  surnameComplete_ = true;
  for (const std::string& reading : surnameReadings) {
    const Syllable syllable = ParseSyllable(reading);
    // The surname is complete only when every one of its readings yields letters. An empty one
    // still pushes an empty folded string, which keeps the folded and tone vectors in step.
    surnameComplete_ = surnameComplete_ && !syllable.letters.empty();
    surnameFolded_.push_back(syllable.letters.empty() ? std::string() : Folded(syllable));
    surnameTones_.push_back(syllable.tone);
  }
  for (const AvoidedReading& entry : avoided) {
    // An entry shorter than two bytes has no first-character code, so it is left out of the index.
    if (entry.text.size() < 2) continue;
    const std::uint16_t code = GbkCode(entry.text, 0);
    avoided_.emplace_back(code, &entry);
    // The 65536-entry table is allocated only once some entry is indexed. Findings checks that
    // avoided_ is non-empty before using it.
    if (startsAvoided_.empty()) startsAvoided_.assign(0x10000, false);
    startsAvoided_[code] = true;
  }
  // Sorting by code and then by pointer lets lower_bound with a null pointer land on the first
  // entry for a code.
  std::sort(avoided_.begin(), avoided_.end());
}

std::vector<SoundFinding> SoundJudge::Findings(std::string_view given,
                                               const std::vector<std::string>& readings) const {
  std::array<Syllable, kMostSyllables> syllables;
  // Any readings beyond kMostSyllables are dropped.
  const size_t count = std::min(readings.size(), syllables.size());
  for (size_t k = 0; k < count; ++k) syllables[k] = ParseSyllable(readings[k]);
  return Findings(given, syllables, count);
}

std::vector<SoundFinding> SoundJudge::Findings(std::string_view given,
                                               std::string_view reading) const {
  std::array<Syllable, kMostSyllables> syllables;
  size_t count = 0;
  ForEachSyllable(reading, [&](std::string_view syllable) {
    if (count < syllables.size()) syllables[count++] = ParseSyllable(syllable);
  });
  return Findings(given, syllables, count);
}

std::vector<SoundFinding> SoundJudge::Findings(
    std::string_view given, const std::array<Syllable, kMostSyllables>& syllables,
    size_t count) const {
  std::vector<SoundFinding> findings;
  bool complete = surnameComplete_;
  for (size_t k = 0; k < count; ++k) complete = complete && !syllables[k].letters.empty();

  // One tone throughout a name of three syllables or more.
  const size_t total = surnameTones_.size() + count;
  if (complete && total >= 3) {
    // The first surname tone is the reference, or the first given syllable's tone when the surname
    // has none. In that case count is at least 3, so syllables[0] exists. A light tone of 0 never
    // makes the name one-toned.
    const int tone = surnameTones_.empty() ? syllables[0].tone : surnameTones_[0];
    bool same = tone != 0;
    for (int t : surnameTones_) same = same && t == tone;
    for (size_t k = 0; k < count; ++k) same = same && syllables[k].tone == tone;
    if (same) findings.push_back({SoundFault::OneTone, std::to_string(tone)});
  }

  // Two given syllables alike; a doubled character is one word (盈盈).
  const bool twoCharacters = given.size() == 4 && GbkCharacterLength(given, 0) == 2;
  if (count == 2 && twoCharacters && given.substr(0, 2) != given.substr(2, 2) &&
      SoundAlike(syllables[0], syllables[1])) {
    findings.push_back(
        {SoundFault::GivenAlike, Concat(given.substr(0, 2), Gbk("、"), given.substr(2, 2))});
  }

  // A given syllable that repeats the surname's sound.
  for (size_t k = 0; k < count; ++k) {
    // Letterless syllables are skipped, so the empty placeholders in surnameFolded_ never match.
    // Only the first repeating syllable is reported.
    if (syllables[k].letters.empty()) continue;
    const std::string folded = Folded(syllables[k]);
    if (std::find(surnameFolded_.begin(), surnameFolded_.end(), folded) != surnameFolded_.end()) {
      const std::vector<std::string> characters = GbkCharacters(given);
      // The character at the same position is reported, or "" when the given name has fewer
      // characters than readings.
      findings.push_back({SoundFault::RepeatsSurname, k < characters.size() ? characters[k] : ""});
      break;
    }
  }

  // An entry of the avoided list standing in the full name, on whole characters.
  if (!avoided_.empty()) {
    const std::string full = Concat(surname_, given);
    for (size_t at = 0; at < full.size();) {
      // The length is at least 1, so a single byte or a broken byte still moves the walk forward.
      const size_t length = std::max<size_t>(1, GbkCharacterLength(full, at));
      // The bit table is checked first, so a binary search runs only for codes that start some
      // entry.
      if (length == 2 && startsAvoided_[GbkCode(full, at)]) {
        const std::uint16_t code = GbkCode(full, at);
        auto entry =
            std::lower_bound(avoided_.begin(), avoided_.end(),
                             std::make_pair(code, static_cast<const AvoidedReading*>(nullptr)));
        for (; entry != avoided_.end() && entry->first == code; ++entry) {
          // The entry text is compared from this character on. The first match returns at once, so
          // there is at most one ReadsAsWord finding and it always comes last.
          if (full.compare(at, entry->second->text.size(), entry->second->text) == 0) {
            findings.push_back({SoundFault::ReadsAsWord, entry->second->reads});
            return findings;
          }
        }
      }
      at += length;
    }
  }
  return findings;
}

std::vector<SoundFinding> SoundFindings(std::string_view surname, std::string_view given,
                                        const NameReadings& readings,
                                        const std::vector<AvoidedReading>& avoided) {
  return SoundJudge(surname, readings.surname, avoided).Findings(given, readings.given);
}

std::string SoundVerdict(const std::vector<SoundFinding>& findings, const NameReadings& readings) {
  // The count includes empty readings, so a three-character name with one unknown reading still
  // counts as 三.
  const size_t count = readings.surname.size() + readings.given.size();
  const bool complete = std::none_of(readings.surname.begin(), readings.surname.end(),
                                     [](const std::string& r) { return r.empty(); }) &&
                        std::none_of(readings.given.begin(), readings.given.end(),
                                     [](const std::string& r) { return r.empty(); });
  if (findings.empty()) {
    // With no findings, a name with any empty reading gets the note that its readings are omitted,
    // not the praise.
    if (!complete) return Gbk("有字未收读音，读音从略。");
    return Gbk("声调有起伏，读来响亮顺口。");
  }
  std::string text;
  for (const SoundFinding& f : findings) {
    if (!text.empty()) text += Gbk("；");
    switch (f.fault) {
      case SoundFault::OneTone: {
        // The detail's first digit becomes the tone, clamped to 0 to 4, and the count name is
        // capped at 六.
        const int tone = std::clamp(f.detail.empty() ? 0 : f.detail[0] - '0', 0, 4);
        text += Concat(Gbk(kCountNames[std::min<size_t>(count, 6)]), Gbk("字同为"),
                       Gbk(kToneNames[tone]), Gbk("，读来略显平直"));
        break;
      }
      case SoundFault::GivenAlike:
        text += Concat(Gbk("名中两字同音（"), f.detail, Gbk("），读来易混"));
        break;
      case SoundFault::RepeatsSurname:
        text += Concat(Gbk("名中“"), f.detail, Gbk("”与姓同音，读来重复"));
        break;
      case SoundFault::ReadsAsWord:
        text += Concat(Gbk("连读近似“"), f.detail, Gbk("”，易生误会"));
        break;
    }
  }
  return Concat(text, Gbk("，不妨再斟酌。"));
}

std::string ReadingText(const NameReadings& readings) {
  std::string text;
  for (const auto* part : {&readings.surname, &readings.given}) {
    for (const std::string& reading : *part) {
      if (!text.empty()) text += ' ';
      text += reading.empty() ? Gbk("？") : reading;
    }
  }
  return text;
}

NameSoundTable::NameSoundTable(ReferenceStore& lookup) : lookup_(lookup) {}

std::vector<std::string> NameSoundTable::SurnameReadings(std::string_view surname) {
  const std::vector<std::string> characters = GbkCharacters(surname);
  lookup_.Open(Concat("select py from xingpy where xing = ", QuotedSql(surname)));
  std::vector<std::string> out;
  if (!lookup_.IsEmpty()) {
    // The surname's own row is used only if its syllable count equals the number of characters.
    // Otherwise the code falls back to reading each character on its own.
    out = SyllablesOf(lookup_.FieldText(0));
    if (out.size() != characters.size()) out.clear();
  }
  lookup_.Close();
  if (!out.empty()) return out;
  for (const std::string& c : characters) out.push_back(CharacterReading(c));
  return out;
}

std::string NameSoundTable::CharacterReading(std::string_view character) {
  lookup_.Open(Concat("select py from zipy where zi = ", QuotedSql(character)));
  // A character with no row reads as "", which later makes the name incomplete and prints as "？".
  std::string reading = lookup_.IsEmpty() ? std::string() : lookup_.FieldText(0);
  lookup_.Close();
  return reading;
}

NameReadings NameSoundTable::ReadingsOf(std::string_view surname, std::string_view given) {
  NameReadings readings;
  readings.surname = SurnameReadings(surname);
  for (const std::string& c : GbkCharacters(given)) readings.given.push_back(CharacterReading(c));
  return readings;
}

const std::vector<AvoidedReading>& NameSoundTable::Avoided() {
  // The list is loaded on the first call only. Later calls return the same vector, and SoundJudge
  // keeps pointers into its elements.
  if (!avoidedLoaded_) {
    lookup_.Open("select zi, du from jmbi");
    for (lookup_.First(); !lookup_.Eof(); lookup_.Next()) {
      avoided_.push_back({lookup_.FieldText(0), lookup_.FieldText(1)});
    }
    lookup_.Close();
    avoidedLoaded_ = true;
  }
  return avoided_;
}

}  // namespace zorvan
