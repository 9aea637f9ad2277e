#pragma once

#include <string>
#include <string_view>

namespace zorvan {

// The longest texts the program takes from a user, in characters (a GBK
// character of two bytes counts as one, and so does a single byte). Longer
// input is refused with a message before any work starts.
inline constexpr size_t kSurnameLimit = 4;          // 复姓 and the rarer longer surnames fit
inline constexpr size_t kDreamThemeLimit = 20;      // a dream theme to look up
inline constexpr size_t kCharacterListLimit = 100;  // characters whose strokes or elements to list

// The number of characters of a GBK text.
size_t GbkCharacterCount(std::string_view gbk);

// The message (GBK) for a text over its limit, or "" when it fits.
std::string SurnameTooLong(std::string_view gbk);
std::string DreamThemeTooLong(std::string_view gbk);
std::string CharacterListTooLong(std::string_view gbk);

}  // namespace zorvan
