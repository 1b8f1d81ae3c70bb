#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace oracle {

/// The backend a translation is for: the embedded suite (SQLite) or a server suite (PostgreSQL).
enum class Target { Sqlite, Postgresql };

/// The backend text of one Oracle statement. An anonymous block becomes several statements, run
/// in order as one unit.
struct Translation {
    std::vector<std::string> statements;
    /// PostgreSQL only (SQLite binds by name): parameters[i][k - 1] is the name, as written in
    /// upper case with its colon (":CODIGO"), of statements[i]'s placeholder $k.
    std::vector<std::vector<std::string>> parameters;
    bool block = false;
};

/// The parameter that carries the statement's clock: every SYSDATE of one statement reads it,
/// so the whole statement sees one time. Statement binds it; callers never see it.
inline constexpr std::string_view kSysdateParameter = ":ORA$SYSDATE";

/// Translates the Oracle subset the library writes into the target's text, working on tokens.
/// Literals, quoted identifiers and comments pass through untouched. Results are cached by
/// statement text.
///
/// On PostgreSQL the text leaves its placeholders untyped: the runner binds every value as text
/// of type unknown (a number as its decimal text, a date as 'YYYY-MM-DD HH:MM:SS'), and the
/// server takes each placeholder's type from what it meets: the column it is compared with or
/// stored into, the function it is given to. Where the text alone would make it an integer (a
/// literal 0 beside it, NVL, DECODE) the literal is written as NUMERIC, so a bound 2.5 still
/// fits; where a text is needed (||, SUBSTR, TO_DATE) the text casts. A parameter that meets
/// nothing typed (SELECT :P FROM DUAL) comes back as text. Names are the server's lower-case
/// ones (a quoted name without lower-case letters too, as "CODIGO" is CODIGO on Oracle), so a
/// result column comes back as "codigo" where Oracle says CODIGO. SYSDATE is the time the server
/// received the statement, in whole seconds.
class Translator {
public:
    /// `packages` are the server's packages as SCHEMA.PACKAGE in upper case; a call written
    /// SCHEMA.PACKAGE.NAME becomes a call of the SQLite function "SCHEMA.PACKAGE.NAME", or of
    /// the server's function SCHEMA.PACKAGE__NAME (a bare call in a block: CALL of the
    /// procedure).
    explicit Translator(std::set<std::string> packages = {}, Target target = Target::Sqlite);

    Target target() const { return target_; }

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
    Target target_;
    std::unordered_map<std::string, std::shared_ptr<const Translation>, Hash, std::equal_to<>>
        cache_;
};

}  // namespace oracle
