#pragma once

// A program directory of a test's own: the generated reference databases
// linked in, any of them replaced by a damaged copy. The start-up check is
// forgotten on entry and on exit.

#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "TestConfig.h"
#include "data/DatabaseCheck.h"
#include "data/ReferenceStore.h"

namespace zorvan::testing {

namespace fs = std::filesystem;

class ProgramDir {
 public:
  ProgramDir() {
    std::string pattern = (fs::temp_directory_path() / "zorvan-check-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    for (std::string_view file : ReferenceDatabaseFiles()) {
      fs::create_symlink(fs::path(ZORVAN_BIN_DIR) / file, dir_ / file);
    }
    previous_ = ProgramDirectory();
    SetProgramDirectory(dir_.string());
    ForgetStartupCheck();
  }
  ~ProgramDir() {
    ForgetStartupCheck();
    SetProgramDirectory(previous_);
    std::error_code ignored;
    fs::permissions(dir_, fs::perms::owner_all, ignored);
    fs::remove_all(dir_, ignored);
  }
  ProgramDir(const ProgramDir&) = delete;
  ProgramDir& operator=(const ProgramDir&) = delete;

  fs::path Path(std::string_view file) const { return dir_ / file; }

  // A writable copy of the generated file in place of its link.
  fs::path Copy(std::string_view file) const {
    fs::remove(Path(file));
    fs::copy_file(fs::path(ZORVAN_BIN_DIR) / file, Path(file));
    return Path(file);
  }

  // A copy of the generated file changed by `sql`.
  void Damage(std::string_view file, const std::string& sql) const {
    Copy(file);
    Exec(file, sql);
  }

  // Runs SQL on a copy made by Copy().
  void Exec(std::string_view file, const std::string& sql) const {
    sqlite3* db = nullptr;
    char* message = nullptr;
    int rc = sqlite3_open(Path(file).c_str(), &db);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    const std::string text = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error("damage SQL failed: " + sql + ": " + text);
  }

 private:
  fs::path dir_;
  std::string previous_;
};

}  // namespace zorvan::testing
