#include "reports/AlmanacDay.h"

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
  size_t i = 0;
  while (i < list.size()) {
    while (i < list.size() && static_cast<unsigned char>(list[i]) <= ' ') ++i;
    size_t end = i;
    while (end < list.size() && static_cast<unsigned char>(list[end]) > ' ') ++end;
    if (end > i && list.substr(i, end - i) == word) return true;
    i = end;
  }
  return false;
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
    matches.push_back({date, DayPillarText(date), Trim(query.FieldText("nn"))});
  }
  query.Close();
  return matches;
}

}  // namespace zorvan
