#pragma once

// Reading the reference databases the build generated beside the executables.

#include <string>
#include <string_view>
#include <vector>

#include "TestConfig.h"
#include "data/ReferenceStore.h"
#include "text/Gbk.h"

namespace zorvan::testing {

// The connection text of a generated database file.
inline std::string GeneratedDb(std::string_view file) {
  return "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + std::string(ZORVAN_BIN_DIR) + "/" +
         std::string(file) + ";Persist Security Info=True";
}

// All rows of a query (UTF-8) on a generated database, as UTF-8 texts.
inline std::vector<std::vector<std::string>> GeneratedRows(std::string_view file,
                                                           const std::string& utf8Sql) {
  ReferenceStore store(GeneratedDb(file));
  store.Open(Utf8ToGbk(utf8Sql));
  std::vector<std::vector<std::string>> rows;
  for (store.First(); !store.Eof(); store.Next()) {
    std::vector<std::string> row;
    for (int i = 0; i < store.FieldCount(); ++i) row.push_back(GbkToUtf8(store.FieldText(i)));
    rows.push_back(row);
  }
  return rows;
}

}  // namespace zorvan::testing
