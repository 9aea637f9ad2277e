#include "data/ReferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "ZorvanVersion.h"
#include "data/DatabaseCheck.h"
#include "data/JetSql.h"
#include "text/Gbk.h"
#include "text/Text.h"

namespace zorvan {
namespace {

std::string ExecutableDirectory() {
  char path[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return "./";
  std::string full(path, static_cast<size_t>(length));
  return full.substr(0, full.rfind('/') + 1);
}

std::string& ProgramDirectoryStorage() {
  static std::string directory = DataDirectoryFor(ExecutableDirectory());
  return directory;
}

constexpr std::string_view kSourceKey = "Data Source=";

// The connections of the stores that find their own, kept open per connection
// text and thread: a connection serves one thread at a time, and one kept open
// keeps its prepared statements and the pages it has read. The program reads
// five files; a few more (another program directory) push out the oldest.
constexpr size_t kKeptConnections = 8;

std::shared_ptr<ReferenceConnection> ThreadConnection(const std::string& connectionString) {
  struct Kept {
    std::string connectionString;
    std::shared_ptr<ReferenceConnection> connection;
  };
  thread_local std::vector<Kept> kept;  // the most recently used first
  for (auto it = kept.begin(); it != kept.end(); ++it) {
    if (it->connectionString == connectionString) {
      std::rotate(kept.begin(), it, it + 1);
      return kept.front().connection;
    }
  }
  auto connection = std::make_shared<ReferenceConnection>(connectionString);
  if (kept.size() >= kKeptConnections) kept.pop_back();
  kept.insert(kept.begin(), Kept{connectionString, connection});
  return connection;
}

// The file change counter of an SQLite file (four bytes from byte 24, high
// byte first); 0 for a file too short to hold one.
std::uint32_t ChangeCounter(int fd) {
  unsigned char bytes[4] = {};
  if (pread(fd, bytes, sizeof bytes, 24) != static_cast<ssize_t>(sizeof bytes)) return 0;
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
         std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]};
}

// "file:" and the path with every byte but letters, digits and -._~/ written
// as %XX, asking SQLite to take the file as unchanging.
std::string ImmutableFileUri(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
        (byte >= '0' && byte <= '9') ||
        std::string_view("-._~/").find(c) != std::string_view::npos) {
      uri += c;
    } else {
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 0xF];
    }
  }
  return uri + "?immutable=1";
}

// Resets a statement when the reading that stepped it ends, also by an error,
// and keeps its connection open until then.
struct StatementReset {
  std::shared_ptr<ReferenceConnection> connection;
  sqlite3_stmt* statement;
  ~StatementReset() { sqlite3_reset(statement); }
};

}  // namespace

std::string DataDirectoryFor(const std::string& programDirectory) {
  const std::string installed = programDirectory + kInstalledDataFromPrograms + "/";
  for (const std::string& directory : {programDirectory, installed}) {
    if (access((directory + std::string(kNamingDb)).c_str(), F_OK) == 0) return directory;
  }
  return programDirectory;
}

const std::string& ProgramDirectory() { return ProgramDirectoryStorage(); }

void SetProgramDirectory(std::string directory) {
  if (!directory.empty() && directory.back() != '/') directory += '/';
  ProgramDirectoryStorage() = std::move(directory);
}

std::string ConnectionStringFor(std::string_view file) {
  std::string security = file == kNamingDb ? "False" : "True";
  return "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + ProgramDirectory() + std::string(file) +
         ";Persist Security Info=" + security;
}

std::string DataSourceOf(std::string_view connectionString) {
  size_t at = connectionString.find(kSourceKey);
  if (at == std::string_view::npos) return {};
  at += kSourceKey.size();
  size_t end = connectionString.find(';', at);
  return std::string(connectionString.substr(at, end == std::string_view::npos ? end : end - at));
}

int ReferenceConnection::OnlyReading(void*, int action, const char*, const char*, const char*,
                                     const char*) {
  switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
      return SQLITE_OK;
    default:
      return SQLITE_DENY;
  }
}

ReferenceConnection::ReferenceConnection(std::string_view connectionString)
    : file_(DataSourceOf(connectionString)) {
  if (file_.empty()) throw DataError(Gbk("连接文本中没有指明数据库文件"));
  // A database the start-up check found wanting is not opened again.
  if (auto failed = FailedAtStartup(file_)) throw DamagedDatabase(failed->message);
  OpenFile();
}

