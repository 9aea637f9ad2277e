#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

// Conversions between the GBK bytes the logic works on and UTF-8, the encoding of
// source literals, widgets, the terminal and the databases.

// Converts UTF-8 to GBK. Characters GBK cannot hold become '?'; malformed UTF-8
// bytes are dropped. Never throws.
std::string Utf8ToGbk(std::string_view utf8);

// Converts GBK to UTF-8. A byte that does not start a valid GBK character (for
// example half a character at the end of a text) becomes U+FFFD. Never throws.
std::string GbkToUtf8(std::string_view gbk);

// Shorthand for GBK text written as a UTF-8 literal in the source: Gbk("王").
inline std::string Gbk(std::string_view utf8) { return Utf8ToGbk(utf8); }

// True when the GBK text decodes completely (no stray lead or trail byte).
bool IsWellFormedGbk(std::string_view gbk);

// Bytes of the GBK character at byte `at`: 1 for ASCII (and the euro sign 0x80), 2 for a
// double-byte character, 0 for a byte that starts none (a stray trail or a lead at the end).
size_t GbkCharacterLength(std::string_view gbk, size_t at);

// The characters of a GBK text, each as its bytes; a byte that starts no
// character stands alone.
std::vector<std::string> GbkCharacters(std::string_view gbk);

// The two bytes of the GBK character at byte `at` as one number (0xB0A1 for 啊).
inline std::uint16_t GbkCode(std::string_view gbk, size_t at = 0) {
  return static_cast<std::uint16_t>((static_cast<unsigned char>(gbk[at]) << 8) |
                                    static_cast<unsigned char>(gbk[at + 1]));
}

// The first character of a UTF-8 text that GBK cannot hold (UTF-8), or ""
// when GBK holds them all.
std::string FirstCharacterOutsideGbk(std::string_view utf8);

}  // namespace zorvan
