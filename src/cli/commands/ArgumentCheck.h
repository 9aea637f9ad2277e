#pragma once

// Checks of typed values at the border of the terminal front end. Each refusal
// is a std::invalid_argument (the usage error, exit code 2) whose message
// names the option or argument and quotes the value as typed. Labels and
// values are GBK.

#include <string>
#include <string_view>
#include <vector>

#include "calendar/CalendarTypes.h"

namespace zorvan::cli {

struct CommandInfo;

// Throws the usage error "LABEL 的值“VALUE”不可用：RULE" (RULE is UTF-8).
[[noreturn]] void RefuseValue(std::string_view label, std::string_view value, const char* rule);

// Every "--name" of `args` is an option of the command, a command without
// positional arguments gets none, every option that takes a
// value has one, and a value (or positional argument) with a fixed list of
// choices is one of them.
void CheckOptionsOf(const CommandInfo& command, const std::vector<std::string>& args);

// A whole number from `min` to `max`.
int NumberValue(std::string_view label, std::string_view value, int min, int max);

// A real Gregorian day YYYY-MM-DD from `first` to `last`.
SolarDate DateValue(std::string_view label, std::string_view value, SolarDate first,
                    SolarDate last);

// A clock hour: "0" to "23", or an hour item of the windows such as "午 12".
// Returns the item ("午 12").
std::string HourValue(std::string_view label, std::string_view value);

// The message of a text over one of the program's limits, "" when it fits
// (SurnameTooLong and its siblings).
using LimitMessage = std::string (*)(std::string_view gbk);

// Chinese characters only (no digits, letters, signs or symbols), from one to
// `maxCharacters` of them after trimming. A text over a program-wide limit gets
// that limit's message. Returns the trimmed text.
std::string ChineseValue(std::string_view label, std::string_view value, size_t maxCharacters,
                         LimitMessage tooLong = nullptr);

// A text of at most `maxCharacters` characters, not blank. Returns it trimmed.
std::string TextValue(std::string_view label, std::string_view value, size_t maxCharacters,
                      LimitMessage tooLong = nullptr);

// The days the lunar conversion knows.
inline constexpr SolarDate kFirstConvertedDay{1900, 1, 31};
inline constexpr SolarDate kLastConvertedDay{2100, 12, 31};

}  // namespace zorvan::cli
