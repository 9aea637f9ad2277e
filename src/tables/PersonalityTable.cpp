#include "tables/PersonalityTable.h"

#include <array>

#include "text/Gbk.h"
#include "text/Text.h"

namespace zorvan {

namespace {

using Table = std::array<std::string, kPersonalityTableSize>;

Table ParseSource() {
  Table table;
  std::string_view rest = kPersonalitySource;
  bool header = true;
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (header) {
      header = false;
      continue;
    }
    const size_t tab = line.find('\t');
    int key = 0;
    if (tab == std::string_view::npos || !TryStrToInt(line.substr(0, tab), key)) continue;
    if (key < 0 || key >= kPersonalityTableSize) continue;
    table[static_cast<size_t>(key)] = Utf8ToGbk(line.substr(tab + 1));
  }
  return table;
}

const Table& Entries() {
  static const Table table = ParseSource();
  return table;
}

}  // namespace

const std::string& PersonalityEntry(int key) {
  static const std::string empty;
  if (key < 0 || key >= kPersonalityTableSize) return empty;
  return Entries()[static_cast<size_t>(key)];
}

std::string PersonalityText(int month, int day) {
  return PersonalityEntry(day) + PersonalityEntry(month * 100 + day);
}

}  // namespace zorvan
