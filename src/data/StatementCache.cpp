#include "data/StatementCache.h"

#include <sqlite3.h>

namespace zorvan {

void StatementCache::Clear() {
  for (auto& [sql, entry] : entries_) sqlite3_finalize(entry.statement);
  entries_.clear();
}

sqlite3_stmt* StatementCache::Find(std::string_view sql) {
  auto found = entries_.find(sql);
  if (found == entries_.end()) return nullptr;
  found->second.lastUse = ++uses_;
  return found->second.statement;
}

void StatementCache::Keep(std::string_view sql, sqlite3_stmt* statement) {
  auto found = entries_.find(sql);
  if (found != entries_.end()) {  // never happens in use; the older one goes
    sqlite3_finalize(found->second.statement);
    found->second = {statement, ++uses_};
    return;
  }
  if (entries_.size() >= kCapacity) DropLeastRecentlyUsed();
  entries_.emplace(std::string(sql), Entry{statement, ++uses_});
}

// A linear search, but only when a new text arrives at a full cache, where it
// costs far less than the preparing that came before it. A statement that is
// being read row by row (a lookup made while another result is streamed) is
// never the one dropped: finalizing it would pull the rows from under its reader.
void StatementCache::DropLeastRecentlyUsed() {
  auto oldest = entries_.end();
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (sqlite3_stmt_busy(it->second.statement)) continue;
    if (oldest == entries_.end() || it->second.lastUse < oldest->second.lastUse) oldest = it;
  }
  if (oldest == entries_.end()) return;
  sqlite3_finalize(oldest->second.statement);
  entries_.erase(oldest);
}

}  // namespace zorvan
