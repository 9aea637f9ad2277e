#include "AlmanacTable.h"

#include <stdexcept>

#include "Unihan.h"

namespace zorvan::datagen {

void LoadAlmanac(DbWriter& db, const Sources& sources) {
  const std::filesystem::path file = sources.data / "almanac" / "huangdao.tsv.bz2";
  Table table = ParseTsv(ReadBzip2File(file), file.string());
  const std::vector<std::string> expected = {"gn",   "nn",   "suici", "tszf", "wuhang", "cong",
                                             "pzbj", "jsyq", "yi",    "xsyq", "ji"};
  if (table.columns != expected) {
    throw std::runtime_error(file.string() + ": unexpected columns");
  }
  db.Insert("huangdao", table.columns, table.rows);
}

}  // namespace zorvan::datagen
