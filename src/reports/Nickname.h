#pragma once

#include <string>
#include <string_view>

namespace zorvan {

// The letter form of a GBK text: Chinese characters become the upper-case first
// letter of their pinyin syllable, ASCII and full-width letters and digits stay,
// numbered symbols become their number, Greek letters their transliteration;
// a double-byte character without a letter gives "?", other characters nothing.
// At most 255 characters.
std::string NicknameLetterForm(std::string_view gbk);

// The personality trait (GBK) that the last letter of a nickname's letter form
// selects, digits read as letters (1-9 as A-I, 0 as J); empty when the form is
// empty or ends in no letter.
std::string NicknameTrait(std::string_view gbk);

// What the nickname window shows for its field text: either the message for
// an empty field, or the two result lines.
struct NicknameReading {
  std::string message;    // GBK; set when nothing is analysed
  std::string nameLine;   // "你的网名：…"
  std::string traitLine;  // "你的性格：…"
};
NicknameReading ReadNickname(std::string_view fieldText);

}  // namespace zorvan
