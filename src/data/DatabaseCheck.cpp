#include "data/DatabaseCheck.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <map>
#include <mutex>

#include "data/ReferenceStore.h"
#include "text/Gbk.h"
#include "text/Text.h"

namespace zorvan {
namespace {

// ---------------------------------------------------------------------------
// What the program reads from each file.

enum class Kind { Integer, Real, Text };

struct ColumnRule {
  const char* name;
  Kind kind;
};

struct TableRule {
  const char* name;
  long long minRows;  // fewer rows than this means the table was cut down
  std::vector<ColumnRule> columns;
};

struct FileRule {
  std::string_view file;
  std::vector<TableRule> tables;
};

const std::vector<FileRule>& FileRules() {
  static const std::vector<FileRule> rules = {
      {kNamingDb,
       {{"word",
         3000,
         {{"id", Kind::Integer},
          {"zi", Kind::Text},
          {"ft", Kind::Text},
          {"bh", Kind::Integer},
          {"wuhang", Kind::Text},
          {"px", Kind::Integer},
          {"xb", Kind::Text}}},
        {"zh",
         100000,
         {{"lx", Kind::Integer},
          {"bh11", Kind::Integer},
          {"bh12", Kind::Integer},
          {"bh21", Kind::Integer},
          {"bh22", Kind::Integer},
          {"zf", Kind::Integer},
          {"xb", Kind::Text},
          {"jxjx", Kind::Integer}}},
        // The chosen names and their sound; a name without a source leaves cc
        // and jz blank, a one-character name wh2.
        {"jm",
         1000,
         {{"mc", Kind::Text},
          {"zs", Kind::Integer},
          {"xb", Kind::Text},
          {"yy", Kind::Text},
          {"py", Kind::Text},
          {"px", Kind::Integer},
          {"bh1", Kind::Integer},
          {"bh2", Kind::Integer},
          {"wh1", Kind::Text}}},
        {"zipy", 6000, {{"zi", Kind::Text}, {"py", Kind::Text}}},
        {"xingpy", 400, {{"xing", Kind::Text}, {"py", Kind::Text}}},
        {"jmbi", 100, {{"zi", Kind::Text}, {"du", Kind::Text}}}}},
      {kNumerologyDb,
       {{"bihua", 100, {{"hanzi", Kind::Text}, {"num", Kind::Integer}}},
        {"81",
         81,
         {{"num", Kind::Integer},
          {"yy", Kind::Text},
          {"jx", Kind::Text},
          {"as", Kind::Text},
          {"content", Kind::Text}}},
        {"sancai", 125, {{"title", Kind::Text}, {"djc", Kind::Integer}}},
        {"sancai2009",
         125,
         {{"title", Kind::Text},
          {"yy", Kind::Text},
          {"jcy", Kind::Text},
          {"jx1", Kind::Text},
          {"cgy", Kind::Text},
          {"jx2", Kind::Text},
          {"rjgx", Kind::Text},
          {"jx3", Kind::Text},
          {"xg", Kind::Text}}}}},
      {kBirthDb,
       {{"Noter", 10, {{"Cid", Kind::Text}, {"Tite", Kind::Text}, {"content", Kind::Text}}},
        {"huangdao",
         50000,
         {{"gn", Kind::Text},
          {"nn", Kind::Text},
          {"suici", Kind::Text},
          {"tszf", Kind::Text},
          {"wuhang", Kind::Text},
          {"cong", Kind::Text},
          {"pzbj", Kind::Text},
          {"jsyq", Kind::Text},
          {"yi", Kind::Text},
          {"xsyq", Kind::Text},
          {"ji", Kind::Text}}}}},
      {kDreamDb,
       {{"JMTable",
         100,
         {{"TITLE", Kind::Text}, {"CONENT", Kind::Text}, {"CLASEID", Kind::Integer}}},
        {"Tclass", 10, {{"ZMID", Kind::Integer}, {"ZMCLASS", Kind::Text}}},
        {"shouji",
         80,
         {{"num", Kind::Text}, {"title", Kind::Text}, {"jx", Kind::Text}, {"content", Kind::Text}}},
        {"chenggu1", 100, {{"year", Kind::Text}, {"weight", Kind::Real}}},
        {"chenggu2", 12, {{"month2", Kind::Text}, {"weight", Kind::Real}}},
        {"chenggu3", 30, {{"day2", Kind::Text}, {"weight", Kind::Real}}},
        {"chenggu4", 12, {{"time", Kind::Text}, {"weight", Kind::Real}}},
        {"chenggu",
         40,
         {{"weight", Kind::Text}, {"content", Kind::Text}, {"content2", Kind::Text}}}}},
      {kPillarDb,
       {{"hzwh", 5, {{"hz", Kind::Text}, {"wh", Kind::Text}}},
        {"Shishen", 100, {{"jiazi", Kind::Text}, {"ShiShen", Kind::Text}}},
        {"jiazi", 60, {{"jiazi", Kind::Text}, {"layin", Kind::Text}}},
        {"sjrs", 20, {{"wh", Kind::Text}, {"sj", Kind::Text}, {"sjrs", Kind::Text}}},
        {"qtbj", 120, {{"tg", Kind::Text}, {"dz", Kind::Text}, {"content", Kind::Text}}}}},
  };
  return rules;
}

const FileRule* RuleFor(std::string_view file) {
  for (const FileRule& rule : FileRules()) {
    if (rule.file == file) return &rule;
  }
  return nullptr;
}

// Files up to this size get SQLite's whole quick check; in larger ones each
// table up to kPageCheckRows rows gets it. The values of tables up to
// kScannedRows rows are read whole, of larger ones kSampleEnd rows at each end.
constexpr off_t kWholeCheckBytes = 4 << 20;
constexpr long long kPageCheckRows = 20000;
constexpr long long kScannedRows = 2000;
constexpr int kSampleEnd = 250;

std::string BareName(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string Quoted(std::string_view name) { return Concat("\"", name, "\""); }

// ---------------------------------------------------------------------------
// The sentences the user reads.

std::string MessageFor(const DatabaseHealth& health, const std::string& directory) {
  const std::string file = health.file;
  switch (health.fault) {
    case DatabaseFault::None:
      return {};
    case DatabaseFault::Missing:
      return Gbk("参考数据库 ") + file + Gbk(" 缺失（程序目录 ") + Utf8ToGbk(directory) +
             Gbk(" 中没有这个文件），请重新安装 Zorvan。");
    case DatabaseFault::Unreadable:
      return Gbk("参考数据库 ") + file + Gbk(" 无法读取（") + health.cause +
             Gbk("），请检查这个文件的权限，或重新安装 Zorvan。");
    case DatabaseFault::Damaged:
    case DatabaseFault::WrongSchema:
      return Gbk("参考数据库 ") + file + Gbk(" 已损坏（") + health.cause +
             Gbk("），请重新安装 Zorvan。");
  }
  return {};
}

DatabaseHealth Health(const std::string& path, DatabaseFault fault, std::string causeUtf8) {
  DatabaseHealth health;
  health.file = BareName(path);
  health.fault = fault;
  health.cause = Utf8ToGbk(causeUtf8);
  health.message = MessageFor(health, path.substr(0, path.size() - health.file.size()));
  return health;
}

// Missing, unreadable or damaged, as far as the file itself tells (nullopt: it
// opens and starts like a database).
std::optional<DatabaseHealth> FileFault(const std::string& path, off_t& size) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) {
    if (errno == EACCES) return Health(path, DatabaseFault::Unreadable, "没有读取权限");
    return Health(path, DatabaseFault::Missing, "");
  }
  if (!S_ISREG(info.st_mode)) return Health(path, DatabaseFault::Unreadable, "它不是一个普通文件");
  size = info.st_size;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return Health(path, DatabaseFault::Unreadable,
                  errno == EACCES || errno == EPERM ? "没有读取权限" : "系统拒绝打开它");
  }
  unsigned char header[100] = {};
  const ssize_t got = read(fd, header, sizeof header);
  const int readError = errno;
  close(fd);
  if (got < 0) {
    return Health(path, DatabaseFault::Unreadable,
                  readError == EACCES ? "没有读取权限" : "读取时出错");
  }
  static constexpr char kMagic[] = "SQLite format 3";
  if (got < static_cast<ssize_t>(sizeof header) ||
      !std::equal(kMagic, kMagic + sizeof kMagic, header)) {
    return Health(path, DatabaseFault::Damaged, "不是有效的数据库文件");
  }
  auto word = [&header](int at) {
    return static_cast<std::uint32_t>(header[at]) << 24 | header[at + 1] << 16 |
           header[at + 2] << 8 | header[at + 3];
  };
  const std::uint32_t rawPageSize = static_cast<std::uint32_t>(header[16]) << 8 | header[17];
  const std::uint64_t pageSize = rawPageSize == 1 ? 65536 : rawPageSize;
  // The page count in the header is valid when the version it was written for
  // is the current one; a shorter file was cut short.
  if (word(92) == word(24) && static_cast<std::uint64_t>(size) < word(28) * pageSize) {
    return Health(path, DatabaseFault::Damaged, "文件不完整");
  }
  return std::nullopt;
}

