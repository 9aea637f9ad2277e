// The bone-weight tables of dream.dll, expanded from the traditional weights of
// the sixty years, the lunar months and days and the twelve double hours.

#include <map>
#include <stdexcept>

#include "DbWriter.h"
#include "calendar/LunarCalendar.h"
#include "tables/LunarTables.h"
#include "text/Gbk.h"
#include "text/Text.h"

namespace zorvan::datagen {

namespace {

// Column 0 to column 1 of data/dream/<name>.tsv; empty when the file is absent.
std::map<std::string, std::string> WeightsByKey(const Sources& sources, const char* name) {
  std::map<std::string, std::string> weights;
  const std::filesystem::path file = sources.data / "dream" / (std::string(name) + ".tsv");
  if (!std::filesystem::exists(file)) return weights;
  for (const std::vector<std::string>& row : ReadTsv(file).rows) {
    if (row.size() < 2) throw std::runtime_error(file.string() + ": a row without a weight");
    weights[row[0]] = row[1];
  }
  return weights;
}

std::string WeightOf(const std::map<std::string, std::string>& weights, const std::string& key,
                     const char* table) {
  const auto found = weights.find(key);
  if (found == weights.end()) {
    throw std::runtime_error(std::string(table) + ": no weight for " + key);
  }
  return found->second;
}

}  // namespace

void AddBoneWeightTables(DbWriter& db, const Sources& sources) {
  const auto years = WeightsByKey(sources, "bone_year");
  const auto months = WeightsByKey(sources, "bone_month");
  const auto days = WeightsByKey(sources, "bone_day");
  const auto hours = WeightsByKey(sources, "bone_hour");

  if (!years.empty()) {
    std::vector<std::vector<std::string>> rows;
    for (int year = 1900; year <= 2100; ++year) {
      const std::string ganzhi = GbkToUtf8(BytesAt(GanzhiYearText(year), 1, 4));
      rows.push_back({std::to_string(year), WeightOf(years, ganzhi, "bone_year")});
    }
    db.Insert("chenggu1", {"year", "weight"}, rows);
  }
  if (!months.empty()) {
    std::vector<std::vector<std::string>> rows;
    for (int month = 1; month <= 12; ++month) {
      rows.push_back(
          {std::to_string(month), WeightOf(months, std::to_string(month), "bone_month")});
    }
    db.Insert("chenggu2", {"month2", "weight"}, rows);
  }
  if (!days.empty()) {
    std::vector<std::vector<std::string>> rows;
    for (int day = 1; day <= 30; ++day) {
      rows.push_back({std::to_string(day), WeightOf(days, std::to_string(day), "bone_day")});
    }
    db.Insert("chenggu3", {"day2", "weight"}, rows);
  }
  if (!hours.empty()) {
    std::vector<std::vector<std::string>> rows;
    for (int hour = 0; hour < 24; ++hour) {
      // 23:00 and 0:00 open the double hour 子, 1:00-2:59 丑, and so on.
      const std::string branch =
          GbkToUtf8(EarthlyBranches[static_cast<size_t>(((hour + 1) / 2) % 12)]);
      rows.push_back({std::to_string(hour), WeightOf(hours, branch, "bone_hour")});
    }
    db.Insert("chenggu4", {"time", "weight"}, rows);
  }
}

}  // namespace zorvan::datagen
