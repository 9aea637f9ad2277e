#pragma once

// Reading golden files and writing GBK lines as UTF-8 text to compare with them.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TestConfig.h"
#include "text/Gbk.h"

namespace zorvan::testing {

// The bytes of a file under tests/data.
inline std::string TestDataFile(const std::filesystem::path& relative) {
  std::ifstream in(std::filesystem::path(ZORVAN_TEST_DATA_DIR) / relative, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// GBK lines as UTF-8 text, each line ended by "\n".
inline std::string Utf8Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += GbkToUtf8(line) + "\n";
  return text;
}

}  // namespace zorvan::testing