ReferenceConnection::~ReferenceConnection() { CloseFile(); }

// The file is opened as one that does not change, which spares SQLite its lock
// and its look for a changed file and a journal at every query (eight system
// calls, more than half of a cached lookup); Refresh looks instead, with one.
void ReferenceConnection::OpenFile() {
  watch_ = open(file_.c_str(), O_RDONLY | O_CLOEXEC);
  int rc = SQLITE_CANTOPEN;
  if (watch_ >= 0) {
    changes_ = ChangeCounter(watch_);
    rc = sqlite3_open_v2(ImmutableFileUri(file_).c_str(), &db_,
                         SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr);
  }
  if (rc != SQLITE_OK) {
    CloseFile();
    std::rethrow_exception(OpenFailure(file_));
  }
  // The reference databases are only read: anything but reading (vacuum into
  // a file, attaching another, pragmas) is refused when it is prepared.
  sqlite3_set_authorizer(db_, &OnlyReading, nullptr);
}

void ReferenceConnection::CloseFile() {
  statements_.Clear();  // a connection with statements left would not close
  sqlite3_close(db_);
  db_ = nullptr;
  if (watch_ >= 0) close(watch_);
  watch_ = -1;
}

// Every writing transaction raises the file's change counter (the reference
// files never use a write-ahead log, which would leave it alone). A file
// removed or replaced under its name is still read as it was.
bool ReferenceConnection::FileChanged() const { return ChangeCounter(watch_) != changes_; }

void ReferenceConnection::Refresh() {
  if (db_ != nullptr && !FileChanged()) return;
  CloseFile();
  OpenFile();
}

ReferenceStore::ReferenceStore(std::string connectionString)
    : connectionString_(std::move(connectionString)), ownsConnection_(true) {}

ReferenceStore::ReferenceStore(std::shared_ptr<ReferenceConnection> connection)
    : connection_(std::move(connection)) {}

void ReferenceStore::Close() {
  open_ = false;
  columns_.clear();
  rows_.clear();
  current_ = 0;
  if (ownsConnection_) connection_.reset();
}

sqlite3_stmt* ReferenceStore::Prepare(std::string_view sql) {
  Close();
  if (ownsConnection_) connection_ = ThreadConnection(connectionString_);
  if (connection_) connection_->Refresh();
  if (!connection_ || connection_->Handle() == nullptr) throw DataError(Gbk("数据库连接已关闭"));
  sqlite3* db = connection_->Handle();
  StatementCache& cache = connection_->Statements();
  sqlite3_stmt* statement = cache.Find(sql);
  if (statement == nullptr) {
    std::string translated = TranslateJetSql(GbkToUtf8(sql));
    if (sqlite3_prepare_v2(db, translated.c_str(), static_cast<int>(translated.size()), &statement,
                           nullptr) != SQLITE_OK) {
      // SQLite reads a file's header only when it first prepares a statement.
      std::exception_ptr error = QueryFailure(db, connection_->FileName());
      sqlite3_finalize(statement);
      Close();
      std::rethrow_exception(error);
    }
    if (statement == nullptr) {
      Close();
      throw DataError(Gbk("查询语句是空的"));
    }
    if (!sqlite3_stmt_readonly(statement)) {
      sqlite3_finalize(statement);
      Close();
      throw DataError(Gbk("参考数据库只能读取，不能修改"));
    }
    cache.Keep(sql, statement);
  }
  return statement;
}

std::string ReferenceStore::StreamedRow::Text(int position) const {
  if (sqlite3_column_type(statement_, position) == SQLITE_NULL) return {};
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, position));
  return Utf8ToGbk(
      std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(statement_, position))));
}

int ReferenceStore::StreamedRow::Int(int position) const {
  return static_cast<int>(sqlite3_column_int64(statement_, position));
}

void ReferenceStore::ForEachRow(std::string_view sql,
                                const std::function<bool(const StreamedRow&)>& each) {
  sqlite3_stmt* statement = Prepare(sql);
  const StatementReset reset{connection_, statement};
  const StreamedRow row(statement);
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    if (!each(row)) {
      rc = SQLITE_DONE;
      break;
    }
  }
  if (rc != SQLITE_DONE) {
    std::exception_ptr error = QueryFailure(connection_->Handle(), connection_->FileName());
    Close();
    std::rethrow_exception(error);
  }
  Close();
}

