#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

class ReferenceStore;

// The key of the dream texts in dream.dll: the database generator encodes with
// it and the dream window decodes with it. Changing it means regenerating the
// database.
inline constexpr std::uint16_t kDreamTextKey = 0x6D2B;

// A stored `CONENT` text decoded: hexadecimal pairs to bytes, then seven rounds
// of a forward and a backward pass mixed with the key's high and low byte. A
// pair that is no hexadecimal number gives no byte and is counted in
// `badPairs` (the window beeps for each).
struct DecodedDreamText {
  std::string text;  // GBK
  int badPairs = 0;
};
DecodedDreamText DecodeDreamText(std::string_view stored, std::uint16_t key = kDreamTextKey);

// The stored form of a GBK text: what DecodeDreamText turns back into it, as
// upper-case hexadecimal pairs.
std::string EncodeDreamText(std::string_view gbk, std::uint16_t key = kDreamTextKey);

// The category names of `Tclass` in code order; empty when the query fails.
std::vector<std::string> DreamCategories(ReferenceStore& query);

// The themes of the category with this name (trimmed). Throws SilentAbort when
// the query fails.
std::vector<std::string> DreamEntries(std::string_view category, ReferenceStore& query);

// A look-up of a theme, exact or by substring, as the window shows it.
struct DreamLookup {
  enum class Outcome {
    Failed,   // the query did not run: nothing changes
    NoMatch,  // the pane is cleared and `message` is shown
    Found,    // the pane is cleared, `message` (if any) shown, then `lines` added
  };
  Outcome outcome = Outcome::Failed;
  std::string message;             // GBK, lines broken by "\r"
  std::vector<std::string> lines;  // GBK
  int badPairs = 0;                // malformed pairs met while decoding
};
DreamLookup LookUpDream(std::string_view theme, bool exact, ReferenceStore& query);

}  // namespace zorvan
