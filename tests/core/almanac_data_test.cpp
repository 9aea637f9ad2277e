// The generated almanac table: one complete row for every day of the range,
// and, where node and the pinned library are installed, the committed rows
// agree with rows computed afresh.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TestConfig.h"

namespace {

using Row = std::vector<std::string>;

std::vector<Row> Query(const std::string& sql) {
  sqlite3* db = nullptr;
  const std::string file = std::string(ZORVAN_BIN_DIR) + "/VelBirth.dll";
  EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> guard(db, &sqlite3_close);
  sqlite3_stmt* statement = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
  std::vector<Row> rows;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    Row row;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
      const unsigned char* text = sqlite3_column_text(statement, i);
      row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    rows.push_back(std::move(row));
  }
  sqlite3_finalize(statement);
  return rows;
}

TEST(AlmanacData, EveryDayFrom1901To2100HasOneCompleteRow) {
  std::vector<Row> rows = Query("select * from huangdao order by gn");
  ASSERT_EQ(rows.size(), 73049u);
  EXPECT_EQ(rows.front()[0], "1901-01-01");
  EXPECT_EQ(rows.back()[0], "2100-12-31");
  for (size_t i = 0; i < rows.size(); ++i) {
    ASSERT_EQ(rows[i].size(), 11u);
    for (size_t c = 0; c < rows[i].size(); ++c) {
      ASSERT_FALSE(rows[i][c].empty()) << rows[i][0] << " column " << c;
    }
    if (i > 0) {
      ASSERT_LT(rows[i - 1][0], rows[i][0]) << "dates repeat at " << rows[i][0];
    }
  }
  // Distinct dates in order and the right count mean no day is missing.
  EXPECT_EQ(Query("select count(distinct gn) from huangdao")[0][0], "73049");
}

TEST(AlmanacData, KnownDayReadsAsTheAlmanacGivesIt) {
  std::vector<Row> rows = Query("select * from huangdao where gn = '2023-03-22'");
  ASSERT_EQ(rows.size(), 1u);
  const Row& r = rows[0];
  EXPECT_EQ(r[1], "农历闰二月初一 建日 明堂黄道吉日");
  EXPECT_EQ(r[2], "癸卯年 乙卯月 己卯日");
  EXPECT_EQ(r[4], "城头土");
  EXPECT_EQ(r[5], "鸡(癸酉)煞西");
  EXPECT_EQ(r[6], "己不破券二比并亡 卯不穿井水泉不香");
}

std::string RunCommand(const std::string& command) {
  std::string out;
  std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
  if (!pipe) return out;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0) out.append(buffer, n);
  return out;
}

TEST(AlmanacData, CommittedRowsMatchTheGeneratorWhereNodeIsInstalled) {
  const std::filesystem::path tool = std::filesystem::path(ZORVAN_SOURCE_DIR) / "tools/almanac";
  if (!std::filesystem::exists(tool / "node_modules/lunar-javascript") ||
      RunCommand("command -v node").empty()) {
    GTEST_SKIP() << "node or the pinned library is not installed (tools/almanac/regenerate.sh)";
  }
  for (const char* day : {"1901-01-01", "1949-10-01", "2000-02-29", "2023-03-22", "2100-12-31"}) {
    std::string fresh =
        RunCommand("node '" + (tool / "generate.js").string() + "' " + day + " " + day);
    size_t header = fresh.find('\n');
    ASSERT_NE(header, std::string::npos);
    std::string line = fresh.substr(header + 1);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    Row stored = Query(std::string("select * from huangdao where gn = '") + day + "'").at(0);
    std::string joined;
    for (size_t i = 0; i < stored.size(); ++i) joined += (i ? "\t" : "") + stored[i];
    EXPECT_EQ(joined, line) << day;
  }
}

}  // namespace
