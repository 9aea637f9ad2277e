#include "DreamTable.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "reports/DreamBook.h"
#include "text/Gbk.h"

namespace zorvan::datagen {

namespace {

size_t ColumnIndex(const Table& table, std::string_view name) {
  const auto at = std::find(table.columns.begin(), table.columns.end(), name);
  if (at == table.columns.end()) {
    throw std::runtime_error("dream/dreams.tsv: no column " + std::string(name));
  }
  return static_cast<size_t>(at - table.columns.begin());
}

}  // namespace

void AddDreamTexts(DbWriter& db, const Sources& sources) {
  const std::filesystem::path file = sources.data / "dream" / "dreams.tsv";
  if (!std::filesystem::exists(file)) return;
  const Table table = ReadTsv(file);
  const size_t category = ColumnIndex(table, "CLASEID");
  const size_t title = ColumnIndex(table, "TITLE");
  const size_t text = ColumnIndex(table, "text");
  std::vector<std::vector<std::string>> rows;
  rows.reserve(table.rows.size());
  for (const std::vector<std::string>& row : table.rows) {
    const std::string gbk = Utf8ToGbk(row.at(text));
    if (GbkToUtf8(gbk) != row.at(text)) {
      throw std::runtime_error("dream/dreams.tsv: the text of " + row.at(title) +
                               " holds a character GBK lacks");
    }
    rows.push_back({row.at(title), EncodeDreamText(gbk), row.at(category)});
  }
  db.Insert("JMTable", {"TITLE", "CONENT", "CLASEID"}, rows);
}

}  // namespace zorvan::datagen
