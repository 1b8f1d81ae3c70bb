#pragma once

#include <string>
#include <unordered_map>

struct sqlite3_stmt;

namespace oracle {

/// Prepared statements of one connection, kept for the next statement of the same text:
/// preparing a statement of a few joins costs more than running it on a key.
class PreparedCache final {
public:
    PreparedCache() = default;
    ~PreparedCache();
    PreparedCache(const PreparedCache&) = delete;
    PreparedCache& operator=(const PreparedCache&) = delete;

    /// A kept statement of exactly this SQLite text, now the caller's; null when none is kept.
    sqlite3_stmt* take(const std::string& text);
    /// Keeps a statement of this text, reset and without bindings, or finalizes it when the
    /// cache is full.
    void give(const std::string& text, sqlite3_stmt* statement);

private:
    std::unordered_multimap<std::string, sqlite3_stmt*> kept_;
};

}  // namespace oracle
