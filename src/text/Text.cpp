/*
 * Turns typed text into values and values into text: trimming, 1-based byte slicing and search,
 * decimal formatting, integer parsing, SQL quoting and printf formatting. StrToInt builds on
 * TryStrToInt, and on failure its exception message comes from NotANumberMessage, which quotes the
 * value through QuotedValue.
 */
#include "text/Text.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "text/Gbk.h"

namespace zorvan {

std::string Trim(std::string_view text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && static_cast<unsigned char>(text[begin]) <= 0x20) ++begin;
  while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 0x20) --end;
  return std::string(text.substr(begin, end - begin));
}

std::string BytesAt(std::string_view text, size_t first, size_t count) {
  // Position 0 is read as 1, so BytesAt("abcdef", 0, 3) and BytesAt("abcdef", 1, 3) both give
  // "abc"; BytesAt("abcdef", 2, 3) gives "bcd".
  if (first == 0) first = 1;
  if (first > text.size()) return {};
  return std::string(text.substr(first - 1, count));
}

size_t BytePos(std::string_view needle, std::string_view text) {
  size_t at = text.find(needle);
  // Adds 1 so that a match at the first byte reads 1, leaving 0 free to mean not found.
  return at == std::string_view::npos ? 0 : at + 1;
}

std::string FormatDecimal(double value) {
  if (value == 0) return "0";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  std::string text = buffer;
  if (text.find('e') == std::string::npos) return text;
  // Large or tiny magnitudes: write them out without an exponent.
  std::snprintf(buffer, sizeof buffer, "%.15f", value);
  text = buffer;
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

bool IsDecimalInteger(std::string_view text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

bool TryStrToInt(std::string_view text, int& value) {
  std::string trimmed = Trim(text);
  if (!IsDecimalInteger(trimmed)) return false;
  errno = 0;
  // The text has already been checked as sign and digits, so strtoll parses all of it; ERANGE and
  // the int bounds catch values that do not fit, and `value` is left untouched on any failure.
  long long parsed = std::strtoll(trimmed.c_str(), nullptr, 10);
  if (errno == ERANGE || parsed < std::numeric_limits<int>::min() ||
      parsed > std::numeric_limits<int>::max()) {
    return false;
  }
  value = static_cast<int>(parsed);
  return true;
}

namespace {
// Longer values are cut in a message; a name, a date or a number fits.
constexpr size_t kQuotedBytes = 24;
}  // namespace

std::string QuotedValue(std::string_view gbk) {
  const std::string trimmed = Trim(gbk);
  std::string quoted;
  for (size_t i = 0; i < trimmed.size();) {
    const size_t length = GbkCharacterLength(trimmed, i);
    // The character's own bytes are checked for being a real GBK character, so a well-shaped pair
    // with no character behind it is skipped like a stray byte.
    if (length == 0 || !IsWellFormedGbk(std::string_view(trimmed).substr(i, length))) {
      i += std::max<size_t>(length, 1);  // a stray byte, or a code of no character
      continue;
    }
    // A character is kept only if it fits in 24 bytes: thirteen Chinese characters (26 bytes) keep
    // twelve and get "…" behind, so the result may run past 24 bytes by the ellipsis.
    if (quoted.size() + length > kQuotedBytes) return quoted + Gbk("…");
    quoted.append(trimmed, i, length);
    i += length;
  }
  return quoted;
}

std::string NotANumberMessage(std::string_view field, std::string_view value) {
  const std::string quoted = QuotedValue(value);
  // Four messages: with or without a field name, each for an empty or a non-empty quoted value.
  if (field.empty()) {
    return quoted.empty() ? Gbk("没有填写数字。")
                          : Concat(Gbk("“"), quoted, Gbk("”不是有效的数字。"));
  }
  if (quoted.empty()) return Concat(field, Gbk("没有填写，请填写数字。"));
  return Concat(field, " ", quoted, Gbk(" 不是有效的数字，请重新输入。"));
}

int StrToInt(std::string_view text, std::string_view field) {
  int value = 0;
  if (!TryStrToInt(text, value)) throw ConversionError(NotANumberMessage(field, text));
  return value;
}

std::string QuotedSql(std::string_view text) {
  std::string quoted = "'";
  for (char c : text) {
    quoted += c;
    // Each inner quote is doubled: O'Neil becomes 'O''Neil'.
    if (c == '\'') quoted += '\'';
  }
  quoted += '\'';
  return quoted;
}

std::string Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  // The first vsnprintf uses up a va_list, so it measures with a copy and the second call writes
  // from the untouched original.
  va_copy(copy, args);
  int size = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  // A negative size (a formatting failure) or zero gives an empty string; the +1 below lets
  // vsnprintf place its terminator in the string's own trailing null.
  std::string text(size > 0 ? static_cast<size_t>(size) : 0, '\0');
  if (size > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
  va_end(args);
  return text;
}

}  // namespace zorvan
