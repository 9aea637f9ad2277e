#include "DreamTable.h"

#include <stdexcept>
#include <string>

#include "reports/DreamBook.h"
#include "text/Gbk.h"

namespace zorvan::datagen {

void AddDreamTexts(DbWriter& db, const Sources& sources) {
  const std::filesystem::path file = sources.data / "dream" / "dreams.tsv";
  if (!std::filesystem::exists(file)) return;
  const Table table = ReadTsv(file);
  const std::string name = "dream/dreams.tsv";
  const size_t category = ColumnIndex(table, "CLASEID", name);
  const size_t title = ColumnIndex(table, "TITLE", name);
  const size_t text = ColumnIndex(table, "text", name);
  std::vector<std::vector<std::string>> rows;
  rows.reserve(table.rows.size());
  for (const std::vector<std::string>& row : table.rows) {
    const std::string gbk = Utf8ToGbk(row.at(text));
    if (GbkToUtf8(gbk) != row.at(text)) {
      throw std::runtime_error(name + ": the text of " + row.at(title) +
                               " holds a character GBK lacks");
    }
    rows.push_back({row.at(title), EncodeDreamText(gbk), row.at(category)});
  }
  db.Insert("JMTable", {"TITLE", "CONENT", "CLASEID"}, rows);
}

}  // namespace zorvan::datagen
