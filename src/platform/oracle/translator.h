#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace oracle {

/// The SQLite text of one Oracle statement. An anonymous block becomes several statements, run
/// in order as one unit.
struct Translation {
    std::vector<std::string> statements;
    bool block = false;
};

/// The parameter that carries the statement's clock: every SYSDATE of one statement reads it,
/// so the whole statement sees one time. Statement binds it; callers never see it.
inline constexpr std::string_view kSysdateParameter = ":ORA$SYSDATE";

/// Translates the Oracle subset the library writes into SQLite text, working on tokens.
/// Literals, quoted identifiers and comments pass through untouched. Results are cached by
/// statement text.
class Translator {
public:
    /// `packages` are the server's packages as SCHEMA.PACKAGE in upper case; a call written
    /// SCHEMA.PACKAGE.NAME becomes a call of the SQLite function "SCHEMA.PACKAGE.NAME".
    explicit Translator(std::set<std::string> packages = {});

    /// Cached translation; throws TranslationError.
    std::shared_ptr<const Translation> translate(std::string_view oracleSql);

    /// Translation without the cache; throws TranslationError.
    Translation translateUncached(std::string_view oracleSql) const;

private:
    // Looked up by string_view without copying the statement.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::set<std::string> packages_;
    std::unordered_map<std::string, std::shared_ptr<const Translation>, Hash, std::equal_to<>>
        cache_;
};

}  // namespace oracle
