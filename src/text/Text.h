#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace zorvan {

// A text that does not convert to the number or date asked for. The message is
// the one the user sees (GBK): the field, the value as typed and what is wrong,
// e.g. "出生日期 2010-02-30 不存在，请重新选择。".
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A typed value as a message quotes it: trimmed, and when long cut after whole
// characters with "…" behind. Bytes that form no GBK character (a stray byte,
// an unassigned code) are left out, so a message never shows half a character.
std::string QuotedValue(std::string_view gbk);

// The message for a field whose text is no whole number (field and value GBK),
// e.g. "出生年 198O 不是有效的数字，请重新输入。". Without a field name the
// value alone is named.
std::string NotANumberMessage(std::string_view field, std::string_view value);

// The texts one after another, built in one buffer. Used instead of
// "literal" + std::string, which GCC 12 wrongly warns about at -O3 (-Wrestrict).
template <class... Parts>
std::string Concat(const Parts&... parts) {
  std::string text;
  text.reserve((std::string_view(parts).size() + ...));
  (text.append(std::string_view(parts)), ...);
  return text;
}

// Removes leading and trailing blanks and control characters (every byte up to 0x20).
std::string Trim(std::string_view text);

// The bytes from 1-based position `first`, at most `count` of them; empty when
// `first` lies past the end. Positions count GBK bytes, two per Chinese character.
std::string BytesAt(std::string_view text, size_t first, size_t count);

// 1-based byte position of the first occurrence of `needle`, or 0.
size_t BytePos(std::string_view needle, std::string_view text);

// Shortest plain decimal form with at most 15 significant digits: 86.5, 100, -1.
std::string FormatDecimal(double value);

// Decimal integer with optional sign and surrounding blanks; throws
// ConversionError with NotANumberMessage(field, text).
int StrToInt(std::string_view text, std::string_view field = {});
bool TryStrToInt(std::string_view text, int& value);

// True when the text is an optional sign followed by decimal digits only.
bool IsDecimalInteger(std::string_view text);

// A single quote-delimited SQL string literal with inner quotes doubled.
std::string QuotedSql(std::string_view text);

// printf-style formatting into a std::string.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace zorvan
