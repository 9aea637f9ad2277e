#pragma once

// Golden files: a report's whole output kept under tests/data, compared as
// bytes (FileBytes, Utf8Lines) or as lines (ExpectGolden). ZORVAN_UPDATE_GOLDEN=1
// makes ExpectGolden rewrite its file from the output (read the difference
// before committing it).

#include <gtest/gtest.h>

#include <cstdlib>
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