// A fault of SQLite's result code while reading an open database.
DatabaseHealth EngineFault(const std::string& path, int code) {
  switch (code & 0xFF) {
    case SQLITE_NOTADB:
      return Health(path, DatabaseFault::Damaged, "不是有效的数据库文件");
    case SQLITE_CORRUPT:
      return Health(path, DatabaseFault::Damaged, "数据页损坏");
    case SQLITE_PERM:
      return Health(path, DatabaseFault::Unreadable, "没有读取权限");
    default:
      return Health(path, DatabaseFault::Damaged, "读取时出错");
  }
}

// One open, read-only SQLite handle for the check, closed with it.
class CheckConnection {
 public:
  explicit CheckConnection(const std::string& path) {
    code_ =
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  }
  ~CheckConnection() { sqlite3_close(db_); }
  CheckConnection(const CheckConnection&) = delete;
  CheckConnection& operator=(const CheckConnection&) = delete;

  int OpenCode() const { return code_; }

  // Runs `sql` and hands each row's columns to `row`. Returns SQLite's code.
  template <class Row>
  int Each(const std::string& sql, Row&& row) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr);
    if (rc != SQLITE_OK) {
      rc = sqlite3_extended_errcode(db_);
      sqlite3_finalize(statement);
      return rc;
    }
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) row(statement);
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  }

 private:
  sqlite3* db_ = nullptr;
  int code_ = SQLITE_OK;
};

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = sqlite3_column_text(statement, column);
  return text == nullptr ? std::string() : reinterpret_cast<const char*>(text);
}

