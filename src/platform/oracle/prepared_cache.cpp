#include "prepared_cache.h"

#include <sqlite3.h>

namespace oracle {

namespace {

// A screen and the guard use a few dozen statements; a tool's ad-hoc ones need not stay.
constexpr std::size_t kLimit = 128;

}  // namespace

PreparedCache::~PreparedCache() {
    for (const auto& [text, statement] : kept_) {
        sqlite3_finalize(statement);
    }
}

sqlite3_stmt* PreparedCache::take(const std::string& text) {
    const auto found = kept_.find(text);
    if (found == kept_.end()) {
        return nullptr;
    }
    sqlite3_stmt* statement = found->second;
    kept_.erase(found);
    return statement;
}

void PreparedCache::give(const std::string& text, sqlite3_stmt* statement) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (kept_.size() >= kLimit) {
        sqlite3_finalize(statement);
        return;
    }
    kept_.emplace(text, statement);
}

}  // namespace oracle
