#include "DbWriter.h"

namespace zorvan::datagen {

// Tgcode.dll: the eight-characters tables.
void BuildPillarDb(const Sources& sources, const std::filesystem::path& file) {
  DbWriter db(file);
  db.Exec("CREATE TABLE hzwh (hz TEXT, wh TEXT)");
  db.Exec("CREATE TABLE Shishen (jiazi TEXT, ShiShen TEXT)");
  db.Exec("CREATE TABLE jiazi (jiazi TEXT, layin TEXT)");
  db.Exec("CREATE TABLE sjrs (wh TEXT, sj TEXT, sjrs TEXT)");
  db.Exec("CREATE TABLE qtbj (tg TEXT, dz TEXT, content TEXT)");
  AddPillarFactTables(db);
  for (const char* table : {"sjrs", "qtbj"}) {
    LoadTsvIfPresent(db, sources, "pillar", table);
  }
  // A reading looks up some 130 keys; an index finds each without a scan.
  db.Exec("CREATE INDEX shishen_jiazi ON Shishen (jiazi)");
  db.Exec("CREATE INDEX jiazi_jiazi ON jiazi (jiazi)");
  db.Exec("CREATE INDEX sjrs_key ON sjrs (wh, sj)");
  db.Exec("CREATE INDEX qtbj_key ON qtbj (tg, dz)");
  db.Finish();
}

}  // namespace zorvan::datagen