// SQL that counts, over `source`, the values of the column that are empty
// (NULL or blank) and those of the wrong kind.
std::string EmptyAndWrongSums(const ColumnRule& column) {
  const std::string c = Quoted(column.name);
  const std::string empty =
      "sum(" + c + " is null or (typeof(" + c + ")='text' and trim(" + c + ")=''))";
  std::string wrong;
  switch (column.kind) {
    case Kind::Integer:
      wrong = "sum(" + c + " is not null and typeof(" + c + ")<>'integer')";
      break;
    case Kind::Real:
      wrong = "sum(" + c + " is not null and typeof(" + c + ") not in ('integer','real'))";
      break;
    case Kind::Text:
      wrong = "sum(" + c + " is not null and typeof(" + c + ")<>'text')";
      break;
  }
  return empty + "," + wrong;
}

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Integer:
      return "整数";
    case Kind::Real:
      return "数值";
    case Kind::Text:
      return "文字";
  }
  return "";
}

// The quick check's verdict: true when it says "ok".
bool QuickCheckPasses(CheckConnection& db, const std::string& pragma, int& code) {
  bool ok = false;
  code = db.Each(pragma, [&ok](sqlite3_stmt* s) { ok = ok || ColumnText(s, 0) == "ok"; });
  return code == SQLITE_OK && ok;
}

