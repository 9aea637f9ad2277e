#pragma once

#include <array>
#include <string_view>

namespace zorvan {

inline constexpr size_t kBirthChartRows = 28;

// One row of the boy-or-girl chart: the mother's nominal age and, for the lunar
// months of conception 1 to 12, the predicted sex 男 or 女 (UTF-8, twelve
// characters).
struct BirthChartRow {
  int age;
  std::string_view months;
};

const std::array<BirthChartRow, kBirthChartRows>& BirthChartRows();

}  // namespace zorvan
