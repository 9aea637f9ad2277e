#pragma once

// Golden report files: a report's whole output, one line per file line, kept
// under tests/data. ZORVAN_UPDATE_GOLDEN=1 rewrites them from the output (read
// the difference before committing it).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zorvan::testing {

inline std::vector<std::string> ReadGolden(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Compares UTF-8 lines with the golden file, first rewriting it when asked to.
inline void ExpectGolden(const std::vector<std::string>& lines,
                         const std::filesystem::path& golden) {
  if (std::getenv("ZORVAN_UPDATE_GOLDEN") != nullptr) {
    std::filesystem::create_directories(golden.parent_path());
    std::ofstream out(golden, std::ios::binary);
    for (const std::string& line : lines) out << line << '\n';
  }
  EXPECT_EQ(lines, ReadGolden(golden));
}

}  // namespace zorvan::testing
