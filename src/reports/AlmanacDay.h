#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calendar/CalendarTypes.h"

namespace zorvan {

class ReferenceStore;

// The almanac entry of one day, as the auspicious-day window shows it.
struct AlmanacLookup {
  enum class Outcome {
    Message,  // the fields are empty, no date or a day outside the almanac: `message` says which
    NoRow,    // the table has no row for the day: the window keeps what it showed
    Found,    // `overview` and `lines` hold the entry
  };
  Outcome outcome = Outcome::NoRow;
  std::string message;             // GBK
  std::string overview;            // the date text, two blanks and the day's overview
  std::vector<std::string> lines;  // nine labelled lines with empty lines between
};

// Looks up the day the three field texts name (trimmed, joined with "-" as they
// stand) in `huangdao` with `query`, a store on VelBirth.dll. A day before the
// first or after the last day of the almanac gets a message that names the days
// it holds. A data error is not caught.
AlmanacLookup LookUpAlmanacDay(std::string_view year, std::string_view month, std::string_view day,
                               ReferenceStore& query);

// The stem and branch of a day (GBK), 1949-10-01 being 甲子.
std::string DayPillarText(const SolarDate& date);

// The first and the last day the almanac holds (both zero when it is empty).
struct AlmanacSpan {
  SolarDate first;
  SolarDate last;
};
AlmanacSpan AlmanacDays(ReferenceStore& query);

// The activities the almanac's 宜 lists name, the most frequent first; the
// words that are no activity (馀事勿取, 诸事不宜, 无) are left out. GBK.
std::vector<std::string> AlmanacActivities(ReferenceStore& query);

// A day from `from` to `to` (inclusive) whose 宜 list names an activity and whose
// 忌 list does not.
struct AlmanacMatch {
  SolarDate date;
  std::string pillar;    // GBK
  std::string overview;  // the trimmed `nn`
  // The three parts of the overview, GBK: the lunar date ("农历冬月十一"), the
  // officer of the twelve ("平日") and the spirit on duty ("玉堂黄道吉日").
  std::string lunarDate;
  std::string officer;
  std::string spirit;
};
std::vector<AlmanacMatch> FindAlmanacDays(std::string_view activity, const SolarDate& from,
                                          const SolarDate& to, ReferenceStore& query);

// True when the blank-separated list holds the word.
bool ActivityListHas(std::string_view list, std::string_view word);

}  // namespace zorvan
