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

// The bytes of a file.
inline std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A file under tests/data, and a file of the source tree.
inline std::string TestDataFile(const std::filesystem::path& relative) {
  return FileBytes(std::filesystem::path(ZORVAN_TEST_DATA_DIR) / relative);
}
inline std::string TestSourceFile(const std::filesystem::path& relative) {
  return FileBytes(std::filesystem::path(ZORVAN_SOURCE_DIR) / relative);
}

// GBK lines as UTF-8 text, each line ended by "\n".
inline std::string Utf8Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += GbkToUtf8(line) + "\n";
  return text;
}

}  // namespace zorvan::testing
