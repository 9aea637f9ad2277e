#pragma once

#include <string>
#include <vector>

#include "calendar/CalendarTypes.h"

namespace zorvan {

// The field texts of the main window that the eight-characters report reads,
// GBK, as the user left them.
struct BaziInputs {
  std::string surname;  // Xing
  std::string year;     // SYear
  std::string month;    // SMonth
  std::string day;      // Sday
  std::string hour;     // Shour, the hour item, e.g. "午 12"
  std::string minute;   // CBFen, used untrimmed
  std::string sex;      // CBsex
  int dateKind = 0;     // ComDate: 0 公历, 1 农历
};

// What one press of "八字奥秘" produced.
struct BaziReportResult {
  enum class Outcome {
    Report,     // the whole report, to be shown in a new article window
    Message,    // missing or invalid input; `message` for ShowInfoMessage
    Error,      // a conversion error; `message` for the error report
    Abandoned,  // a bone-weight lookup failed; the action ends silently
  };
  Outcome outcome = Outcome::Report;
  std::string message;  // GBK
  // Plain messages (application title, OK button) to show in this order before
  // the report: the pillar computation's refusal of a date.
  std::vector<std::string> dateMessages;  // GBK
  // True when REbazi was cleared: it then holds `lines`, the report or the part
  // of it written before the action ended.
  bool replacesPane = false;
  std::vector<std::string> lines;  // GBK
};

// Validates the inputs, converts a lunar birth date and writes every line of
// the reading. `today` gives the age. Looks up Tgcode.dll and dream.dll in
// ProgramDirectory() and fills SharedFourPillars().
BaziReportResult BuildBaziReport(const BaziInputs& inputs, const SolarDate& today);

// The caption of the window that shows the report (UTF-8).
extern const char* const kBaziReportCaption;

}  // namespace zorvan
