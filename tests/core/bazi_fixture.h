#pragma once

// Tgcode.dll and dream.dll written by a test into a temporary directory, with
// the program directory pointed at it for the test's lifetime. The fact tables
// (hzwh, Shishen, jiazi) are copied from the generated Tgcode.dll; the texts and
// the bone weights are the test's own, so reports do not change with them.

#include <sqlite3.h>

#include <string>

#include "TestConfig.h"
#include "core/fixture_db.h"
#include "data/ReferenceStore.h"

namespace zorvan::testing {

class BaziFixtureDb {
 public:
  BaziFixtureDb() : pillar_("zorvan-bazi", "Tgcode.dll"), previous_(ProgramDirectory()) {
    pillar_.Exec("ATTACH DATABASE '" + std::string(ZORVAN_BIN_DIR) + "/Tgcode.dll' AS built");
    for (const char* table : {"hzwh", "Shishen", "jiazi"}) {
      pillar_.Exec(std::string("CREATE TABLE ") + table + " AS SELECT * FROM built." + table);
    }
    pillar_.Exec("DETACH DATABASE built");
    pillar_.Exec("CREATE TABLE sjrs (wh TEXT, sj TEXT, sjrs TEXT)");
    pillar_.Exec("CREATE TABLE qtbj (tg TEXT, dz TEXT, content TEXT)");
    if (sqlite3_open((pillar_.Dir() / "dream.dll").c_str(), &dream_) != SQLITE_OK) {
      throw std::runtime_error("cannot create fixture dream.dll");
    }
    Dream("PRAGMA synchronous = OFF");
    Dream("PRAGMA journal_mode = MEMORY");
    Dream("CREATE TABLE chenggu1 (year TEXT, weight REAL)");
    Dream("CREATE TABLE chenggu2 (month2 TEXT, weight REAL)");
    Dream("CREATE TABLE chenggu3 (day2 TEXT, weight REAL)");
    Dream("CREATE TABLE chenggu4 (time TEXT, weight REAL)");
    Dream("CREATE TABLE chenggu (weight TEXT, content TEXT, content2 TEXT)");
    SetProgramDirectory(pillar_.Dir().string() + "/");
  }
  ~BaziFixtureDb() {
    SetProgramDirectory(previous_);
    sqlite3_close(dream_);
  }
  BaziFixtureDb(const BaziFixtureDb&) = delete;
  BaziFixtureDb& operator=(const BaziFixtureDb&) = delete;

  void Pillar(const std::string& sql) { pillar_.Exec(sql); }
  void Dream(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(dream_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
      std::string text = message ? message : "?";
      sqlite3_free(message);
      throw std::runtime_error("fixture SQL failed: " + text);
    }
  }

  // A texts row for every element and season and every stem and branch, and
  // the same weights for every year, month, day and hour.
  void FillTexts(double yearWeight, double monthWeight, double dayWeight, double hourWeight) {
    Pillar("BEGIN");
    Dream("BEGIN");
    static const char* const kElements[] = {"金", "木", "水", "火", "土"};
    static const char* const kSeasons[] = {"春", "夏", "秋", "冬"};
    static const char* const kStems[] = {"甲", "乙", "丙", "丁", "戊",
                                         "己", "庚", "辛", "壬", "癸"};
    static const char* const kBranches[] = {"子", "丑", "寅", "卯", "辰", "巳",
                                            "午", "未", "申", "酉", "戌", "亥"};
    for (const char* e : kElements) {
      for (const char* s : kSeasons) {
        Pillar(std::string("INSERT INTO sjrs VALUES ('") + e + "', '" + s + "', ' " + e + s +
               "之用 ')");
      }
    }
    for (const char* t : kStems) {
      for (const char* b : kBranches) {
        Pillar(std::string("INSERT INTO qtbj VALUES ('") + t + "', '" + b + "', '" + t + b +
               "调候。')");
      }
    }
    for (int year = 1900; year <= 2100; ++year) Weight("chenggu1", year, yearWeight);
    for (int month = 1; month <= 12; ++month) Weight("chenggu2", month, monthWeight);
    for (int day = 1; day <= 30; ++day) Weight("chenggu3", day, dayWeight);
    for (int hour = 0; hour < 24; ++hour) Weight("chenggu4", hour, hourWeight);
    for (int key = 21; key <= 71; ++key) {
      const std::string k = std::to_string(key);
      Dream("INSERT INTO chenggu VALUES ('" + k + "', ' 诗" + k + " ', '解" + k + "')");
    }
    Pillar("COMMIT");
    Dream("COMMIT");
  }

  void Weight(const char* table, int key, double weight) {
    Dream(std::string("INSERT INTO ") + table + " VALUES ('" + std::to_string(key) + "', " +
          std::to_string(weight) + ")");
  }

  const std::filesystem::path& Dir() const { return pillar_.Dir(); }

 private:
  FixtureDb pillar_;
  sqlite3* dream_ = nullptr;
  std::string previous_;
};

}  // namespace zorvan::testing
