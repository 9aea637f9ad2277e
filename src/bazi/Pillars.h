#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/CalendarTypes.h"

namespace zorvan {

// A stem-branch pair: stem 0 = 甲 .. 9 = 癸, branch 0 = 子 .. 11 = 亥.
struct Pillar {
  int stem = 0;
  int branch = 0;

  // The pillar k places further on in the sixty-cycle (k may be negative).
  Pillar Stepped(int k) const;
  std::string Text() const;        // "甲子" (GBK)
  std::string StemText() const;    // "甲"
  std::string BranchText() const;  // "子"
  bool operator==(const Pillar&) const = default;
};

// The eight characters of a birth moment with the conception and luck pillars,
// the hidden stems and the birthday personality text. Texts are GBK.
struct FourPillars {
  Pillar yearPillar, monthPillar, dayPillar, hourPillar;
  Pillar conceptionPillar;
  std::string conceptionText;  // the conception pillar's text and one blank
  bool isMale = false;
  bool forward = false;  // the luck pillars run forward in the cycle
  int luckStartDays = 0;
  int luckStartAge = 0;
  std::string luckStartText;
  std::array<Pillar, 10> luckPillars{};
  std::string luckLine;    // ten pillar texts, three blanks apart
  std::string nayinLine;   // "纳音：" + ten nayin words, each with one blank after it
  std::string tenGodLine;  // "十神：" + ten ten-gods words, each with three blanks after it
  std::string yearHidden, monthHidden, hourHidden;
  std::string personalityText;
};

// The hidden stems of a branch 0-11, as stored ("癸", "癸辛己", ...).
std::string HiddenStemsOf(int branch);

// True for the twelve solar terms that open a month (立春, 惊蛰, ... 小寒); GBK.
bool IsJieTerm(std::string_view name);

// The message a rejected birth date shows.
extern const char* const kFourPillarsDateMessage;  // UTF-8

// The record the eight-characters report reads after ComputeFourPillars; shared
// by the whole program and used on the user-interface thread only.
FourPillars& SharedFourPillars();

// Computes the pillars of a Gregorian birth date and hour (0-23) into `record`.
// A February day past the month's end or a 31st in a 30-day month is refused:
// the result is false and `record` keeps what it held. `sexText` is the GBK
// text of the sex list ("男" runs male). The lookups swallow their errors.
bool ComputeFourPillars(int year, int month, int day, int hour, std::string_view sexText,
                        FourPillars& record);
// The same into SharedFourPillars().
bool ComputeFourPillars(int year, int month, int day, int hour, std::string_view sexText);

// The line between the sections of the eight-characters report (UTF-8).
extern const char* const kBaziSeparator;

// Recomputes the shared pillars, then appends the separator, "性格简评：" and four
// blanks with the personality text the shared record holds (also when the date
// was refused). Returns false when the date was refused.
bool AppendPersonalitySection(int year, int month, int day, int hour, std::string_view sexText,
                              std::vector<std::string>& lines);

}  // namespace zorvan
