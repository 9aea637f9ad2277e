#pragma once

#include <string>
#include <string_view>

namespace zorvan {

// The four values a number window shows: the number as typed and the verdict,
// fortune and reading of it (GBK).
struct NumberReading {
  std::string message;  // set when the field is empty; nothing else is then set
  std::string number;
  std::string title;    // after "状态："
  std::string fortune;  // after "吉凶："
  std::string content;  // after "具体表现："
};

// A number as people write it, read for the tools: trimmed, without blanks and
// without the dashes between digits ("139 1234 5678", "139-1234-5678" give
// "13912345678"). A leading minus sign stays. GBK in and out.
std::string WrittenNumber(std::string_view text);

// The key of a mobile number in the `shouji` table: the characters from the
// 8th on read as a decimal integer, modulo 80, in decimal ("0" to "79"). Throws
// ConversionError "手机号码应为 11 位数字。" when they are no integer (also when
// the number has fewer than eight characters).
std::string PhoneKey(std::string_view number);

// The phone number window's analysis of its field text, read as WrittenNumber:
// the row of `shouji` (dream.dll) for the number's key. A key without a row
// gives empty values. A database failure throws SilentAbort; a text that does
// not reduce throws ConversionError.
NumberReading ReadPhoneNumber(std::string_view fieldText);

// The QQ and other-number windows' analysis of the field text read as
// WrittenNumber: the built-in fortune of the number modulo 81, split at "|".
// `emptyMessage` is the window's own message for an empty field, `field` the
// name of the number in the message of a ConversionError, thrown for a text
// that is no decimal integer.
NumberReading ReadNumberFortune(std::string_view fieldText, std::string_view emptyMessage,
                                std::string_view field = {});

// The three number tools, each with its message for an empty field and its
// caption of the number line; the windows and the terminal read through them.
enum class NumberTool {
  Phone,  // ReadPhoneNumber, "手机号码是："
  Qq,     // ReadNumberFortune, "请输入你的QQ号码！", "qq号码是："
  Any,    // ReadNumberFortune, "请输入你的号码！", "输入号码是："
};
NumberReading ReadNumber(NumberTool tool, std::string_view fieldText);
std::string NumberFirstCaption(NumberTool tool);

// The four result lines with their captions; `firstCaption` is the window's
// caption of the number line ("手机号码是：", "qq号码是：", "输入号码是：").
// GBK in and out.
std::string NumberReadingLine(int line, const NumberReading& reading,
                              std::string_view firstCaption);

}  // namespace zorvan
