#include "DbWriter.h"

namespace zorvan::datagen {

// Zorvan.dll: the characters for names, the stroke combinations, and the
// chosen names with the readings their sound is judged by.
void BuildNamingDb(const Sources& sources, const std::filesystem::path& file) {
  DbWriter db(file);
  db.Exec(
      "CREATE TABLE word (id INTEGER, zi TEXT, ft TEXT, bh INTEGER, wuhang TEXT, px INTEGER, "
      "xb TEXT)");
  db.Exec(
      "CREATE TABLE zh (lx INTEGER, bh11 INTEGER, bh12 INTEGER, bh21 INTEGER, bh22 INTEGER, "
      "zf INTEGER, xb TEXT, jxjx INTEGER)");
  db.Exec(
      "CREATE TABLE jm (id INTEGER, mc TEXT, zs INTEGER, xb TEXT, yy TEXT, cc TEXT, jz TEXT, "
      "py TEXT, px INTEGER, bh1 INTEGER, bh2 INTEGER, wh1 TEXT, wh2 TEXT)");
  db.Exec("CREATE TABLE zipy (zi TEXT, py TEXT)");
  db.Exec("CREATE TABLE xingpy (xing TEXT, py TEXT)");
  db.Exec("CREATE TABLE jmbi (zi TEXT, du TEXT, sm TEXT)");
  AddWordTable(db, sources);
  AddCombinationTable(db, sources, file.parent_path());
  AddChosenNameTables(db, sources);
  db.Exec("CREATE INDEX word_zi ON word (zi)");
  db.Exec("CREATE INDEX word_ft ON word (ft)");
  db.Exec("CREATE INDEX word_bh ON word (bh, xb)");
  db.Exec("CREATE INDEX zh_lookup ON zh (lx, bh11, bh12, jxjx, zf)");
  db.Exec("CREATE INDEX jm_mc ON jm (mc)");
  db.Exec("CREATE UNIQUE INDEX zipy_zi ON zipy (zi)");
  db.Exec("CREATE UNIQUE INDEX xingpy_xing ON xingpy (xing)");
  db.Finish();
}

}  // namespace zorvan::datagen
