#pragma once

#include <string>
#include <string_view>

namespace zorvan {

// The built-in birthday personality sketches: keys 1-31 by day of month, keys
// month * 100 + day by calendar date (January 31 has none). Texts are GBK,
// stored exactly as written.

inline constexpr int kPersonalityTableSize = 2001;

// The text of one key 0-2000; "" for an empty key or a key outside the table.
const std::string& PersonalityEntry(int key);

// The day-of-month text of `day` followed directly by the birthday text of
// month * 100 + day.
std::string PersonalityText(int month, int day);

// The source of the table as compiled in: a UTF-8 TSV "key<TAB>text" with a
// header line. Parsed once, on first use.
extern const std::string_view kPersonalitySource;

}  // namespace zorvan
