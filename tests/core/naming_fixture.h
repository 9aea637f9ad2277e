#pragma once

// A small Zorvan.dll written by a test into a temporary directory: a handful
// of characters in `word` and combinations in `zh`.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/fixture_db.h"
#include "data/ReferenceStore.h"

namespace zorvan::testing {

class NamingFixtureDb : public FixtureDb {
 public:
  NamingFixtureDb() : FixtureDb("zorvan-naming", "Zorvan.dll") {
    Exec(
        "CREATE TABLE word (id INTEGER, zi TEXT, ft TEXT, bh INTEGER, wuhang TEXT, px INTEGER, "
        "xb TEXT)");
    Exec(
        "CREATE TABLE zh (lx INTEGER, bh11 INTEGER, bh12 INTEGER, bh21 INTEGER, bh22 INTEGER, "
        "zf INTEGER, xb TEXT, jxjx INTEGER)");
  }

  void Word(int id, const std::string& zi, const std::string& ft, int bh, const std::string& wuhang,
            int px, const std::string& xb) {
    Exec("INSERT INTO word VALUES (" + std::to_string(id) + ", '" + zi + "', '" + ft + "', " +
         std::to_string(bh) + ", '" + wuhang + "', " + std::to_string(px) + ", '" + xb + "')");
  }
  void Combo(int lx, int bh11, int bh12, int bh21, int bh22, int zf, const std::string& xb,
             int jxjx) {
    Exec("INSERT INTO zh VALUES (" + std::to_string(lx) + ", " + std::to_string(bh11) + ", " +
         std::to_string(bh12) + ", " + std::to_string(bh21) + ", " + std::to_string(bh22) + ", " +
         std::to_string(zf) + ", '" + xb + "', " + std::to_string(jxjx) + ")");
  }

  // The chosen names and the readings their sound is judged by (UTF-8).
  void ChosenTables() {
    Exec(
        "CREATE TABLE jm (id INTEGER, mc TEXT, zs INTEGER, xb TEXT, yy TEXT, cc TEXT, jz TEXT, "
        "py TEXT, px INTEGER, bh1 INTEGER, bh2 INTEGER, wh1 TEXT, wh2 TEXT)");
    Exec("CREATE TABLE zipy (zi TEXT, py TEXT)");
    Exec("CREATE TABLE xingpy (xing TEXT, py TEXT)");
    Exec("CREATE TABLE jmbi (zi TEXT, du TEXT, sm TEXT)");
  }
  struct ChosenRow {
    std::string mc, xb, yy, cc, jz, py;
    int bh1 = 0, bh2 = 0;
    std::string wh1, wh2;
  };
  void Chosen(const ChosenRow& r) {
    ++chosenRows_;
    const int characters = r.bh2 == 0 ? 1 : 2;
    Exec("INSERT INTO jm VALUES (" + std::to_string(chosenRows_) + ", '" + r.mc + "', " +
         std::to_string(characters) + ", '" + r.xb + "', '" + r.yy + "', '" + r.cc + "', '" + r.jz +
         "', '" + r.py + "', " + std::to_string(chosenRows_) + ", " + std::to_string(r.bh1) + ", " +
         std::to_string(r.bh2) + ", '" + r.wh1 + "', '" + r.wh2 + "')");
  }
  void Reading(const std::string& zi, const std::string& py) {
    Exec("INSERT INTO zipy VALUES ('" + zi + "', '" + py + "')");
  }
  void SurnameReading(const std::string& xing, const std::string& py) {
    Exec("INSERT INTO xingpy VALUES ('" + xing + "', '" + py + "')");
  }
  void Avoid(const std::string& zi, const std::string& du) {
    Exec("INSERT INTO jmbi VALUES ('" + zi + "', '" + du + "', '')");
  }

  std::filesystem::path File() const { return Dir() / "Zorvan.dll"; }
  std::string ConnectionString() const {
    return "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + File().string() +
           ";Persist Security Info=False";
  }
  std::shared_ptr<ReferenceConnection> Connect() const {
    return std::make_shared<ReferenceConnection>(ConnectionString());
  }

 private:
  int chosenRows_ = 0;
};

}  // namespace zorvan::testing
