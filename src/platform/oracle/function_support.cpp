/*
 * Shared plumbing for SQL functions written in C++: registering them with SQLite, reading
 * arguments as Oracle would see them, and setting results. isOracleNull and integerOf treat empty
 * text as NULL, textOf renders numbers through numberText, and resultOracleText turns an empty
 * result into NULL. Helpers either throw Error, which guarded turns into the statement's error, or
 * report straight into the context.
 */
#include "function_support.h"

#include <sqlite3.h>

#include <QList>
#include <QString>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "sqlite_error.h"

namespace oracle::functions {

void reportError(sqlite3_context* context, const char* message) {
    sqlite3_result_error(context, message, -1);
}

void reportNoMemory(sqlite3_context* context) {
    sqlite3_result_error_nomem(context);
}

void registerFunction(sqlite3* db, const char* name, int argumentCount, Purity purity,
                      Implementation function, UserData userData) {
    int flags = SQLITE_UTF8;
    // Deterministic adds both flags, so SQLite may use the function in indexes and from the
    // schema. Trigger adds only INNOCUOUS, and Volatile adds neither.
    if (purity == Purity::Deterministic) {
        flags |= SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    } else if (purity == Purity::Trigger) {
        flags |= SQLITE_INNOCUOUS;
    }
    const int rc = sqlite3_create_function_v2(db, name, argumentCount, flags, userData.data,
                                              function, nullptr, nullptr, userData.destroy);
    if (rc != SQLITE_OK) {
        throw sqliteError(db, rc);
    }
}

bool isOracleNull(sqlite3_value* value) {
    const int type = sqlite3_value_type(value);
    return type == SQLITE_NULL || (type == SQLITE_TEXT && sqlite3_value_bytes(value) == 0);
}

std::string numberText(double value) {
    if (value == 0) {
        return "0";  // also for -0.0: the server has no negative zero
    }
    if (std::isnan(value)) {
        return "Nan";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Inf" : "-Inf";
    }
    // 15 significant digits, all a double holds faithfully: 0.1 + 0.2 prints as .3, as the
    // server's decimal arithmetic would give.
    char buffer[64];
    // Precision 14 after the point means 15 significant digits: 1234.5 becomes
    // 1.23450000000000e+03.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                       std::chars_format::scientific, 14);
    const std::string_view scientific(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (const char c : scientific.substr(0, e)) {
        if (c != '.') {
            digits += c;
        }
    }
    // A nonzero value's leading digit is never 0, so at least one digit survives. For example,
    // 1.23450000000000 leaves 12345.
    digits.erase(digits.find_last_not_of('0') + 1);
    std::string_view exponentText = scientific.substr(e + 1);
    // from_chars rejects a leading plus sign, so the sign is removed first.
    if (exponentText.starts_with('+')) {
        exponentText.remove_prefix(1);
    }
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    const int integerDigits = exponent + 1;
    const auto digitCount = static_cast<int>(digits.size());
    std::string text = value < 0 ? "-" : "";
    // integerDigits places the point. 12345 with exponent 3 gives 1234.5. For 0.3 the exponent is
    // -1, so there are 0 integer digits and the result is .3. 1e20 gives 1 followed by twenty
    // zeros.
    if (integerDigits <= 0) {
        text += "." + std::string(static_cast<std::size_t>(-integerDigits), '0') + digits;
    } else if (integerDigits >= digitCount) {
        text += digits + std::string(static_cast<std::size_t>(integerDigits - digitCount), '0');
    } else {
        text += digits.substr(0, static_cast<std::size_t>(integerDigits)) + "." +
                digits.substr(static_cast<std::size_t>(integerDigits));
    }
    return text;
}

std::optional<std::string> textOf(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_NULL:
            return std::nullopt;
        case SQLITE_INTEGER:
            return std::to_string(sqlite3_value_int64(value));
        case SQLITE_FLOAT:
            return numberText(sqlite3_value_double(value));
        default: {
            // Text and blobs land here. The text is fetched before its byte count, and a null
            // pointer reads as empty text, which is returned as is, not as nullopt.
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
            return std::string(text != nullptr ? text : "", sqlite3_value_bytes(value));
        }
    }
}

std::optional<qint64> integerOf(sqlite3_value* value) {
    // This is tested first because empty text would otherwise stay text in the switch below and
    // throw.
    if (sqlite3_value_type(value) == SQLITE_TEXT && sqlite3_value_bytes(value) == 0) {
        return std::nullopt;
    }
    switch (sqlite3_value_numeric_type(value)) {
        case SQLITE_NULL:
            return std::nullopt;
        case SQLITE_INTEGER:
            return sqlite3_value_int64(value);
        case SQLITE_FLOAT: {
            // Fractions are cut toward zero, 3.7 to 3 and -3.7 to -3. The clamp stays below the
            // qint64 limit of about 9.22e18, so the cast is defined.
            const double number = std::trunc(sqlite3_value_double(value));
            constexpr double limit = 9.2e18;
            if (std::isnan(number)) {
                throw Error("ORA-01722: invalid number");
            }
            return static_cast<qint64>(std::clamp(number, -limit, limit));
        }
        default:
            throw Error("ORA-01722: invalid number");
    }
}

std::string_view cutToTextLimit(std::string_view utf8Text) {
    if (utf8Text.size() <= kMaxTextBytes) {
        return utf8Text;
    }
    std::size_t end = kMaxTextBytes;
    // The byte at kMaxTextBytes is the first one dropped. While it continues a character, step
    // back to that character's first byte. A three-byte character starting at byte 3999 leaves
    // 3999 bytes.
    while (end > 0 && (static_cast<unsigned char>(utf8Text[end]) & 0xC0) == 0x80) {
        --end;  // back to the first byte of the character cut through
    }
    return utf8Text.substr(0, end);
}

std::u32string codePoints(std::string_view utf8Text) {
    const QList<uint> units =
        QString::fromUtf8(utf8Text.data(), static_cast<qsizetype>(utf8Text.size())).toUcs4();
    return std::u32string(units.begin(), units.end());
}

std::string utf8(std::u32string_view text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()))
        .toUtf8()
        .toStdString();
}

void resultText(sqlite3_context* context, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view may point into a temporary.
    sqlite3_result_text(context, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void resultOracleText(sqlite3_context* context, std::string_view text) {
    if (text.empty()) {
        sqlite3_result_null(context);
    } else {
        resultText(context, text);
    }
}

}  // namespace oracle::functions
