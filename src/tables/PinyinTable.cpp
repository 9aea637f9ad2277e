#include "tables/PinyinTable.h"

namespace zorvan {

std::string_view PinyinOf(unsigned char lead, unsigned char trail) {
  if (lead < 0x81 || lead > 0xFE || trail < 0x40 || trail > 0xFE) return {};
  const int number =
      kPinyinGrid[static_cast<size_t>((lead - 0x81) * kPinyinGridColumns + (trail - 0x40))];
  if (number < 1 || number > kPinyinSyllableCount) return {};
  return kPinyinSyllables[static_cast<size_t>(number - 1)];
}

}  // namespace zorvan
