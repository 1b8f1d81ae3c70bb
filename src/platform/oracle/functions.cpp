/*
 * Defines NVL and DECODE with Oracle's treatment of NULL and empty text, then registers them
 * together with the text, date, TRUNC and sequence functions. Both are registered through define,
 * so whatever they throw becomes the statement's error instead of unwinding through SQLite.
 */
#include <sqlite3.h>

#include <QByteArray>

#include "connection.h"
#include "function_support.h"

namespace oracle {

namespace functions {

namespace {

void nvl(sqlite3_context* context, int, sqlite3_value** argv) {
    // Empty text counts as missing too, so NVL('', 'x') gives 'x'.
    sqlite3_result_value(context, isOracleNull(argv[0]) ? argv[1] : argv[0]);
}

std::optional<double> numberOf(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            return sqlite3_value_double(value);
        case SQLITE_TEXT: {
            // QByteArray reads numbers the same under every locale.
            bool ok = false;
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
            // Surrounding blanks are trimmed. Text that is not wholly a number gives nullopt.
            const double number =
                QByteArray(text, sqlite3_value_bytes(value)).trimmed().toDouble(&ok);
            return ok ? std::optional<double>(number) : std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

bool isNumber(sqlite3_value* value) {
    const int type = sqlite3_value_type(value);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

// DECODE's match: NULL matches NULL; a number against a number or numeric text compares as
// numbers (a bound 0.0 matches a literal 0); anything else as text.
bool decodeMatches(sqlite3_value* value, sqlite3_value* search) {
    const bool valueNull = isOracleNull(value);
    const bool searchNull = isOracleNull(search);
    if (valueNull || searchNull) {
        return valueNull && searchNull;
    }
    if (sqlite3_value_type(value) == SQLITE_INTEGER &&
        sqlite3_value_type(search) == SQLITE_INTEGER) {
        // Two integers compare exactly as int64, which doubles could not do for values beyond
        // 2^53.
        return sqlite3_value_int64(value) == sqlite3_value_int64(search);
    }
    if (isNumber(value) || isNumber(search)) {
        const auto left = numberOf(value);
        const auto right = numberOf(search);
        // When either side is text that does not read as a number, the text comparison below
        // decides.
        if (left && right) {
            return *left == *right;
        }
    }
    return textOf(value) == textOf(search);
}

// DECODE(expr, search1, result1, ... [, default])
void decode(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (argc < 3) {
        throw Error("ORA-00938: not enough arguments for function");
    }
    // Arguments after the expression come in search/result pairs. The test i + 1 < argc keeps a
    // trailing lone argument out of the pairs.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (decodeMatches(argv[0], argv[i])) {
            sqlite3_result_value(context, argv[i + 1]);
            return;
        }
    }
    // An even count leaves that lone argument as the default: DECODE(x, 1, 'a', 'z') has four
    // arguments and gives 'z' when x is not 1. With an odd count, no match gives NULL.
    if (argc % 2 == 0) {
        sqlite3_result_value(context, argv[argc - 1]);
    } else {
        sqlite3_result_null(context);
    }
}

}  // namespace

}  // namespace functions

void registerOracleFunctions(sqlite3* db) {
    using namespace functions;
    define<nvl>(db, "NVL", 2, Purity::Deterministic);
    define<decode>(db, "DECODE", -1, Purity::Deterministic);
    registerTextFunctions(db);
    registerDateFunctions(db);
    registerTruncFunction(db);
    registerSequenceFunction(db);
}

}  // namespace oracle
