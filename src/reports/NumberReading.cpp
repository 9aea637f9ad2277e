#include "reports/NumberReading.h"

#include <algorithm>
#include <utility>

#include "data/ReferenceStore.h"
#include "numerology/NumberFortune.h"
#include "text/Gbk.h"
#include "text/Text.h"

namespace zorvan {

namespace {

constexpr int kPhoneModulus = 80;

// The text before the first "|" and the rest after it; without a "|" the whole
// text is the rest.
std::pair<std::string, std::string> SplitAtBar(const std::string& text) {
  const size_t bar = text.find('|');
  if (bar == std::string::npos) return {std::string(), text};
  return {text.substr(0, bar), text.substr(bar + 1)};
}

}  // namespace

std::string WrittenNumber(std::string_view text) {
  const std::string trimmed = Trim(text);
  const std::string wideBlank = Gbk("　");
  std::string number;
  for (size_t at = 0; at < trimmed.size();) {
    const size_t length = std::max<size_t>(GbkCharacterLength(trimmed, at), 1);
    const std::string_view character = std::string_view(trimmed).substr(at, length);
    at += length;
    const bool blank = character == " " || character == "\t" || character == wideBlank;
    const bool dash =
        character == "-" && !number.empty() && number.back() >= '0' && number.back() <= '9';
    if (!blank && !dash) number += character;
  }
  return number;
}

std::string PhoneKey(std::string_view number) {
  const std::string digits = BytesAt(Trim(number), 8, std::string::npos);
  // A text with a sign or blanks inside is no number of the field either.
  if (!IsDecimalInteger(digits) || digits[0] == '-' || digits[0] == '+') {
    throw ConversionError(Gbk("手机号码应为 11 位数字。"));
  }
  return std::to_string(StrToInt(digits) % kPhoneModulus);
}

NumberReading ReadPhoneNumber(std::string_view fieldText) {
  NumberReading reading;
  const std::string number = WrittenNumber(fieldText);
  if (number.empty()) {
    reading.message = Gbk("请输入11位手机号码！");
    return reading;
  }
  const std::string key = PhoneKey(number);
  ReferenceStore query(ConnectionStringFor(kDreamDb));
  RunLookup(FailurePolicy::SilentAbort, [&query, &key] {
    query.Open("select title,jx,content from shouji where num = '" + key + "'");
  });
  reading.number = number;
  if (!query.IsEmpty()) {
    reading.title = Trim(query.FieldText("title"));
    reading.fortune = Trim(query.FieldText("jx"));
    reading.content = Trim(query.FieldText("content"));
  }
  return reading;
}

NumberReading ReadNumberFortune(std::string_view fieldText, std::string_view emptyMessage,
                                std::string_view field) {
  NumberReading reading;
  const std::string number = WrittenNumber(fieldText);
  if (number.empty()) {
    reading.message = std::string(emptyMessage);
    return reading;
  }
  reading.number = number;
  const auto [verse, rest] = SplitAtBar(NumberFortuneText(number, field));
  const auto [fortune, content] = SplitAtBar(rest);
  reading.title = verse;
  reading.fortune = fortune;
  reading.content = content;
  return reading;
}

NumberReading ReadNumber(NumberTool tool, std::string_view fieldText) {
  switch (tool) {
    case NumberTool::Phone:
      return ReadPhoneNumber(fieldText);
    case NumberTool::Qq:
      return ReadNumberFortune(fieldText, Gbk("请输入你的QQ号码！"), Gbk("QQ号码"));
    case NumberTool::Any:
      break;
  }
  return ReadNumberFortune(fieldText, Gbk("请输入你的号码！"), Gbk("号码"));
}

std::string NumberFirstCaption(NumberTool tool) {
  switch (tool) {
    case NumberTool::Phone:
      return Gbk("手机号码是：");
    case NumberTool::Qq:
      return Gbk("qq号码是：");
    case NumberTool::Any:
      break;
  }
  return Gbk("输入号码是：");
}

std::string NumberReadingLine(int line, const NumberReading& reading,
                              std::string_view firstCaption) {
  switch (line) {
    case 0:
      return std::string(firstCaption) + reading.number;
    case 1:
      return Gbk("状态：") + reading.title;
    case 2:
      return Gbk("吉凶：") + reading.fortune;
    default:
      return Gbk("具体表现：") + reading.content;
  }
}

}  // namespace zorvan
