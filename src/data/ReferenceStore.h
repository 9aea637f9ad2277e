#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/StatementCache.h"
#include "text/Gbk.h"
#include "text/Text.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zorvan {

// A failure of the data layer: a database that cannot be opened, an SQL text
// that cannot be translated or that the engine rejects. The message is shown to
// the user where a lookup surfaces its errors.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A reference database that is missing, unreadable or damaged. Always told to
// the user, whatever the failure policy of the lookup that met it.
class DamagedDatabase : public DataError {
 public:
  using DataError::DataError;
};

// The five reference database files beside the executables.
inline constexpr std::string_view kNamingDb = "Zorvan.dll";
inline constexpr std::string_view kNumerologyDb = "VelFile.dll";
inline constexpr std::string_view kBirthDb = "VelBirth.dll";
inline constexpr std::string_view kDreamDb = "dream.dll";
inline constexpr std::string_view kPillarDb = "Tgcode.dll";

// The directory the reference databases are read from, with its trailing
// separator: DataDirectoryFor the running executable's directory. Tests may
// point it elsewhere (a fixture directory).
const std::string& ProgramDirectory();
void SetProgramDirectory(std::string directory);

// Where the programs in `programDirectory` (with its trailing separator) find
// the databases: beside themselves when Zorvan.dll is there (the build tree),
// else in the installed data folder relative to them (../share/zorvan/ for
// /usr/bin) when Zorvan.dll is there, else beside themselves, where a missing
// file is then reported by name.
std::string DataDirectoryFor(const std::string& programDirectory);

// "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=<dir><file>;Persist Security Info=..."
// (False for Zorvan.dll, True for the others).
std::string ConnectionStringFor(std::string_view file);

// The database file a connection text names ("Data Source=" up to ";").
std::string DataSourceOf(std::string_view connectionString);

// One open, read-only connection to a reference database. Several queries may
// share it (the main window's two queries on Zorvan.dll); it keeps the
// statements they prepare for the next query with the same text. A connection
// serves one thread at a time (the naming worker opens its own).
class ReferenceConnection {
 public:
  explicit ReferenceConnection(std::string_view connectionString);  // throws DataError
  ~ReferenceConnection();
  ReferenceConnection(const ReferenceConnection&) = delete;
  ReferenceConnection& operator=(const ReferenceConnection&) = delete;

  sqlite3* Handle() const { return db_; }
  const std::string& FileName() const { return file_; }
  StatementCache& Statements() { return statements_; }

  // Opens the file afresh when it was written since it was opened (or when it
  // could not be opened last time), so the next query reads what the file
  // holds now. Throws DataError when the file cannot be opened.
  void Refresh();

 private:
  static int OnlyReading(void*, int action, const char*, const char*, const char*, const char*);
  void OpenFile();
  void CloseFile();
  bool FileChanged() const;

  std::string file_;
  sqlite3* db_ = nullptr;
  StatementCache statements_;
  // The file opened once more, only to read its change counter.
  int watch_ = -1;
  std::uint32_t changes_ = 0;
};

// Runs one SQL text in the Jet dialect (GBK bytes) against one reference
// database and holds all its rows, so callers can ask for the record count and
// position to any row. Field texts come back as GBK bytes.
class ReferenceStore {
 public:
  // A store that finds its connection by the connection text on Open(): the
  // stores of one thread share one open connection per database file.
  explicit ReferenceStore(std::string connectionString);
  // A store that runs on a shared connection.
  explicit ReferenceStore(std::shared_ptr<ReferenceConnection> connection);

  // Runs the SQL text (GBK). Throws DataError; the store is then closed.
  void Open(std::string_view sql);
  void Close();
  bool IsOpen() const { return open_; }

  // One row of a streamed result: texts are converted to GBK only when asked
  // for. Valid only during the call it is handed to.
  class StreamedRow {
   public:
    explicit StreamedRow(sqlite3_stmt* statement) : statement_(statement) {}
    std::string Text(int position) const;  // "" for NULL
    int Int(int position) const;           // 0 for NULL

   private:
    sqlite3_stmt* statement_;
  };
  // Runs the SQL text and hands each row to `each` as it is read, keeping
  // none: for long results read once, in order. Reading stops early when
  // `each` returns false. Throws DataError as Open() does; the store is
  // closed afterwards.
  void ForEachRow(std::string_view sql, const std::function<bool(const StreamedRow&)>& each);

  // No rows, record count 0, or end of data right after opening.
  bool IsEmpty() const { return rows_.empty(); }
  int RecordCount() const { return static_cast<int>(rows_.size()); }
  bool Eof() const { return current_ >= rows_.size(); }
  void First() { current_ = 0; }
  void Next() { ++current_; }
  // Positions to a row counted from 1 (as the data layer's record number).
  void MoveTo(int recordNumber);

  const std::vector<std::string>& ColumnNames() const { return columns_; }
  int FieldCount() const { return static_cast<int>(columns_.size()); }

  // Fields of the current row. NULL reads as "" or 0. An unknown column or a
  // read past the end throws DataError.
  std::string FieldText(std::string_view column) const;
  std::string FieldText(int position) const;
  int FieldInt(std::string_view column) const;
  int FieldInt(int position) const;
  double FieldReal(std::string_view column) const;
  double FieldReal(int position) const;
  bool FieldIsNull(int position) const;

 private:
  struct Value {
    bool isNull = true;
    std::string text;  // GBK
  };
  int ColumnIndex(std::string_view column) const;
  sqlite3_stmt* Prepare(std::string_view sql);
  const Value& At(int position) const;

  std::string connectionString_;
  std::shared_ptr<ReferenceConnection> connection_;
  bool ownsConnection_ = false;
  bool open_ = false;
  std::vector<std::string> columns_;  // GBK
  std::vector<std::vector<Value>> rows_;
  size_t current_ = 0;
};

// The three ways a lookup treats a data-access error.
enum class FailurePolicy {
  Swallow,      // the result is empty
  SilentAbort,  // the whole user action ends without a message
  Surface,      // the error is shown to the user and the action ends
};

// Thrown to end a user action silently (FailurePolicy::SilentAbort). Windows
// catch it and show nothing.
class SilentAbort : public std::runtime_error {
 public:
  SilentAbort() : std::runtime_error(Utf8ToGbk("参考数据查询失败，操作已中止")) {}
};

// Runs one lookup (open the query, read its row) under its failure policy.
// Any data-access error while the query opens or is read counts, and so does a
// value read that does not convert (a text where a number belongs): Swallow
// then yields the empty result, SilentAbort ends the user action without a
// word, Surface lets the error go on to the window that reports it. A damaged
// database is always let through.
template <class Lookup>
auto RunLookup(FailurePolicy policy, Lookup&& lookup) -> decltype(lookup()) {
  try {
    return lookup();
  } catch (const DamagedDatabase&) {
    throw;
  } catch (const DataError&) {
    if (policy == FailurePolicy::Surface) throw;
  } catch (const ConversionError&) {
    if (policy == FailurePolicy::Surface) throw;
  }
  if (policy == FailurePolicy::SilentAbort) throw SilentAbort();
  return decltype(lookup())();
}

}  // namespace zorvan
