// TRUNC of a date (ISO text) or of a number.
#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <limits>

#include "date_text.h"
#include "function_support.h"
#include "lexer.h"

namespace oracle::functions {

namespace {

// The format is upper-cased, trimmed of spaces and stripped of an FM prefix. Each unit clears
// every field finer than itself, falling through in order from seconds to months, and returns once
// its own fields are cleared. For example, "MM" zeroes second, minute and hour and sets the day to
// 1.
DateTime truncateDate(DateTime moment, std::string_view format) {
    std::string unit = upperAscii(format);
    unit.erase(0, unit.find_first_not_of(' '));
    unit.erase(unit.find_last_not_of(' ') + 1);
    if (unit.starts_with("FM")) {
        unit.erase(0, 2);
    }
    const auto in = [&unit](std::initializer_list<std::string_view> names) {
        return std::find(names.begin(), names.end(), unit) != names.end();
    };
    if (in({"MI"})) {
        moment.second = 0;
        return moment;
    }
    moment.second = moment.minute = 0;
    if (in({"HH", "HH12", "HH24"})) {
        return moment;
    }
    moment.hour = 0;
    if (in({"DD", "DDD", "J"})) {
        return moment;
    }
    moment.day = 1;
    if (in({"MM", "MON", "MONTH", "RM"})) {
        return moment;
    }
    if (in({"Q"})) {
        // Moves to the first month of the quarter: month 8 gives (7 / 3) * 3 + 1 = 7.
        moment.month = (moment.month - 1) / 3 * 3 + 1;
        return moment;
    }
    if (in({"YYYY", "SYYYY", "YEAR", "SYEAR", "YYY", "YY", "Y"})) {
        moment.month = 1;
        return moment;
    }
    // Reached for any unit not listed, such as "SS" or an empty format.
    throw Error("ORA-01821: date format not recognized");
}

void resultNumber(sqlite3_context* context, std::string decimal) {
    const bool negative = decimal.starts_with('-');
    // "" becomes "0" and "-.5" becomes "-0.5".
    if (decimal.empty() || decimal[negative ? 1 : 0] == '.') {
        decimal.insert(negative ? 1 : 0, "0");  // from_chars wants a digit before the point
    }
    double number = 0;
    std::from_chars(decimal.data(), decimal.data() + decimal.size(), number);
    constexpr double limit = 9.2e18;
    // A text without a point is returned as an integer when it lies within ±9.2e18, inside the
    // int64 limits; anything else is returned as a double.
    if (decimal.find('.') == std::string::npos && number > -limit && number < limit) {
        sqlite3_result_int64(context, static_cast<sqlite3_int64>(number));
    } else {
        sqlite3_result_double(context, number);
    }
}

// Works on the number as the server prints it, so TRUNC(1.15, 1) is 1.1 and not 1.1's
// binary neighbour below.
void truncateReal(sqlite3_context* context, double number, qint64 digits) {
    std::string text = numberText(number);
    const std::size_t point = std::min(text.find('.'), text.size());
    if (digits > 0) {
        // Keeps at most `digits` decimals: "1.15" with 1 becomes "1.1". A text without a point is
        // kept whole.
        text.resize(std::min(text.size(), point + 1 + static_cast<std::size_t>(digits)));
        if (text.size() == point + 1) {
            text.pop_back();
        }
    } else {
        // With digits <= 0 the fraction goes, then the last -digits integer digits become zeros:
        // "1234.5" with -2 gives "1234" and then "1200".
        text.resize(point);
        const std::size_t sign = text.starts_with('-') ? 1 : 0;
        const auto drop = static_cast<std::size_t>(-digits);
        // When every integer digit would be dropped the result is 0, so "-56.7" with -2 gives "0".
        if (drop >= point - sign) {
            text = "0";
        } else {
            std::fill(text.end() - static_cast<std::ptrdiff_t>(drop), text.end(), '0');
        }
    }
    resultNumber(context, text);
}

void truncateInteger(sqlite3_context* context, qint64 number, qint64 digits) {
    if (digits >= 0) {
        sqlite3_result_int64(context, number);
        return;
    }
    qint64 factor = 1;
    for (qint64 i = 0; i < -digits; ++i) {
        // Stops before the factor overflows; every int64 is then smaller in size than the factor,
        // so the result is 0.
        if (factor > std::numeric_limits<qint64>::max() / 10) {
            sqlite3_result_int64(context, 0);
            return;
        }
        factor *= 10;
    }
    // Integer division truncates toward zero, so -1234 with -2 gives -1200.
    sqlite3_result_int64(context, number / factor * factor);
}

// TRUNC(value [, format]): a value in ISO date form is a date, anything else a number.
void trunc(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (isOracleNull(argv[0]) || (argc > 1 && isOracleNull(argv[1]))) {
        sqlite3_result_null(context);
        return;
    }
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
        // Only text that parses as an ISO date takes the date path; other text falls through to
        // the numeric path.
        if (const auto date = parseIso(*textOf(argv[0]))) {
            const std::string format = argc > 1 ? *textOf(argv[1]) : "DD";
            resultText(context, isoText(truncateDate(*date, format)));
            return;
        }
    }
    const qint64 digits = argc > 1 ? *integerOf(argv[1]) : 0;
    // sqlite3_value_numeric_type applies numeric affinity, so text such as "12.5" counts as a
    // float here.
    switch (sqlite3_value_numeric_type(argv[0])) {
        case SQLITE_INTEGER:
            truncateInteger(context, sqlite3_value_int64(argv[0]), digits);
            return;
        case SQLITE_FLOAT:
            truncateReal(context, sqlite3_value_double(argv[0]), digits);
            return;
        default:
            throw Error("ORA-01722: invalid number");
    }
}

}  // namespace

void registerTruncFunction(sqlite3* db) {
    // Registered for one and two arguments; with one argument, dates use format "DD" and numbers
    // use 0 digits.
    define<trunc>(db, "TRUNC", 1, Purity::Deterministic);
    define<trunc>(db, "TRUNC", 2, Purity::Deterministic);
}

}  // namespace oracle::functions
