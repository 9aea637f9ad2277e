#pragma once

#include <exception>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace zorvan {

// What is wrong with a reference database, from the user's point of view.
enum class DatabaseFault {
  None,         // sound
  Missing,      // no file of that name in the program directory
  Unreadable,   // there, but it cannot be read (permission, not a plain file)
  Damaged,      // not a database, cut short, or its pages do not hold together
  WrongSchema,  // a table or column the program reads is missing, empty or holds the wrong kind
};

// The outcome of checking one reference database file.
struct DatabaseHealth {
  std::string file;  // the bare file name ("VelFile.dll")
  DatabaseFault fault = DatabaseFault::None;
  std::string cause;    // GBK: what was found ("缺少表 sancai2009"), empty when sound
  std::string message;  // GBK: the whole sentence for the user, empty when sound

  bool Sound() const { return fault == DatabaseFault::None; }
};

// The five reference databases, in the order the check reports them.
const std::vector<std::string_view>& ReferenceDatabaseFiles();

// Checks one reference database in the program directory: it opens read-only,
// its length matches the page count of its header, its pages hold together
// (SQLite's quick check; in the two large files per table, leaving out the two
// large tables, as the whole check would take a third of a second), every table
// and column the program reads is there with a plausible number of rows, and no
// value the program reads is NULL, blank or of the wrong kind (tables over 2,000
// rows are read at both ends). Takes some 12 ms of processor time for all five.
DatabaseHealth CheckDatabase(std::string_view file);

// The check of the databases a program needs, run once when it starts (all
// five by default); its result is kept, and a database that failed it is not
// opened again: every open says why instead. Running it again replaces what was
// kept for those files.
std::vector<DatabaseHealth> RunStartupCheck(
    const std::vector<std::string_view>& files = ReferenceDatabaseFiles());
// Forgets the start-up check (tests; a changed program directory).
void ForgetStartupCheck();
// The failed start-up result for a database, by bare name or by path.
std::optional<DatabaseHealth> FailedAtStartup(std::string_view fileOrPath);

// Throws DamagedDatabase with the start-up check's message when one of the
// files failed it. Report builders call it before they write a line.
void RequireSoundDatabases(std::initializer_list<std::string_view> files);

// The data layer's errors, in Chinese and naming the file, as exceptions the
// caller rethrows once it has closed what it holds:
// a database file that could not be opened (missing, unreadable, not a
// database), always a DamagedDatabase;
std::exception_ptr OpenFailure(const std::string& path);
// a statement that failed on an open database (`sqlite` is its connection).
// Corruption, and a table or column missing from a reference database, come
// back as DamagedDatabase; anything else (a statement the engine rejects) as
// a plain DataError.
std::exception_ptr QueryFailure(sqlite3* sqlite, const std::string& path);

}  // namespace zorvan
