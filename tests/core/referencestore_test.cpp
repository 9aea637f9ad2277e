/*
 * Tests the reference-data layer: stores that open Jet-dialect SQL on SQLite files in the program
 * directory, the translator from that dialect, the lookup of the data directory, the statement
 * cache kept per connection, and the failure policies of lookups. A suite fixture builds small
 * databases under the real file names in a temporary directory once, then points the program
 * directory at it, so each test opens stores through ConnectionStringFor alone. Callers talk to a
 * store in GBK: tests write UTF-8 literals, pass them through Gbk, and read fields back with
 * GbkToUtf8. Tests that change the global program directory set it back before they end.
 */
#include "data/ReferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ZorvanVersion.h"
#include "data/JetSql.h"
#include "text/Gbk.h"
#include "text/Text.h"

namespace zorvan {
namespace {

// A fixture directory with small databases under the real file names.
class StoreFixture : public ::testing::Test {
 protected:
  // Runs once before the first StoreFixture test and is shared by all of them; any row a test
  // relies on must be inserted here.
  static void SetUpTestSuite() {
    // The process id in the name keeps two runs of the test binary from writing into one
    // directory.
    directory_ =
        std::filesystem::temp_directory_path() / ("zorvan-store-" + std::to_string(getpid()));
    std::filesystem::create_directories(directory_);
    // zh rows for lx 12 carry scores 95, 90, 90, 85, 85 so that top-n selects meet ties; with jxjx
    // then zf ascending, the two jxjx 1 rows scoring 90 tie for first place.
    Create("Zorvan.dll", R"(
      CREATE TABLE word (id INTEGER, zi TEXT, ft TEXT, bh INTEGER, wuhang TEXT, px INTEGER, xb TEXT);
      INSERT INTO word VALUES (1,'王','王',4,'土',10,'姓'), (2,'晨','晨',11,'金',3,'男'),
        (3,'浩','浩',11,'水',1,'男'), (4,'明','明',8,'火',2,'男'), (5,'怡','怡',9,'土',4,'女'),
        (6,'张','張',11,'火',5,'姓'), (7,'宇','宇',6,'土',6,'0');
      CREATE TABLE zh (lx INTEGER, bh11 INTEGER, bh12 INTEGER, bh21 INTEGER, bh22 INTEGER, zf INTEGER, xb TEXT, jxjx INTEGER);
      INSERT INTO zh VALUES (12,4,0,8,11,95,'0',1), (12,4,0,11,8,90,'0',1), (12,4,0,11,11,90,'0',1),
        (12,4,0,6,9,85,'0',2), (12,4,0,9,6,85,'0',3), (11,4,0,11,0,88,'0',1),
        (22,15,17,8,10,90,'男',1), (22,15,17,8,10,90,'女',1), (22,15,17,8,6,80,'男',2),
        (21,15,17,8,0,84,'0',1), (21,15,17,6,0,70,'女',2);)");
    // bihua holds one key made only of the LIKE wildcards and a backslash, and one NULL num, for
    // the escaping and NULL tests; the table "81" needs quotes because its name is a number.
    Create("VelFile.dll", R"(
      CREATE TABLE bihua (hanzi TEXT, num INTEGER);
      INSERT INTO bihua VALUES ('王玉',4), ('张張',11), ('%_\',3), ('明', NULL);
      CREATE TABLE "81" (num INTEGER, yy TEXT, jx TEXT, "as" TEXT, content TEXT);
      INSERT INTO "81" VALUES (15,'福寿','大吉','暗示','内容');
      CREATE TABLE sancai (title TEXT, djc INTEGER);
      INSERT INTO sancai VALUES ('木火土',1);
      CREATE TABLE sancai2009 (title TEXT, yy TEXT, jcy TEXT, jx1 TEXT, cgy TEXT, jx2 TEXT, rjgx TEXT, jx3 TEXT, xg TEXT);
      INSERT INTO sancai2009 VALUES ('木火土',' 一 ','二','三','四','五','六','七','八');)");
    // Only gn and yi are filled, so the other nine columns are NULL and read back as empty fields
    // between the separators.
    Create("VelBirth.dll", R"(
      CREATE TABLE Noter (Cid TEXT, Tite TEXT, content TEXT);
      INSERT INTO Noter VALUES ('XM001','姓名学','正文');
      CREATE TABLE huangdao (gn DATE, nn TEXT, suici TEXT, tszf TEXT, wuhang TEXT, cong TEXT, pzbj TEXT, jsyq TEXT, yi TEXT, xsyq TEXT, ji TEXT);
      INSERT INTO huangdao (gn, yi) VALUES ('2023-01-05','嫁娶');)");
    // JMTable rows link to Tclass through CLASEID = ZMID, which the subquery case in
    // AnswersEveryQueryOfTheProgram follows.
    Create("dream.dll", R"(
      CREATE TABLE JMTable (TITLE TEXT, CONENT TEXT, CLASEID INTEGER);
      INSERT INTO JMTable VALUES ('梦见蛇','吉',2), ('梦见大蛇','凶',2), ('梦见老师','平',1);
      CREATE TABLE Tclass (ZMID INTEGER, ZMCLASS TEXT);
      INSERT INTO Tclass VALUES (2,'动物'), (1,'人物');
      CREATE TABLE shouji (num TEXT, title TEXT, jx TEXT, content TEXT);
      INSERT INTO shouji VALUES ('1234','标题','吉','内容');
      CREATE TABLE chenggu1 (year TEXT, weight REAL);
      INSERT INTO chenggu1 VALUES ('1990', 0.9);
      CREATE TABLE chenggu (weight TEXT, content TEXT, content2 TEXT);
      INSERT INTO chenggu VALUES ('29','甲','乙');)");
    // The wh value keeps its surrounding spaces: the store returns field text untrimmed, as the
    // hzwh case expects.
    Create("Tgcode.dll", R"(
      CREATE TABLE hzwh (hz TEXT, wh TEXT);
      INSERT INTO hzwh VALUES ('金银',' 金 ');
      CREATE TABLE Shishen (jiazi TEXT, ShiShen TEXT);
      INSERT INTO Shishen VALUES ('甲乙','劫财');
      CREATE TABLE sjrs (wh TEXT, sj TEXT, sjrs TEXT);
      INSERT INTO sjrs VALUES ('木','春','得令');
      CREATE TABLE jiazi (jiazi TEXT, layin TEXT);
      INSERT INTO jiazi VALUES ('甲子','海中金');
      CREATE TABLE qtbj (tg TEXT, dz TEXT, content TEXT);
      INSERT INTO qtbj VALUES ('甲','子','寒木');)");
    // From here on every ConnectionStringFor call in this suite names a file in the fixture
    // directory.
    SetProgramDirectory(directory_.string());
  }
  // Removes the generated databases together with any file a test adds beside them, such as
  // notes.dll or the odd-named directory.
  static void TearDownTestSuite() { std::filesystem::remove_all(directory_); }

  // sqlite3_open creates the file when it is absent; the ASSERT can only end Create itself,
  // because it is a void helper and not the test body.
  static void Create(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((directory_ / file).c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    // sqlite3_exec runs every statement of the multi-statement text in order, so one call builds
    // all tables of a file.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
    sqlite3_free(error);
    sqlite3_close(db);
  }

  // Runs a Jet SQL text written in UTF-8 and returns the rows, fields joined by '|'.
  static std::vector<std::string> Rows(std::string_view file, std::string_view sqlUtf8) {
    // Each call makes a new store and walks it with First, Eof and Next; NULL fields add an empty
    // text, so a row of n fields always joins with n-1 separators.
    ReferenceStore store(ConnectionStringFor(file));
    store.Open(Gbk(sqlUtf8));
    std::vector<std::string> rows;
    for (store.First(); !store.Eof(); store.Next()) {
      std::string row;
      for (int i = 0; i < store.FieldCount(); ++i)
        row += Concat(i > 0 ? "|" : "", GbkToUtf8(store.FieldText(i)));
      rows.push_back(row);
    }
    return rows;
  }

  // Static because SetUpTestSuite and TearDownTestSuite are static and run once for the whole
  // suite; defined just below.
  static std::filesystem::path directory_;
};
std::filesystem::path StoreFixture::directory_;

using Rowset = std::vector<std::string>;

// Sets the global program directory without restoring it; StoreFixture sets its own in
// SetUpTestSuite. Persist Security Info differs by file: False for Zorvan.dll, True for
// VelFile.dll.
TEST(ConnectionText, NamesTheFileInTheProgramDirectory) {
  SetProgramDirectory("/opt/zorvan");
  EXPECT_EQ(ConnectionStringFor("Zorvan.dll"),
            "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/opt/zorvan/Zorvan.dll;Persist Security "
            "Info=False");
  EXPECT_EQ(ConnectionStringFor("VelFile.dll"),
            "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/opt/zorvan/VelFile.dll;Persist Security "
            "Info=True");
  // DataSourceOf reads the path back out of a connection text, the inverse of what
  // ConnectionStringFor puts in.
  EXPECT_EQ(DataSourceOf(ConnectionStringFor("dream.dll")), "/opt/zorvan/dream.dll");
}

// The programs read the databases beside themselves in the build tree and from
// the data folder of an installation; where neither holds them, a lookup
// names the missing file beside the program.
TEST(DataDirectory, BesideTheProgramFirstThenTheInstalledFolder) {
  namespace fs = std::filesystem;
  // Created fresh for each case and removed at the end; the pid keeps parallel runs apart.
  const fs::path root = fs::temp_directory_path() / ("zorvan-datadir-" + std::to_string(getpid()));
  // beside and installed say where Zorvan.dll is placed; expectInstalled says whether the
  // installed data folder should win.
  struct Case {
    const char* name;
    bool beside;
    bool installed;
    bool expectInstalled;
  } cases[] = {
      {"build tree", true, false, false},
      {"installed", false, true, true},
      {"both: the copy beside wins", true, true, false},
      {"neither: beside, to name the missing file", false, false, false},
  };
  // The tree is wiped before each case so files left by an earlier case cannot change the answer.
  for (const Case& c : cases) {
    fs::remove_all(root);
    const fs::path bin = root / "usr" / "bin";
    // The installed data folder is found by joining kInstalledDataFromPrograms onto the program
    // directory.
    const fs::path data = bin / kInstalledDataFromPrograms;
    fs::create_directories(bin);
    fs::create_directories(data);
    // The file holds one byte and is no database: only whether it exists decides the choice.
    if (c.beside) std::ofstream(bin / "Zorvan.dll") << "x";
    if (c.installed) std::ofstream(data / "Zorvan.dll") << "x";
    // The program directory is passed with a trailing slash, and the answer keeps one in both
    // outcomes.
    const std::string programs = bin.string() + "/";
    const std::string expected = c.expectInstalled ? (data.string() + "/") : programs;
    EXPECT_EQ(DataDirectoryFor(programs), expected) << c.name;
  }
  fs::remove_all(root);
}

// Jet text is rewritten for SQLite: numeric table names are quoted, #y-m-d# dates become
// zero-padded quoted texts, text concatenation with + becomes ||, double-quoted strings become
// single-quoted with inner quotes doubled, and "top n" turns into a limit at the end of its own
// select. With an order by, the limit counts the rows ranked at most n, so ties are kept: for lx
// 12 the ranks by jxjx, zf are 1, 1, 3, so top 2 keeps 2 rows.
TEST(JetSql, TranslatesTheDialect) {
  struct Case {
    const char* name;
    const char* jet;
    const char* sqlite;
  } cases[] = {
      {"numeric table name", "Select * from 81 where num = 15",
       "Select * from \"81\" where num = 15"},
      {"date literal padded", "Select top 1 * from huangdao where gn = #2023-1-5#",
       "Select  * from huangdao where gn = '2023-01-05' limit 1"},
      {"text concatenation", "select '王' + a.zi + '(85分)',(a.px + a.id) as px from (x) a",
       "select '王' || a.zi || '(85分)',(a.px + a.id) as px from (x) a"},
      {"arithmetic stays", "select zi,px + 551 as px,id from word",
       "select zi,px + 551 as px,id from word"},
      {"double quotes are texts", "select * from t where a = \"it's\"",
       "select * from t where a = 'it''s'"},
      {"top in derived table",
       "select * from (select top 1 '晨' as zi, 120 as px, 131 as id from word ) a",
       "select * from (select  '晨' as zi, 120 as px, 131 as id from word  limit 1) a"},
      {"top with ties", "select top 2 bh21 from zh where lx = 12 order by jxjx asc,zf asc",
       "select  bh21 from zh where lx = 12 order by jxjx asc,zf asc limit (select count(*) from "
       "(select rank() over (order by jxjx asc,zf asc) as zz_rank from zh where lx = 12 ) where "
       "zz_rank <= 2)"},
  };
  // The case name is printed with any mismatch, since the SQL texts alone are hard to tell apart.
  for (const Case& c : cases) EXPECT_EQ(TranslateJetSql(c.jet), c.sqlite) << c.name;
}

// Each level of "select top n ... order by" nesting adds a bounded amount of
// text: the output grows in step with the input, not twofold per level.
TEST(JetSql, NestedRankedSelectsStayLinear) {
  // Each level wraps the previous text in another ranked select, so depth d holds d+1
  // top-with-order-by selects.
  auto nested = [](int depth) {
    std::string sql = "select top 2 bh21 from zh where lx = 12 order by jxjx";
    for (int i = 0; i < depth; ++i)
      sql = "select top 2 * from (" + sql + ") t" + std::to_string(i) + " order by bh21";
    return sql;
  };
  // If every level copied the inner text twice, 20 levels would be about a thousand times 10
  // levels; under 3 times allows only growth in step with the input.
  const size_t ten = TranslateJetSql(nested(10)).size();
  const size_t twenty = TranslateJetSql(nested(20)).size();
  EXPECT_LT(twenty, ten * 3) << "10 levels: " << ten << " bytes, 20 levels: " << twenty;
  // A ceiling of 400 output bytes per level, checked at a depth far past the other cases.
  EXPECT_LT(TranslateJetSql(nested(150)).size(), 150u * 400u);
}

// A ranked select standing bare in the order keys of another (or in a source
// that is not one parenthesized select) would be written twice per level: a
// fuzzer grew 904 bytes into 76 KB that way. Such text is refused; the same
// select in parentheses is still named once and read.
TEST(JetSql, BareRankedSelectsInRepeatedTextAreRefused) {
  // Each level adds the ranked select as a bare order key, where it would have to be written both
  // in the rank subquery and in the limit; twelve such levels must be refused rather than
  // expanded.
  std::string bare = "select top 2 bh21 from zh order by jxjx";
  for (int i = 0; i < 12; ++i) bare = "select top 1 * from zh order by zf, " + bare;
  EXPECT_THROW(TranslateJetSql(bare), DataError);
  std::string unnamed = "select top 2 bh21 from zh order by jxjx";
  // A source list like "(1, select ...)" is not a single parenthesized select, so it cannot be
  // named once and is refused too.
  for (int i = 0; i < 12; ++i) unnamed = "select top 1 * from (1, " + unnamed + ") order by zf";
  EXPECT_THROW(TranslateJetSql(unnamed), DataError);
  // The same ranked select standing alone in parentheses with an alias is translated.
  EXPECT_NO_THROW(TranslateJetSql(
      "select top 1 * from (select top 2 bh21 from zh order by jxjx) t order by bh21"));
}

// Refused: nesting 5000 parentheses deep, a second statement after a semicolon, an unterminated
// string, unbalanced parentheses, a date that does not exist, and a date literal without its
// closing #.
TEST(JetSql, RejectsWhatItCannotRead) {
  for (const std::string& bad :
       {std::string("select ") + std::string(5000, '(') + "1" + std::string(5000, ')'),
        std::string("select 1; drop table word"), std::string("select 1; select 2")}) {
    EXPECT_THROW(TranslateJetSql(bad), DataError) << bad.substr(0, 40);
  }
  for (const char* bad :
       {"select * from t where a = 'open", "select (1", "select 1)",
        "select * from huangdao where gn = #2023-2-30#", "select * from t where d = #2023"}) {
    EXPECT_THROW(TranslateJetSql(bad), DataError) << bad;
  }
}

// Every SQL text the program sends, filled with realistic values.
TEST_F(StoreFixture, AnswersEveryQueryOfTheProgram) {
  // Expected rows follow from the fixture: for the first two-character naming query, 明 (bh 8, px
  // 2+551, id 4) pairs with 浩 (px 1+5000) and 晨 (px 3+5000), giving 553+5001+4 = 5558 and
  // 553+5003+4 = 5560. In the union case 明 gives 11+100 = 111, 浩 1+1000+3 = 1004, and 晨 3+1000+2 =
  // 1005.
  struct Case {
    std::string_view file;
    const char* sql;
    Rowset rows;
  } cases[] = {
      {kBirthDb, "select Tite,content from Noter where Cid = 'XM001'", {"姓名学|正文"}},
      {kNumerologyDb, "Select num from bihua where hanzi like '%张%'", {"11"}},
      {kNumerologyDb, "Select num from bihua where hanzi like '%鑫%'", {}},
      {kNumerologyDb, "Select * from 81 where num = 15", {"15|福寿|大吉|暗示|内容"}},
      {kNumerologyDb, "Select djc from sancai where title = '木火土' ", {"1"}},
      {kNumerologyDb,
       "Select top 1 * from sancai2009 where title = '木火土'",
       {"木火土| 一 |二|三|四|五|六|七|八"}},
      {kNamingDb, "select bh from word where zi = '張' or ft = '張' ", {"11"}},
      {kNamingDb, "select wuhang from word where zi = '明' or ft = '明' ", {"火"}},
      {kNamingDb,
       "select top 1 bh11,bh12,bh21,bh22,zf from zh where bh21 < 25 and bh22 < 25 and  lx = 12 and "
       "bh11 = 4 \r\n"
       " order by jxjx asc,zf asc",
       {"4|0|11|8|90", "4|0|11|11|90"}},
      {kNamingDb,
       "select top 40 bh11,bh12,bh21,bh22,zf from zh where bh21 < 25 and bh22 < 25 and  lx = 11 "
       "and bh11 = 4 \r\n"
       " order by jxjx asc,zf asc",
       {"4|0|11|0|88"}},
      {kNamingDb,
       "select * from (select '王' + a.zi + b.zi + '(85分)',(a.px + b.px + a.id) as px from "
       "(select zi,px + 551 as px,id from word where 1 = 1  and xb = '男'  and bh = 8) a , "
       "(select zi,px + 5000 as px,id from word where 1 = 1  and xb = '男'  and bh = 11) b) p "
       "order by px ",
       {"王明浩(85分)|5558", "王明晨(85分)|5560"}},
      {kNamingDb,
       "select * from (select '王' + a.zi + b.zi + '(85分)',(a.px + b.px + a.id) as px from "
       "(select top 1 '晨' as zi, 120 as px, 131 as id from word ) a , "
       "(select zi,px + 5000 as px,id from word where 1 = 1  and (xb = '男' or xb = '0')  and bh = "
       "6) b) p order by px ",
       {"王晨宇(85分)|5257"}},
      {kNamingDb,
       "select * from (select '王' + a.zi + '(88分)',(a.px+ a.id) as px from (select zi,px + 1000 "
       "as px,id from word "
       "where 1 = 1  and ( wuhang = '金' or  wuhang = '水' )  and (xb = '男' or xb = '0')  and bh "
       "= 11) a \r\n union \r\n"
       "select '王' + a.zi + '(88分)',(a.px+ a.id) as px from (select top 1 '明' as zi,11 as px, "
       "100 as id from word ) a ) p order by px",
       {"王明(88分)|111", "王浩(88分)|1004", "王晨(88分)|1005"}},
      {kNamingDb,
       "select top 80 bh11,bh12,bh21,bh22,zf from zh where bh21 < 25 and bh22 < 25 and lx = 22 and "
       "bh11 = 15 and "
       "bh12 = 17 \r\n and bh21 = 8 \r\n and xb = '男' \r\n and zf >= 85 \r\n order by jxjx asc,zf "
       "asc",
       {"15|17|8|10|90"}},
      {kNamingDb,
       "select top 40 bh11,bh12,bh21,bh22,zf from zh where bh21 < 25 and bh22 < 25 and lx = 21 and "
       "bh11 = 15 and "
       "bh12 = 17 \r\n and (xb = '女' or xb = '0') \r\n order by jxjx asc,zf asc",
       {"15|17|8|0|84", "15|17|6|0|70"}},
      {kNamingDb, "select wuhang from word where zi = '張' or ft = '張' ", {"火"}},
      {kPillarDb, "select top 1 wh from hzwh where hz like '%银%'", {" 金 "}},
      {kPillarDb, "select top 1 layin from jiazi where jiazi = '甲子' ", {"海中金"}},
      {kPillarDb, "select top 1 ShiShen from Shishen where jiazi = '甲乙' ", {"劫财"}},
      {kPillarDb, "select  top 1 sjrs from sjrs where wh = '木' and sj = '春' ", {"得令"}},
      {kPillarDb, "select  top 1 content from qtbj where tg = '甲' and dz = '子' ", {"寒木"}},
      {kDreamDb, "Select weight from chenggu1 where year ='1990'", {"0.9"}},
      {kDreamDb, "Select content,content2 from chenggu where weight ='29'", {"甲|乙"}},
      {kBirthDb,
       "Select top 1 * from huangdao where gn = #2023-1-5#",
       {"2023-01-05||||||||嫁娶||"}},
      {kDreamDb, "Select ZMID,ZMCLASS from Tclass order by ZMID asc", {"1|人物", "2|动物"}},
      {kDreamDb,
       " Select TITLE from JMTable where CLASEID = (Select ZMID from Tclass where ZMCLASS = "
       "'动物')",
       {"梦见蛇", "梦见大蛇"}},
      {kDreamDb, "select top 1 TITLE,CONENT from JMTable where TITLE = '梦见蛇'", {"梦见蛇|吉"}},
      {kDreamDb,
       "select TITLE,CONENT from JMTable where TITLE like '%蛇%'",
       {"梦见蛇|吉", "梦见大蛇|凶"}},
      {kDreamDb, "select title,jx,content from shouji where num = '1234'", {"标题|吉|内容"}},
  };
  // Cases run in order against the one fixture directory; none writes to a database, so their
  // order does not matter.
  for (const Case& c : cases) EXPECT_EQ(Rows(c.file, c.sql), c.rows) << c.sql;
}

// Quotes, wildcards, a backslash and a single byte above 0x7F typed by a user are wrapped in % and
// quoted by QuotedSql; the statement must still open.
TEST_F(StoreFixture, UserTextNeverBreaksAStatement) {
  // Quoted by the standard rule, wildcards typed by the user act as wildcards.
  for (std::string typed : {"'", "%", "_", "\\", "O'Neil", "\xD5"}) {
    // The fixed part goes through Gbk, while the typed text is passed to QuotedSql as it stands,
    // as a caller would pass GBK input.
    std::string sql = Gbk("Select num from bihua where hanzi like ") + QuotedSql("%" + typed + "%");
    ReferenceStore store(ConnectionStringFor(kNumerologyDb));
    EXPECT_NO_THROW(store.Open(sql)) << typed;
  }
  // The backslash is no escape in this LIKE: the pattern matches any hanzi that contains a
  // backslash, which only the row with num 3 does.
  EXPECT_EQ(Rows(kNumerologyDb, "Select num from bihua where hanzi like '%\\%'"), Rowset{"3"});
  // Half a character at the end of a key finds nothing.
  ReferenceStore store(ConnectionStringFor(kNamingDb));
  // Only the first byte of the GBK form of 王 is kept; the lookup must come back empty rather than
  // fail or match 王.
  store.Open(Gbk("select bh from word where zi = '") + Gbk("王").substr(0, 1) + "' ");
  EXPECT_TRUE(store.IsEmpty());
}

// A NULL num reads as "" through FieldText, 0 through FieldInt and 0.0 through FieldReal; field
// names match regardless of case ("NUM" finds num). An unknown name or an index past the two
// fields is a DataError, while reading the text hanzi as an integer is a ConversionError.
TEST_F(StoreFixture, NullsAndErrors) {
  ReferenceStore store(ConnectionStringFor(kNumerologyDb));
  store.Open(Gbk("Select hanzi, num from bihua where hanzi = '明'"));
  ASSERT_EQ(store.RecordCount(), 1);
  EXPECT_EQ(store.FieldText("num"), "");
  EXPECT_EQ(store.FieldInt("NUM"), 0);
  EXPECT_EQ(store.FieldReal(1), 0.0);
  EXPECT_THROW(store.FieldText("missing"), DataError);
  EXPECT_THROW(store.FieldText(5), DataError);
  EXPECT_THROW(store.FieldInt(0), ConversionError);
  // Moving past the only row leaves no current row, so any field read after it is a DataError.
  store.Next();
  EXPECT_TRUE(store.Eof());
  EXPECT_THROW(store.FieldText(0), DataError);
  // A failed Open leaves the store closed rather than holding the previous result.
  EXPECT_THROW(store.Open("select * from nowhere"), DataError);
  EXPECT_FALSE(store.IsOpen());

  // A file that is absent from the program directory fails at Open with a DataError.
  ReferenceStore missing(ConnectionStringFor("absent.dll"));
  EXPECT_THROW(missing.Open("select 1"), DataError);

  // A file that is not a database says so.
  std::filesystem::path text = directory_ / "notes.dll";
  // The text is long enough that the engine reads a header page and rejects it; the message must
  // name the file and ask for a reinstall.
  std::FILE* file = std::fopen(text.c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fputs("not a database, just some text long enough to fill a header page....", file);
  std::fclose(file);
  ReferenceStore notDatabase(ConnectionStringFor("notes.dll"));
  try {
    notDatabase.Open("select num from bihua");
    ADD_FAILURE() << "opened a text file";
  } catch (const DataError& e) {
    EXPECT_EQ(GbkToUtf8(e.what()),
              "参考数据库 notes.dll 已损坏（不是有效的数据库文件），请重新安装 Zorvan。");
  }
}

// Each text breaks the Jet grammar the translator reads: top without a count, a count that is no
// number, order without by, order by without a key, and empty text. Every failure leaves the store
// closed.
TEST_F(StoreFixture, MalformedStatementsAreDataErrors) {
  ReferenceStore store(ConnectionStringFor(kNumerologyDb));
  for (const char* bad : {"select top", "select top x from bihua", "select top 1 num order",
                          "select top 1 num from bihua order by", "order by", ""}) {
    EXPECT_THROW(store.Open(bad), DataError) << bad;
    EXPECT_FALSE(store.IsOpen());
  }
}

// MoveTo counts rows from 1: with ids 1 to 7 in order, MoveTo(5) lands on id 5, and 8 lies past
// the last row.
TEST_F(StoreFixture, PositionsToAnyRow) {
  ReferenceStore store(ConnectionStringFor(kNamingDb));
  store.Open("select id from word order by id");
  ASSERT_EQ(store.RecordCount(), 7);
  store.MoveTo(5);
  EXPECT_EQ(store.FieldInt(0), 5);
  store.MoveTo(1);
  EXPECT_EQ(store.FieldInt("id"), 1);
  EXPECT_THROW(store.MoveTo(8), DataError);
}

// Two stores on one connection keep separate results; closing one and reopening the other with new
// text leaves each reading its own rows.
TEST_F(StoreFixture, SharedConnectionServesSeveralQueries) {
  auto connection = std::make_shared<ReferenceConnection>(ConnectionStringFor(kNamingDb));
  ReferenceStore lookup(connection);
  ReferenceStore names(connection);
  lookup.Open("select count(*) from word");
  names.Open("select count(*) from zh");
  EXPECT_EQ(lookup.FieldInt(0), 7);
  EXPECT_EQ(names.FieldInt(0), 11);
  lookup.Close();
  names.Open("select count(*) from word");
  EXPECT_EQ(names.FieldInt(0), 7);
}

// Ranked selects inside ranked selects: rows tied with the last one kept at
// every level (zh, lx 12: scores 95, 90, 90, 85, 85).
TEST_F(StoreFixture, NestedRankedSelectsKeepTheirTies) {
  // Inner top 2 by zf desc keeps 95 and both tied 90s; outer top 1 by zf keeps both 90 rows, whose
  // bh21 is 11.
  EXPECT_EQ(Rows(kNamingDb,
                 "select top 1 * from (select top 2 bh21, zf from zh where lx = 12 order by zf "
                 "desc) a order by zf"),
            (Rowset{"11|90", "11|90"}));  // ties with the first row come along
  // Top 4 by zf gives bh21 6, 9, 11, 11; top 3 by zf desc keeps 11, 11 and both tied 85s (6 and
  // 9); top 2 by bh21 of 6, 9, 11, 11 gives 6 and 9.
  EXPECT_EQ(Rows(kNamingDb,
                 "select top 2 bh21 from (select top 3 * from (select top 4 bh21, zf from zh where "
                 "lx = 12 order by zf) b order by zf desc) a order by bh21"),
            (Rowset{"6", "9"}));
}

// A statement kept by its connection answers each later use as a new one would:
// after a use that failed part-way through its rows, after another statement
// failed, and after the file was written.
TEST_F(StoreFixture, KeptStatementsAnswerLikeNewOnes) {
  // num > 3 skips the NULL row and the row with 3, leaving num 4 and 11 in ascending order.
  const char* sound = "select hanzi, num from bihua where num > 3 order by num";
  // Rows by falling num: 11 reads, then abs() overflows on 4.
  const char* failsAtTheSecondRow =
      "select abs(-9223372036854775807 + (3 - num)) from bihua order by num desc";
  // Writes through a separate sqlite3 connection, so a statement the store kept must see rows it
  // did not write itself.
  auto change = [](const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((directory_ / "VelFile.dll").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
  };
  const Rowset before = {"王玉|4", "张張|11"};
  const Rowset withLi = {"王玉|4", "李|7", "张張|11"};
  // act runs first, then the same sound query must return rows; each step builds on the database
  // state left by the steps before it.
  struct Step {
    const char* name;
    std::function<void()> act;
    Rowset rows;
  } steps[] = {
      {"first use", [] {}, before},
      {"second use", [] {}, before},
      {"after a use that failed part-way",
       [&] {
         // Two failing uses in turn, so the second also runs on whatever statement the first left
         // behind.
         for (int i = 0; i < 2; ++i) {
           ReferenceStore store(ConnectionStringFor(kNumerologyDb));
           EXPECT_THROW(store.Open(failsAtTheSecondRow), DataError) << "use " << i + 1;
           EXPECT_FALSE(store.IsOpen());
         }
       },
       before},
      {"after another statement failed",
       [] { EXPECT_THROW(Rows(kNumerologyDb, "select num from nosuchtable"), DataError); }, before},
      {"after a row was added", [&] { change("INSERT INTO bihua VALUES ('李', 7)"); }, withLi},
      {"after it was removed", [&] { change("DELETE FROM bihua WHERE hanzi = '李'"); }, before},
  };
  // Steps run in order, and the last one removes the added row again, leaving VelFile.dll as
  // SetUpTestSuite made it.
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(Rows(kNumerologyDb, sound), step.rows) << step.name;
  }
}

// The file name reaches the engine as a URI: characters that mean something in
// one, and any that are not plain ASCII, still name the file.
TEST_F(StoreFixture, ProgramDirectoryWithAnyCharacters) {
  // The directory name holds a space, ?, #, an escaped-looking %3F, & and =, along with characters
  // outside ASCII.
  const std::string previous = ProgramDirectory();
  const std::filesystem::path odd = directory_ / "我的 程序?#%3F&=";
  std::filesystem::create_directories(odd);
  std::filesystem::copy_file(directory_ / "VelFile.dll", odd / "VelFile.dll");
  SetProgramDirectory(odd.string());
  Rowset rows;
  // EXPECT_NO_THROW does not end the test, so the directory below is always restored before the
  // rows are checked.
  EXPECT_NO_THROW(rows = Rows(kNumerologyDb, "Select num from bihua where hanzi like '%张%'"));
  SetProgramDirectory(previous);
  std::filesystem::remove_all(odd);
  EXPECT_EQ(rows, Rowset{"11"});
}

// A connection keeps at most a bounded number of statements, one per text.
TEST_F(StoreFixture, KeptStatementsAreBounded) {
  // kept counts the statements prepared on the connection's SQLite handle by walking
  // sqlite3_next_stmt.
  auto connection = std::make_shared<ReferenceConnection>(ConnectionStringFor(kNamingDb));
  auto kept = [&connection] {
    int count = 0;
    for (sqlite3_stmt* s = sqlite3_next_stmt(connection->Handle(), nullptr); s != nullptr;
         s = sqlite3_next_stmt(connection->Handle(), s))
      ++count;
    return count;
  };
  ReferenceStore store(connection);
  // The same text opened three times reuses a single kept statement.
  for (int i = 0; i < 3; ++i) store.Open("select count(*) from word");
  EXPECT_EQ(kept(), 1);
  // Twice the capacity of distinct texts; ids 1 to 7 exist, so each of those finds one row and
  // every other id finds none.
  const int texts = 2 * static_cast<int>(StatementCache::kCapacity);
  for (int id = 0; id < texts; ++id) {
    store.Open("select zi from word where id = " + std::to_string(id));
    ASSERT_EQ(store.RecordCount(), id >= 1 && id <= 7 ? 1 : 0) << id;
  }
  // After the flood, exactly kCapacity statements remain on the handle.
  EXPECT_EQ(kept(), static_cast<int>(StatementCache::kCapacity));
  store.Open("select zi from word where id = 2");  // pushed out long ago: prepared anew
  EXPECT_EQ(GbkToUtf8(store.FieldText(0)), "晨");
}

// A result read row by row keeps its statement while more distinct lookups
// than the cache holds run on the same connection between its rows.
TEST_F(StoreFixture, LookupsWhileStreamingLeaveTheStreamAlone) {
  // stream and lookup share a connection, and each streamed row runs kCapacity new lookup texts,
  // enough to push every cached statement out, yet the stream must go on reading all seven rows.
  auto connection = std::make_shared<ReferenceConnection>(ConnectionStringFor(kNamingDb));
  ReferenceStore stream(connection);
  ReferenceStore lookup(connection);
  std::vector<std::string> read;
  int lookups = 0;
  // The callback returns true to ask for the next row; the second stream returns false and stops
  // after the first.
  stream.ForEachRow("select zi from word order by id", [&](const ReferenceStore::StreamedRow& row) {
    read.push_back(GbkToUtf8(row.Text(0)));
    for (size_t k = 0; k < StatementCache::kCapacity; ++k) {
      lookup.Open("select zi from word where id = " + std::to_string(1000 + lookups++));
    }
    return true;
  });
  EXPECT_EQ(read, (std::vector<std::string>{"王", "晨", "浩", "明", "怡", "张", "宇"}));
  std::vector<std::string> first;
  stream.ForEachRow("select zi from word order by id", [&](const ReferenceStore::StreamedRow& row) {
    first.push_back(GbkToUtf8(row.Text(0)));
    return false;  // reading may stop early
  });
  EXPECT_EQ(first, std::vector<std::string>{"王"});
}

// Stores that find their own connection share one per thread: lookups on two
// threads at once each read through their own.
TEST_F(StoreFixture, EachThreadReadsThroughItsOwnConnection) {
  // Each Rows call builds its own store, which finds the connection kept for the calling thread;
  // alternating two characters makes a crossed result show up as a mismatch.
  auto lookups = [] {
    int wrong = 0;
    for (int i = 0; i < 300; ++i) {
      const std::string character = i % 2 == 0 ? "张" : "王";
      const Rowset rows =
          Rows(kNumerologyDb, "Select num from bihua where hanzi like '%" + character + "%'");
      if (rows != Rowset{i % 2 == 0 ? "11" : "4"}) ++wrong;
    }
    return wrong;
  };
  int otherWrong = -1;
  // The other thread and the main thread run their 300 lookups at the same time; otherWrong starts
  // at -1 so a thread that never ran cannot pass.
  std::thread other([&] { otherWrong = lookups(); });
  const int wrong = lookups();
  other.join();
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(otherWrong, 0);
}

// A write statement is refused as a DataError, and the table still holds all seven rows
// afterwards.
TEST_F(StoreFixture, DatabasesOpenReadOnly) {
  ReferenceStore store(ConnectionStringFor(kNamingDb));
  EXPECT_THROW(store.Open("delete from word"), DataError);
  store.Open("select count(*) from word");
  EXPECT_EQ(store.FieldInt(0), 7);
}

// One lookup through each policy: a text where an integer is read and a
// statement the engine rejects follow the policy; a missing table and a file
// that is not a database are damaged databases, told whatever the policy.
TEST_F(StoreFixture, LookupPoliciesCoverEveryDataError) {
  // A plain text file under a .dll name, created inside a block so the stream is closed before any
  // store opens it.
  const std::filesystem::path notADatabase = directory_ / "garbage.dll";
  { std::ofstream(notADatabase) << "this is not a database file\n"; }
  struct Case {
    const char* name;
    std::string file;
    const char* sql;
    bool damaged;
  } cases[] = {
      {"text where an integer is read", "VelFile.dll", "select hanzi from bihua where num = 4",
       false},
      {"statement the engine rejects", "VelFile.dll", "select num from bihua where num = = 4",
       false},
      {"missing table", "VelFile.dll", "select num from nosuchtable", true},
      {"not a database", "garbage.dll", "select num from bihua", true},
  };
  // run maps each way a lookup can end onto one outcome; -1 means the lookup returned a nonzero
  // value, which none of the failing cases should.
  enum Outcome { kEmpty, kSilentAbort, kDataError, kConversionError, kDamaged };
  auto run = [](FailurePolicy policy, const std::string& file, const char* sql) {
    try {
      int value = RunLookup(policy, [&] {
        ReferenceStore store(ConnectionStringFor(file));
        store.Open(sql);
        return store.FieldInt(0);
      });
      // Under Swallow a failed lookup yields the value 0, counted as an empty result.
      return value == 0 ? kEmpty : -1;
    } catch (const SilentAbort&) {
      return static_cast<int>(kSilentAbort);
    } catch (const DamagedDatabase& e) {
      // Told in Chinese, naming the file.
      EXPECT_NE(GbkToUtf8(e.what()).find("参考数据库 " + file), std::string::npos) << e.what();
      return static_cast<int>(kDamaged);
    } catch (const DataError&) {
      return static_cast<int>(kDataError);
    } catch (const ConversionError&) {
      return static_cast<int>(kConversionError);
    }
  };
  // A missing table or a non-database file must end as DamagedDatabase under each of the three
  // policies.
  for (const Case& c : cases) {
    if (c.damaged) {
      for (FailurePolicy policy :
           {FailurePolicy::Swallow, FailurePolicy::SilentAbort, FailurePolicy::Surface}) {
        EXPECT_EQ(run(policy, c.file, c.sql), kDamaged) << c.name;
      }
      continue;
    }
    // Swallow gives an empty result, SilentAbort throws SilentAbort, and Surface lets either error
    // kind through.
    EXPECT_EQ(run(FailurePolicy::Swallow, c.file, c.sql), kEmpty) << c.name;
    EXPECT_EQ(run(FailurePolicy::SilentAbort, c.file, c.sql), kSilentAbort) << c.name;
    int surfaced = run(FailurePolicy::Surface, c.file, c.sql);
    EXPECT_TRUE(surfaced == kDataError || surfaced == kConversionError) << c.name;
  }
  // Surface keeps the kind of error: reading text as an integer ends as a ConversionError, not a
  // plain DataError.
  EXPECT_EQ(run(FailurePolicy::Surface, "VelFile.dll", "select hanzi from bihua where num = 4"),
            kConversionError);
  // A sound lookup is untouched by its policy.
  EXPECT_EQ(RunLookup(FailurePolicy::SilentAbort,
                      [] {
                        // A lookup that succeeds returns its value under SilentAbort just as it
                        // would without a policy.
                        ReferenceStore store(ConnectionStringFor(kNumerologyDb));
                        store.Open("select num from bihua where num = 11");
                        return store.FieldInt(0);
                      }),
            11);
  // Removed here, since only this test creates it; TearDownTestSuite clears the rest of the
  // directory.
  std::filesystem::remove(notADatabase);
}

}  // namespace
}  // namespace zorvan
