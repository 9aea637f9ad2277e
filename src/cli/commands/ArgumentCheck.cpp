#include "commands/ArgumentCheck.h"

#include <algorithm>
#include <stdexcept>

#include "commands/Command.h"
#include "text/DateText.h"
#include "text/Gbk.h"
#include "text/InputLimits.h"
#include "text/Text.h"

namespace zorvan::cli {
namespace {

bool TakesValue(const ArgumentInfo& argument) {
  // "--range FROM TO" is a flag before two positional arguments.
  return !argument.value.empty() && argument.value.find(' ') == std::string_view::npos;
}

const ArgumentInfo* OptionNamed(const CommandInfo& command, std::string_view name) {
  for (const ArgumentInfo& argument : command.arguments) {
    if (argument.name.starts_with("--") && Utf8ToGbk(argument.name) == name) return &argument;
  }
  return nullptr;
}

// The value is one of the blank-separated choices of the argument.
void CheckChoice(const ArgumentInfo& argument, std::string_view value) {
  if (argument.choices.empty()) return;
  const std::string choices = Utf8ToGbk(argument.choices);
  size_t at = 0;
  while (at < choices.size()) {
    size_t end = choices.find(' ', at);
    if (end == std::string::npos) end = choices.size();
    if (std::string_view(choices).substr(at, end - at) == value) return;
    at = end + 1;
  }
  const std::string rule = "须为以下之一：" + std::string(argument.choices);
  RefuseValue(Utf8ToGbk(argument.name), value, rule.c_str());
}

// A two-byte GBK character outside the symbol rows (punctuation, full-width
// letters and digits, kana, pinyin, box drawing).
bool IsChineseCharacter(std::string_view gbk) {
  if (gbk.size() != 2 || !IsWellFormedGbk(gbk)) return false;
  const auto lead = static_cast<unsigned char>(gbk[0]);
  return lead < 0xA1 || lead > 0xA9;
}

// "须为一到五个汉字", "须为一个汉字", "须为一到 100 个汉字" (UTF-8).
std::string CountRule(size_t maxCharacters, const char* noun) {
  static const char* const kNumerals[] = {"",   "一", "两", "三", "四", "五",
                                          "六", "七", "八", "九", "十"};
  if (maxCharacters == 1) return std::string("须为一个") + noun;
  const std::string count = maxCharacters <= 10 ? std::string(kNumerals[maxCharacters])
                                                : Concat(" ", std::to_string(maxCharacters), " ");
  return Concat("须为一到", count, "个", noun);
}

}  // namespace

void RefuseValue(std::string_view label, std::string_view value, const char* rule) {
  const std::string quoted = QuotedValue(value);
  const std::string what = quoted.empty() ? Concat(label, Gbk(" 没有给出取值："))
                                          : Concat(label, Gbk(" 的值“"), quoted, Gbk("”不可用："));
  throw std::invalid_argument(Concat(what, Utf8ToGbk(rule)));
}

void CheckOptionsOf(const CommandInfo& command, const std::vector<std::string>& args) {
  std::vector<const ArgumentInfo*> positional;
  for (const ArgumentInfo& argument : command.arguments) {
    if (!argument.name.starts_with("--")) positional.push_back(&argument);
  }
  size_t positionalAt = 0;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!arg.starts_with("--") || arg == "--") {
      if (positional.empty()) {
        throw std::invalid_argument(Concat(Gbk("多余的参数“"), QuotedValue(arg), Gbk("”")));
      }
      if (positionalAt < positional.size()) CheckChoice(*positional[positionalAt], arg);
      ++positionalAt;
      continue;
    }
    const ArgumentInfo* option = OptionNamed(command, arg);
    if (option == nullptr) {
      throw std::invalid_argument(Concat(Gbk("没有“"), QuotedValue(arg), Gbk("”这个选项")));
    }
    if (!TakesValue(*option)) continue;
    if (i + 1 >= args.size()) {
      throw std::invalid_argument(
          Concat(arg, Gbk(" 后面缺少取值（"), Utf8ToGbk(option->value), Gbk("）")));
    }
    CheckChoice(*option, args[++i]);
  }
}

int NumberValue(std::string_view label, std::string_view value, int min, int max) {
  int number = 0;
  const std::string text = Trim(value);
  if (!IsDecimalInteger(text) || !TryStrToInt(text, number) || number < min || number > max) {
    const std::string rule =
        "须为 " + std::to_string(min) + " 到 " + std::to_string(max) + " 之间的整数";
    RefuseValue(label, value, rule.c_str());
  }
  return number;
}

SolarDate DateValue(std::string_view label, std::string_view value, SolarDate first,
                    SolarDate last) {
  SolarDate date;
  if (!TryParseShortDate(Trim(value), date)) {
    RefuseValue(label, value, "须为确有的公历日子，写作 YYYY-MM-DD");
  }
  if (date < first || date > last) {
    const std::string rule = GbkToUtf8(Concat(Gbk("须在 "), FormatShortDate(first), Gbk(" 到 "),
                                              FormatShortDate(last), Gbk(" 之间")));
    RefuseValue(label, value, rule.c_str());
  }
  return date;
}

std::string HourValue(std::string_view label, std::string_view value) {
  // The branch of each clock hour, as the windows list them ("子 0" .. "子 23").
  static const char* const kBranches[] = {"子", "丑", "丑", "寅", "寅", "卯", "卯", "辰",
                                          "辰", "巳", "巳", "午", "午", "未", "未", "申",
                                          "申", "酉", "酉", "戌", "戌", "亥", "亥", "子"};
  const std::string text = Trim(value);
  for (int hour = 0; hour < 24; ++hour) {
    const std::string number = std::to_string(hour);
    const std::string item = Concat(Gbk(kBranches[hour]), " ", number);
    if (text == number || text == item) return item;
  }
  RefuseValue(label, value, "须为 0 到 23 的钟点，或窗口里的时辰写法，如“午 12”");
}

namespace {
// The trimmed text, refused when blank or over `maxCharacters` (or over the
// limit `tooLong` tells) with the rule for `noun`.
std::string BoundedText(std::string_view label, std::string_view value, size_t maxCharacters,
                        LimitMessage tooLong, const char* noun) {
  const std::string text = Trim(value);
  if (tooLong != nullptr) {
    if (std::string message = tooLong(text); !message.empty()) throw std::invalid_argument(message);
  }
  if (text.empty() || GbkCharacterCount(text) > maxCharacters) {
    RefuseValue(label, value, CountRule(maxCharacters, noun).c_str());
  }
  return text;
}
}  // namespace

std::string ChineseValue(std::string_view label, std::string_view value, size_t maxCharacters,
                         LimitMessage tooLong) {
  const std::string text = BoundedText(label, value, maxCharacters, tooLong, "汉字");
  for (size_t at = 0; at < text.size();) {
    const size_t length = std::max<size_t>(GbkCharacterLength(text, at), 1);
    if (!IsChineseCharacter(std::string_view(text).substr(at, length))) {
      RefuseValue(label, value, CountRule(maxCharacters, "汉字").c_str());
    }
    at += length;
  }
  return text;
}

std::string TextValue(std::string_view label, std::string_view value, size_t maxCharacters,
                      LimitMessage tooLong) {
  return BoundedText(label, value, maxCharacters, tooLong, "字");
}

}  // namespace zorvan::cli
