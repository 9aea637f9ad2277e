#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3_stmt;

namespace zorvan {

// The prepared statements of one database connection, kept by the SQL text the
// caller wrote (GBK, in the Jet dialect), so a text that comes again is neither
// translated nor prepared again. Each statement is handed out reset and must be
// reset again by the one who ran it before it is asked for anew. At most
// kCapacity statements are kept; a new one pushes out the one unused longest.
// Like its connection, a cache serves one thread at a time.
class StatementCache {
 public:
  static constexpr size_t kCapacity = 256;

  StatementCache() = default;
  ~StatementCache() { Clear(); }
  StatementCache(const StatementCache&) = delete;
  StatementCache& operator=(const StatementCache&) = delete;

  // The statement kept for the text, or nullptr.
  sqlite3_stmt* Find(std::string_view sql);
  // Takes a statement freshly prepared from the text into the cache, which
  // finalizes it when it gives way or when the cache ends.
  void Keep(std::string_view sql, sqlite3_stmt* statement);
  // Finalizes every statement it keeps.
  void Clear();
  size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    sqlite3_stmt* statement = nullptr;
    std::uint64_t lastUse = 0;
  };
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
  };
  void DropLeastRecentlyUsed();

  std::unordered_map<std::string, Entry, TextHash, std::equal_to<>> entries_;
  std::uint64_t uses_ = 0;
};

}  // namespace zorvan