std::optional<DatabaseHealth> TableFault(CheckConnection& db, const std::string& path,
                                         const TableRule& table, bool checkPages) {
  const std::string name = Quoted(table.name);
  std::vector<std::string> present;
  int rc = db.Each("pragma table_info(" + name + ")",
                   [&present](sqlite3_stmt* s) { present.push_back(ColumnText(s, 1)); });
  if (rc != SQLITE_OK) return EngineFault(path, rc);
  if (present.empty()) {
    return Health(path, DatabaseFault::WrongSchema, Concat("缺少表 ", table.name));
  }
  for (const ColumnRule& column : table.columns) {
    const bool found = std::any_of(present.begin(), present.end(), [&column](const auto& p) {
      return strcasecmp(p.c_str(), column.name) == 0;
    });
    if (!found) {
      return Health(path, DatabaseFault::WrongSchema,
                    Concat("表 ", table.name, " 缺少列 ", column.name));
    }
  }
  long long lastRow = 0;
  rc = db.Each("select max(rowid) from " + name,
               [&lastRow](sqlite3_stmt* s) { lastRow = sqlite3_column_int64(s, 0); });
  if (rc != SQLITE_OK) return EngineFault(path, rc);
  if (lastRow <= 0)
    return Health(path, DatabaseFault::WrongSchema, Concat("表 ", table.name, " 是空的"));

  const bool sampled = lastRow > kScannedRows;
  if (checkPages && lastRow <= kPageCheckRows) {
    if (!QuickCheckPasses(db, "pragma quick_check(" + name + ")", rc)) {
      return rc == SQLITE_OK ? Health(path, DatabaseFault::Damaged, "数据页损坏")
                             : EngineFault(path, rc);
    }
  }
  std::string names;
  std::string sums;
  for (const ColumnRule& column : table.columns) {
    if (!names.empty()) names += ',';
    names += Quoted(column.name);
    sums += ',';
    sums += EmptyAndWrongSums(column);
  }
  // A large table is read at both ends: the rows between were written by the
  // same run, the quick check or the file length shows whether its pages hold.
  const std::string end = std::to_string(kSampleEnd);
  const std::string source =
      sampled ? "(select " + names + " from " + name + " where rowid < (select min(rowid) from " +
                    name + ") + " + end + " union all select " + names + " from " + name +
                    " where rowid > " + std::to_string(lastRow - kSampleEnd) + ")"
              : name;
  long long rows = 0;
  std::vector<long long> counts(table.columns.size() * 2, 0);
  rc = db.Each("select count(*)" + sums + " from " + source, [&](sqlite3_stmt* s) {
    rows = sqlite3_column_int64(s, 0);
    for (size_t i = 0; i < counts.size(); ++i) {
      counts[i] = sqlite3_column_int64(s, static_cast<int>(i) + 1);
    }
  });
  if (rc != SQLITE_OK) return EngineFault(path, rc);
  if ((sampled ? lastRow : rows) < table.minRows) {
    return Health(path, DatabaseFault::WrongSchema,
                  Concat("表 ", table.name, " 只有 ", std::to_string(rows), " 行，数据不全"));
  }
  for (size_t c = 0; c < table.columns.size(); ++c) {
    const ColumnRule& column = table.columns[c];
    if (counts[2 * c] > 0) {
      return Health(path, DatabaseFault::WrongSchema,
                    Concat("表 ", table.name, " 的列 ", column.name, " 有 ",
                           std::to_string(counts[2 * c]), " 个空值"));
    }
    if (counts[2 * c + 1] > 0) {
      return Health(path, DatabaseFault::WrongSchema,
                    Concat("表 ", table.name, " 的列 ", column.name, " 有 ",
                           std::to_string(counts[2 * c + 1]), " 个值不是", KindName(column.kind)));
    }
  }
  return std::nullopt;
}

DatabaseHealth CheckDatabaseAt(const std::string& path) {
  off_t size = 0;
  if (std::optional<DatabaseHealth> fault = FileFault(path, size)) return *fault;
  CheckConnection db(path);
  if (db.OpenCode() != SQLITE_OK) return EngineFault(path, db.OpenCode());
  const bool whole = size <= kWholeCheckBytes;
  int rc = SQLITE_OK;
  if (whole && !QuickCheckPasses(db, "pragma quick_check", rc)) {
    return rc == SQLITE_OK ? Health(path, DatabaseFault::Damaged, "数据页损坏")
                           : EngineFault(path, rc);
  }
  if (const FileRule* rule = RuleFor(BareName(path))) {
    for (const TableRule& table : rule->tables) {
      if (auto fault = TableFault(db, path, table, !whole)) return *fault;
    }
  }
  DatabaseHealth sound;
  sound.file = BareName(path);
  return sound;
}

