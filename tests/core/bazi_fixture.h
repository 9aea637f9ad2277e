#pragma once

// Tgcode.dll and dream.dll written by a test into a temporary directory, with
// the program directory pointed at it for the test's lifetime. The fact tables
// (hzwh, Shishen, jiazi) are copied from the generated Tgcode.dll; the texts and
// the bone weights are the test's own, so reports do not change with them.

#include <string>

#include "TestConfig.h"
#include "core/fixture_db.h"
#include "data/ReferenceStore.h"
#include "tables/LunarTables.h"
#include "text/Gbk.h"

namespace zorvan::testing {

class BaziFixtureDb {
 public:
  BaziFixtureDb() : db_("zorvan-bazi", "Tgcode.dll"), previous_(ProgramDirectory()) {
    db_.Exec("ATTACH DATABASE '" + std::string(ZORVAN_BIN_DIR) + "/Tgcode.dll' AS built");
    for (const char* table : {"hzwh", "Shishen", "jiazi"}) {
      db_.Exec(std::string("CREATE TABLE ") + table + " AS SELECT * FROM built." + table);
    }
    db_.Exec("DETACH DATABASE built");
    db_.Exec("CREATE TABLE sjrs (wh TEXT, sj TEXT, sjrs TEXT)");
    db_.Exec("CREATE TABLE qtbj (tg TEXT, dz TEXT, content TEXT)");
    // dream.dll beside it, on the same connection.
    db_.Exec("ATTACH DATABASE '" + (db_.Dir() / "dream.dll").string() + "' AS dream");
    db_.Exec("PRAGMA dream.journal_mode = MEMORY");
    db_.Exec("CREATE TABLE dream.chenggu1 (year TEXT, weight REAL)");
    db_.Exec("CREATE TABLE dream.chenggu2 (month2 TEXT, weight REAL)");
    db_.Exec("CREATE TABLE dream.chenggu3 (day2 TEXT, weight REAL)");
    db_.Exec("CREATE TABLE dream.chenggu4 (time TEXT, weight REAL)");
    db_.Exec("CREATE TABLE dream.chenggu (weight TEXT, content TEXT, content2 TEXT)");
    SetProgramDirectory(db_.Dir().string());
  }
  ~BaziFixtureDb() { SetProgramDirectory(previous_); }
  BaziFixtureDb(const BaziFixtureDb&) = delete;
  BaziFixtureDb& operator=(const BaziFixtureDb&) = delete;

  // SQL on either file: the table names differ.
  void Exec(const std::string& sql) { db_.Exec(sql); }

  // A texts row for every element and season and every stem and branch, and
  // the same weights for every year, month, day and hour.
  void FillTexts(double yearWeight, double monthWeight, double dayWeight, double hourWeight) {
    Exec("BEGIN");
    static const char* const kElements[] = {"金", "木", "水", "火", "土"};
    static const char* const kSeasons[] = {"春", "夏", "秋", "冬"};
    for (const char* e : kElements) {
      for (const char* s : kSeasons) {
        Exec(std::string("INSERT INTO sjrs VALUES ('") + e + "', '" + s + "', ' " + e + s +
             "之用 ')");
      }
    }
    for (const std::string& stem : HeavenlyStems) {
      for (const std::string& branch : EarthlyBranches) {
        const std::string t = GbkToUtf8(stem), b = GbkToUtf8(branch);
        Exec("INSERT INTO qtbj VALUES ('" + t + "', '" + b + "', '" + t + b + "调候。')");
      }
    }
    for (int year = 1900; year <= 2100; ++year) Weight("chenggu1", year, yearWeight);
    for (int month = 1; month <= 12; ++month) Weight("chenggu2", month, monthWeight);
    for (int day = 1; day <= 30; ++day) Weight("chenggu3", day, dayWeight);
    for (int hour = 0; hour < 24; ++hour) Weight("chenggu4", hour, hourWeight);
    for (int key = 21; key <= 71; ++key) {
      const std::string k = std::to_string(key);
      Exec("INSERT INTO chenggu VALUES ('" + k + "', ' 诗" + k + " ', '解" + k + "')");
    }
    Exec("COMMIT");
  }

  void Weight(const char* table, int key, double weight) {
    Exec(std::string("INSERT INTO ") + table + " VALUES ('" + std::to_string(key) + "', " +
         std::to_string(weight) + ")");
  }

  const std::filesystem::path& Dir() const { return db_.Dir(); }

 private:
  FixtureDb db_;
  std::string previous_;
};

}  // namespace zorvan::testing