void ReferenceStore::Open(std::string_view sql) {
  sqlite3_stmt* statement = Prepare(sql);
  sqlite3* db = connection_->Handle();
  // However the reading ends, the statement is reset for its next use and
  // gives up its hold on the file.
  const StatementReset reset{connection_, statement};
  int count = sqlite3_column_count(statement);
  for (int i = 0; i < count; ++i) columns_.push_back(Utf8ToGbk(sqlite3_column_name(statement, i)));
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    std::vector<Value> row(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      Value& value = row[static_cast<size_t>(i)];
      switch (sqlite3_column_type(statement, i)) {
        case SQLITE_NULL:
          break;
        case SQLITE_INTEGER:
          value.isNull = false;
          value.text = std::to_string(sqlite3_column_int64(statement, i));
          break;
        case SQLITE_FLOAT:
          value.isNull = false;
          value.text = FormatDecimal(sqlite3_column_double(statement, i));
          break;
        default: {
          value.isNull = false;
          auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
          value.text = Utf8ToGbk(
              std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(statement, i))));
        }
      }
    }
    rows_.push_back(std::move(row));
  }
  if (rc != SQLITE_DONE) {
    std::exception_ptr error = QueryFailure(db, connection_->FileName());
    Close();
    std::rethrow_exception(error);
  }
  open_ = true;
  current_ = 0;
}

void ReferenceStore::MoveTo(int recordNumber) {
  if (recordNumber < 1 || recordNumber > RecordCount()) {
    throw DataError(Gbk("记录号 ") + std::to_string(recordNumber) + Gbk(" 超出范围"));
  }
  current_ = static_cast<size_t>(recordNumber - 1);
}

int ReferenceStore::ColumnIndex(std::string_view column) const {
  std::string wanted = Trim(column);
  for (size_t i = 0; i < columns_.size(); ++i) {
    if (strcasecmp(columns_[i].c_str(), wanted.c_str()) == 0) return static_cast<int>(i);
  }
  const std::string file = connection_ ? connection_->FileName() : std::string();
  throw DataError(Gbk("数据库 ") + file.substr(file.rfind('/') + 1) + Gbk(" 的查询结果中没有列 ") +
                  wanted);
}

const ReferenceStore::Value& ReferenceStore::At(int position) const {
  if (!open_) throw DataError(Gbk("查询尚未打开"));
  if (Eof()) throw DataError(Gbk("当前没有可读的记录"));
  if (position < 0 || position >= FieldCount()) {
    throw DataError(Gbk("列序号 ") + std::to_string(position) + Gbk(" 超出范围"));
  }
  return rows_[current_][static_cast<size_t>(position)];
}

std::string ReferenceStore::FieldText(int position) const { return At(position).text; }
std::string ReferenceStore::FieldText(std::string_view column) const {
  return FieldText(ColumnIndex(column));
}

bool ReferenceStore::FieldIsNull(int position) const { return At(position).isNull; }

namespace {
// A stored value that does not read as the number asked for: a damaged database.
std::string StoredValueMessage(const std::string& text) {
  return Concat(Gbk("数据库中的值 "), QuotedValue(text), Gbk(" 不是有效的数字，数据可能已损坏。"));
}
}  // namespace

int ReferenceStore::FieldInt(int position) const {
  const Value& value = At(position);
  if (value.isNull) return 0;
  double real = 0;
  int integer = 0;
  if (TryStrToInt(value.text, integer)) return integer;
  try {
    size_t used = 0;
    real = std::stod(value.text, &used);
    if (used == value.text.size()) return static_cast<int>(std::lround(real));
  } catch (const std::exception&) {
  }
  throw ConversionError(StoredValueMessage(value.text));
}
int ReferenceStore::FieldInt(std::string_view column) const {
  return FieldInt(ColumnIndex(column));
}

double ReferenceStore::FieldReal(int position) const {
  const Value& value = At(position);
  if (value.isNull) return 0;
  try {
    size_t used = 0;
    double real = std::stod(value.text, &used);
    if (used == value.text.size()) return real;
  } catch (const std::exception&) {
  }
  throw ConversionError(StoredValueMessage(value.text));
}
double ReferenceStore::FieldReal(std::string_view column) const {
  return FieldReal(ColumnIndex(column));
}

}  // namespace zorvan