// ---------------------------------------------------------------------------
// What the start-up check found, by path.

struct StartupState {
  std::mutex mutex;
  std::map<std::string, DatabaseHealth, std::less<>> failed;  // by path
};

StartupState& Startup() {
  static StartupState state;
  return state;
}

}  // namespace

const std::vector<std::string_view>& ReferenceDatabaseFiles() {
  static const std::vector<std::string_view> files = {kNamingDb, kNumerologyDb, kBirthDb, kDreamDb,
                                                      kPillarDb};
  return files;
}

DatabaseHealth CheckDatabase(std::string_view file) {
  return CheckDatabaseAt(ProgramDirectory() + std::string(file));
}

std::vector<DatabaseHealth> RunStartupCheck(const std::vector<std::string_view>& files) {
  std::vector<DatabaseHealth> results;
  results.reserve(files.size());
  for (std::string_view file : files) results.push_back(CheckDatabase(file));
  StartupState& state = Startup();
  std::lock_guard lock(state.mutex);
  for (size_t i = 0; i < files.size(); ++i) {
    const std::string path = ProgramDirectory() + std::string(files[i]);
    if (results[i].Sound()) {
      state.failed.erase(path);
    } else {
      state.failed[path] = results[i];
    }
  }
  return results;
}

void ForgetStartupCheck() {
  StartupState& state = Startup();
  std::lock_guard lock(state.mutex);
  state.failed.clear();
}

std::optional<DatabaseHealth> FailedAtStartup(std::string_view fileOrPath) {
  const std::string path = fileOrPath.find('/') == std::string_view::npos
                               ? ProgramDirectory() + std::string(fileOrPath)
                               : std::string(fileOrPath);
  StartupState& state = Startup();
  std::lock_guard lock(state.mutex);
  auto found = state.failed.find(path);
  if (found == state.failed.end()) return std::nullopt;
  return found->second;
}

void RequireSoundDatabases(std::initializer_list<std::string_view> files) {
  for (std::string_view file : files) {
    if (std::optional<DatabaseHealth> failed = FailedAtStartup(file)) {
      throw DamagedDatabase(failed->message);
    }
  }
}

std::exception_ptr OpenFailure(const std::string& path) {
  off_t size = 0;
  std::optional<DatabaseHealth> fault = FileFault(path, size);
  if (!fault) fault = Health(path, DatabaseFault::Damaged, "无法打开");
  return std::make_exception_ptr(DamagedDatabase(fault->message));
}

std::exception_ptr QueryFailure(sqlite3* sqlite, const std::string& path) {
  const int code = sqlite3_extended_errcode(sqlite);
  const std::string detail = sqlite3_errmsg(sqlite);
  const std::string file = BareName(path);
  if ((code & 0xFF) == SQLITE_AUTH) {
    return std::make_exception_ptr(
        DataError(Gbk("参考数据库 ") + file + Gbk(" 只能读取，这条语句不被允许")));
  }
  if ((code & 0xFF) != SQLITE_ERROR) {
    // The file itself tells first why it cannot be read (a directory, a file
    // cut short); otherwise the engine's code does.
    off_t size = 0;
    std::optional<DatabaseHealth> fault = FileFault(path, size);
    if (!fault) fault = EngineFault(path, code);
    return std::make_exception_ptr(DamagedDatabase(fault->message));
  }
  for (const char* missing : {"no such table: ", "no such column: "}) {
    if (!detail.starts_with(missing)) continue;
    // A statement of the program that names a table the file lacks: the file is
    // checked, and a reference database that fails says what it lacks.
    if (RuleFor(file) != nullptr) {
      DatabaseHealth health = CheckDatabaseAt(path);
      if (!health.Sound()) return std::make_exception_ptr(DamagedDatabase(health.message));
    }
    const std::string name = Utf8ToGbk(detail.substr(std::string_view(missing).size()));
    const bool table = std::string_view(missing) == "no such table: ";
    return std::make_exception_ptr(
        DataError(Gbk("数据库 ") + file + Gbk(" 中没有") + Gbk(table ? "表 " : "列 ") + name));
  }
  return std::make_exception_ptr(
      DataError(Gbk("数据库 ") + file + Gbk(" 无法执行这条查询语句（语句有误）")));
}

}  // namespace zorvan
