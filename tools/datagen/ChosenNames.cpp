#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>

#include "DbWriter.h"

namespace zorvan::datagen {
namespace {

// Folds the values of one column of a table into a map from the key column.
std::map<std::string, std::vector<std::string>> KeyedRows(const Table& table,
                                                          const std::string& key,
                                                          const std::string& file) {
  const size_t k = ColumnIndex(table, key, file);
  std::map<std::string, std::vector<std::string>> out;
  for (const auto& row : table.rows) out.emplace(row[k], row);
  return out;
}

// A fixed order that mixes the themed batches, so that names of one score and
// tier do not come theme by theme: FNV-1a of the name.
uint32_t MixedOrder(const std::string& name) {
  uint32_t hash = 2166136261u;
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  return hash;
}

}  // namespace

void AddChosenNameTables(DbWriter& db, const Sources& sources) {
  const std::filesystem::path folder = sources.data / "names";

  const Table readings = ReadTsv(folder / "pinyin.tsv");
  db.Insert("zipy", readings.columns, readings.rows);
  const auto readingOf = KeyedRows(readings, "zi", "pinyin.tsv");
  const Table surnames = ReadTsv(folder / "surname_pinyin.tsv");
  db.Insert("xingpy", surnames.columns, surnames.rows);
  if (std::filesystem::exists(folder / "unfortunate.tsv")) {
    const Table avoided = ReadTsv(folder / "unfortunate.tsv");
    db.Insert("jmbi", avoided.columns, avoided.rows);
  }

  std::map<std::string, std::vector<std::string>> sourceOf;
  if (std::filesystem::exists(folder / "sources.tsv")) {
    sourceOf = KeyedRows(ReadTsv(folder / "sources.tsv"), "mc", "sources.tsv");
  }

  std::vector<std::filesystem::path> batches;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("chosen_", 0) == 0 && entry.path().extension() == ".tsv") {
      batches.push_back(entry.path());
    }
  }
  std::sort(batches.begin(), batches.end());

  struct Row {
    std::string mc, xb, yy, cc, jz, py;
  };
  std::vector<Row> rows;
  std::set<std::string> seen;
  for (const auto& path : batches) {
    const std::string file = path.filename().string();
    const Table batch = ReadTsv(path);
    const size_t mc = ColumnIndex(batch, "mc", file);
    const size_t xb = ColumnIndex(batch, "xb", file);
    const size_t yy = ColumnIndex(batch, "yy", file);
    for (const auto& fields : batch.rows) {
      Row row;
      row.mc = fields[mc];
      // A name in two batches is kept from the first.
      if (!seen.insert(row.mc).second) continue;
      row.xb = fields[xb] == "男女" ? "0" : fields[xb];
      if (row.xb != "0" && row.xb != "男" && row.xb != "女") {
        throw std::runtime_error(file + ": " + row.mc + ": sex " + fields[xb]);
      }
      row.yy = fields[yy];
      if (auto s = sourceOf.find(row.mc); s != sourceOf.end()) {
        row.cc = s->second[1];
        row.jz = s->second[2];
      }
      for (const std::string& c : Utf8Characters(row.mc)) {
        auto r = readingOf.find(c);
        if (r == readingOf.end()) throw std::runtime_error(file + ": no reading of " + c);
        row.py += (row.py.empty() ? "" : " ") + r->second[1];
      }
      rows.push_back(std::move(row));
    }
  }
  // Among names of one score the shortlist tier comes first (tiers.tsv: 1 for
  // names a parent would shortlist, 2 for the plainer ones; 2 when unlisted).
  std::map<std::string, int> tierOf;
  if (std::filesystem::exists(folder / "tiers.tsv")) {
    const Table tiers = ReadTsv(folder / "tiers.tsv");
    const size_t mc = ColumnIndex(tiers, "mc", "tiers.tsv");
    const size_t tier = ColumnIndex(tiers, "tier", "tiers.tsv");
    for (const auto& fields : tiers.rows) tierOf[fields[mc]] = std::stoi(fields[tier]);
  }
  auto order = [&tierOf](const Row& row) {
    const auto tier = tierOf.find(row.mc);
    return std::make_pair(tier == tierOf.end() ? 2 : tier->second, MixedOrder(row.mc));
  };
  std::stable_sort(rows.begin(), rows.end(),
                   [&order](const Row& a, const Row& b) { return order(a) < order(b); });
  std::vector<std::vector<std::string>> cells;
  int id = 0;
  for (const Row& row : rows) {
    ++id;
    cells.push_back({std::to_string(id), row.mc, std::to_string(Utf8Characters(row.mc).size()),
                     row.xb, row.yy, row.cc, row.jz, row.py, std::to_string(id)});
  }
  db.Insert("jm", {"id", "mc", "zs", "xb", "yy", "cc", "jz", "py", "px"}, cells);

  // Strokes and elements as the name lookups find them in `word`.
  for (const char* pair : {"1", "2"}) {
    const std::string n = pair;
    const std::string c = "substr(mc, " + n + ", 1)";
    db.Exec("UPDATE jm SET bh" + n + " = coalesce((select bh from word where zi = " + c +
            " or ft = " + c + "), 0), wh" + n + " = coalesce((select wuhang from word where zi = " +
            c + " or ft = " + c + "), '') WHERE length(mc) >= " + n);
  }
  db.Exec("UPDATE jm SET bh2 = 0, wh2 = '' WHERE length(mc) = 1");
}

}  // namespace zorvan::datagen
