#include "reports/AlmanacDay.h"

#include <algorithm>
#include <map>

#include "calendar/SolarDays.h"
#include "data/ReferenceStore.h"
#include "tables/LunarTables.h"
#include "text/DateText.h"
#include "text/Gbk.h"
#include "text/Text.h"

namespace zorvan {

namespace {

struct AlmanacField {
  std::string_view label;  // UTF-8; an ASCII colon, not the full-width one
  std::string_view column;
};

constexpr AlmanacField kFields[] = {
    {"岁次:", "suici"}, {"每日胎神占方:", "tszf"}, {"五行:", "wuhang"},
    {"冲:", "cong"},    {"彭祖百忌:", "pzbj"},     {"吉神宜趋:", "jsyq"},
    {"宜:", "yi"},      {"凶神宜忌:", "xsyq"},     {"忌:", "ji"},
};

constexpr SolarDate kFirstJiaziDay{1949, 10, 1};

// The blank-separated words of a list, in order.
std::vector<std::string_view> Words(std::string_view list) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < list.size()) {
    while (i < list.size() && static_cast<unsigned char>(list[i]) <= ' ') ++i;
    size_t end = i;
    while (end < list.size() && static_cast<unsigned char>(list[end]) > ' ') ++end;
    if (end > i) words.push_back(list.substr(i, end - i));
    i = end;
  }
  return words;
}

// The message for a day the almanac does not hold, naming the days it does.
std::string OutsideMessage(const AlmanacSpan& span) {
  if (span.first == SolarDate{}) return Gbk("黄历中没有任何日子!");
  return Gbk("本黄历收录") + FormatShortDate(span.first) + Gbk("至") + FormatShortDate(span.last) +
         Gbk("的日子，请在此范围内选择!");
}

}  // namespace

AlmanacLookup LookUpAlmanacDay(std::string_view year, std::string_view month, std::string_view day,
                               ReferenceStore& query) {
  AlmanacLookup result;
  const std::string y = Trim(year);
  const std::string m = Trim(month);
  const std::string d = Trim(day);
  result.outcome = AlmanacLookup::Outcome::Message;
  if (y.empty()) {
    result.message = Gbk("请选择年!");
    return result;
  }
  if (m.empty()) {
    result.message = Gbk("请选择月!");
    return result;
  }
  if (d.empty()) {
    result.message = Gbk("请选择日!");
    return result;
  }
  const std::string dateText = y + "-" + m + "-" + d;
  SolarDate date;
  if (!TryParseShortDate(dateText, date)) {
    result.message = Gbk("请选择有效的日期!");
    return result;
  }

  query.Close();
  query.Open("Select top 1 * from huangdao where gn = #" + dateText + "#");
  if (query.IsEmpty()) {
    query.Close();
    const AlmanacSpan span = AlmanacDays(query);
    if (date < span.first || span.last < date) {
      result.message = OutsideMessage(span);
      return result;
    }
    result.outcome = AlmanacLookup::Outcome::NoRow;
    return result;
  }
  result.outcome = AlmanacLookup::Outcome::Found;
  result.overview = dateText + "  " + Trim(query.FieldText("nn"));
  for (const AlmanacField& field : kFields) {
    if (!result.lines.empty()) result.lines.emplace_back();
    result.lines.push_back(Gbk(field.label) + Trim(query.FieldText(field.column)));
  }
  return result;
}

std::string DayPillarText(const SolarDate& date) {
  const std::int64_t offset = ((DayNumber(date) - DayNumber(kFirstJiaziDay)) % 60 + 60) % 60;
  return HeavenlyStems[static_cast<size_t>(offset % 10)] +
         EarthlyBranches[static_cast<size_t>(offset % 12)];
}

bool ActivityListHas(std::string_view list, std::string_view word) {
  const std::vector<std::string_view> words = Words(list);
  return std::find(words.begin(), words.end(), word) != words.end();
}

AlmanacSpan AlmanacDays(ReferenceStore& query) {
  query.Close();
  query.Open("select min(gn) as first, max(gn) as last from huangdao");
  AlmanacSpan span;
  if (!query.IsEmpty() && !query.FieldIsNull(0)) {
    span.first = ParseShortDate(query.FieldText(0));
    span.last = ParseShortDate(query.FieldText(1));
  }
  query.Close();
  return span;
}

std::vector<std::string> AlmanacActivities(ReferenceStore& query) {
  const std::string notActivities[] = {Gbk("馀事勿取"), Gbk("诸事不宜"), Gbk("无")};
  query.Close();
  query.Open("select yi, count(*) as days from huangdao group by yi");
  std::map<std::string, long long> days;
  for (query.First(); !query.Eof(); query.Next()) {
    const int count = query.FieldInt(1);
    const std::string list = query.FieldText(0);
    for (std::string_view word : Words(list)) days[std::string(word)] += count;
  }
  query.Close();
  std::vector<std::pair<std::string, long long>> ranked(days.begin(), days.end());
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  std::vector<std::string> activities;
  for (const auto& [word, count] : ranked) {
    if (std::find(std::begin(notActivities), std::end(notActivities), word) ==
        std::end(notActivities)) {
      activities.push_back(word);
    }
  }
  return activities;
}

std::vector<AlmanacMatch> FindAlmanacDays(std::string_view activity, const SolarDate& from,
                                          const SolarDate& to, ReferenceStore& query) {
  const std::string word = Trim(activity);
  query.Close();
  query.Open("select gn, nn, yi, ji from huangdao where gn >= #" + FormatShortDate(from) +
             "# and gn <= #" + FormatShortDate(to) + "# order by gn");
  std::vector<AlmanacMatch> matches;
  for (query.First(); !query.Eof(); query.Next()) {
    if (!ActivityListHas(query.FieldText("yi"), word) ||
        ActivityListHas(query.FieldText("ji"), word)) {
      continue;
    }
    const SolarDate date = ParseShortDate(query.FieldText("gn"));
    AlmanacMatch match{date, DayPillarText(date), Trim(query.FieldText("nn")), {}, {}, {}};
    const std::vector<std::string_view> parts = Words(match.overview);
    std::string* fields[] = {&match.lunarDate, &match.officer, &match.spirit};
    for (size_t i = 0; i < parts.size() && i < std::size(fields); ++i) *fields[i] = parts[i];
    matches.push_back(std::move(match));
  }
  query.Close();
  return matches;
}

}  // namespace zorvan
