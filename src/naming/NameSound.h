#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvan {

class ReferenceStore;

// One syllable of a reading: its letters without tone marks (ü written v) and
// its tone, 1 to 4, or 0 for the light tone.
struct Syllable {
  std::string letters;
  int tone = 0;
};

// Reads one tone-marked syllable (GBK, e.g. "róu"); "" gives no letters.
Syllable ParseSyllable(std::string_view gbk);

// Whether two syllables sound alike once tones are set aside, with zh ch sh
// heard as z c s and a final eng or ing as en or in, as many speakers say them.
bool SoundAlike(const Syllable& a, const Syllable& b);

// A name that reads as another word: the characters as they stand in the full
// name (surname included where it matters) and the word they sound like (GBK).
struct AvoidedReading {
  std::string text;
  std::string reads;
};

// The readings of a name, one tone-marked syllable (GBK) per character; "" for
// a character without a reading.
struct NameReadings {
  std::vector<std::string> surname;
  std::vector<std::string> given;
};

// What can make a name awkward to say.
enum class SoundFault {
  OneTone,         // every syllable of a name of three or more shares one tone
  GivenAlike,      // the two given syllables sound alike (a doubled character aside)
  RepeatsSurname,  // a given syllable sounds like the surname's
  ReadsAsWord,     // the name contains an entry of the avoided list
};
struct SoundFinding {
  SoundFault fault;
  std::string detail;  // GBK: the tone's number, the characters, or the word it reads as
};

// Judges given names after one surname: the surname's syllables are read once
// and the avoided list is indexed by its first character, so that a run over
// thousands of names stays quick. The list must outlive the judge.
class SoundJudge {
 public:
  SoundJudge(std::string_view surname, const std::vector<std::string>& surnameReadings,
             const std::vector<AvoidedReading>& avoided);
  // The faults of a given name (GBK, whole characters) with its syllables,
  // one by one or as a stored reading ("róu jiā").
  std::vector<SoundFinding> Findings(std::string_view given,
                                     const std::vector<std::string>& readings) const;
  std::vector<SoundFinding> Findings(std::string_view given, std::string_view reading) const;

 private:
  static constexpr size_t kMostSyllables = 4;
  std::vector<SoundFinding> Findings(std::string_view given,
                                     const std::array<Syllable, kMostSyllables>& syllables,
                                     size_t count) const;

  std::string surname_;
  bool surnameComplete_ = true;
  std::vector<std::string> surnameFolded_;
  std::vector<int> surnameTones_;
  // The avoided entries by the code of their first character, and which codes
  // start one (most characters of a name start none).
  std::vector<std::pair<std::uint16_t, const AvoidedReading*>> avoided_;
  std::vector<bool> startsAvoided_;
};

// The faults of one name. `surname` and `given` are GBK texts of whole
// characters, `readings` their syllables.
std::vector<SoundFinding> SoundFindings(std::string_view surname, std::string_view given,
                                        const NameReadings& readings,
                                        const std::vector<AvoidedReading>& avoided);

// The one-line verdict on the sound of a name (GBK), without a label:
// "声调有起伏，读来响亮顺口。" or the faults in plain words.
std::string SoundVerdict(const std::vector<SoundFinding>& findings, const NameReadings& readings);

// The syllables joined by blanks, "？" for a character without a reading.
std::string ReadingText(const NameReadings& readings);

// The syllables of a stored reading, separated by blanks ("yù chí").
std::vector<std::string> SyllablesOf(std::string_view reading);

// The readings and the avoided list in the naming database (`zipy`, `xingpy`,
// `jmbi`). The lookups run on `lookup`; each throws DataError when it fails.
class NameSoundTable {
 public:
  explicit NameSoundTable(ReferenceStore& lookup);

  // A surname as it is read as a surname (单 shàn, 尉迟 yù chí); a surname
  // outside our list is read character by character.
  std::vector<std::string> SurnameReadings(std::string_view surname);
  // One character as it is read in a given name; "" when unknown.
  std::string CharacterReading(std::string_view character);
  NameReadings ReadingsOf(std::string_view surname, std::string_view given);
  const std::vector<AvoidedReading>& Avoided();

 private:
  ReferenceStore& lookup_;
  bool avoidedLoaded_ = false;
  std::vector<AvoidedReading> avoided_;
};

}  // namespace zorvan
