#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace zorvan {

inline constexpr int kOmenPageCount = 7;

// The stored lines of one folk omen page, 0 to 6 (sneezing, hot face, sudden
// fright, barking dog, twitching eye, hot ear, ringing ear), as UTF-8 texts; an
// index outside 0..6 gives no lines.
const std::vector<std::string_view>& OmenPageTexts(int index);

}  // namespace zorvan
