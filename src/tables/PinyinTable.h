#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zorvan {

// The pinyin data of the nickname reading. The list and the grid are written
// by tools/pinyin/make-pinyin-grid.mjs into PinyinGrid.cpp.

// Syllables numbered 1 to 405, lower case with u-umlaut written v: 1 to 393 in
// alphabetical order (a to zuo), 394 empty, 395 to 405 later additions.
inline constexpr int kPinyinSyllableCount = 405;
extern const std::array<std::string_view, kPinyinSyllableCount> kPinyinSyllables;

// One syllable number (0 for none) per GBK double-byte code, lead bytes 0x81 to
// 0xFE by row and trail bytes 0x40 to 0xFE by column.
inline constexpr int kPinyinGridRows = 126;
inline constexpr int kPinyinGridColumns = 191;
extern const std::array<std::uint16_t, kPinyinGridRows * kPinyinGridColumns> kPinyinGrid;

// The syllable of a GBK double-byte code, or "" when it has none.
std::string_view PinyinOf(unsigned char lead, unsigned char trail);

}  // namespace zorvan
