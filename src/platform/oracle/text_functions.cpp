// Oracle's text functions: characters, not bytes; '' is NULL; LIKE minds letter case.
#include <sqlite3.h>

#include <QString>
#include <algorithm>
#include <vector>

#include "function_support.h"

namespace oracle::functions {

namespace {

// Case is mapped through QString, so letters beyond ASCII change too; when textOf gives nothing,
// the result is NULL.
void upper(sqlite3_context* context, int, sqlite3_value** argv) {
    const auto text = textOf(argv[0]);
    if (!text) {
        sqlite3_result_null(context);
        return;
    }
    resultText(context, QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size()))
                            .toUpper()
                            .toUtf8()
                            .toStdString());
}

// Same path as upper, using toLower.
void lower(sqlite3_context* context, int, sqlite3_value** argv) {
    const auto text = textOf(argv[0]);
    if (!text) {
        sqlite3_result_null(context);
        return;
    }
    resultText(context, QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size()))
                            .toLower()
                            .toUtf8()
                            .toStdString());
}

// a || b || ...: the server refuses a result longer than its text limit.
void concat(sqlite3_context* context, int argc, sqlite3_value** argv) {
    // Arguments for which textOf gives nothing are skipped instead of making the whole result
    // NULL.
    std::string result;
    for (int i = 0; i < argc; ++i) {
        if (const auto text = textOf(argv[i])) {
            // The limit is checked before appending, so an oversized string is never built; a
            // total of exactly kMaxTextBytes still passes, and one byte more throws.
            if (result.size() + text->size() > kMaxTextBytes) {
                throw Error("ORA-01489: result of string concatenation is too long");
            }
            result += *text;
        }
    }
    resultOracleText(context, result);
}

// RPAD(text, width [, pad]): pads or cuts to `width` characters, and to the server's text limit
// before anything is built, so a huge width costs no more than 4,000 characters do.
void rpad(sqlite3_context* context, int argc, sqlite3_value** argv) {
    const auto text = textOf(argv[0]);
    const auto width = integerOf(argv[1]);
    // Without a third argument the pad is a single space.
    const auto pad = argc > 2 ? textOf(argv[2]) : std::optional<std::string>(" ");
    // Empty or NULL text, a missing or non-positive width and an empty pad all give NULL.
    if (!text || text->empty() || !width || *width <= 0 || !pad || pad->empty()) {
        sqlite3_result_null(context);
        return;
    }
    // A character takes a byte at least, so the limit in bytes bounds the characters too.
    const auto size = static_cast<std::size_t>(std::min<qint64>(*width, kMaxTextBytes));
    // The work is done in code points, so width counts characters: RPAD('abc', 6, 'xy') appends x,
    // y, x to give 'abcxyx', and RPAD('abcdef', 3) cuts to 'abc'.
    std::u32string result = codePoints(*text);
    const std::u32string filler = codePoints(*pad);
    if (result.size() > size) {
        result.resize(size);
    }
    for (std::size_t i = 0; result.size() < size; ++i) {
        result += filler[i % filler.size()];
    }
    // The byte length is first known after UTF-8 encoding, so the cut to the text limit happens
    // only here.
    resultOracleText(context, cutToTextLimit(utf8(result)));
}

// SUBSTR(text, position [, length]): position 0 acts as 1, a negative one counts from the end.
void substr(sqlite3_context* context, int argc, sqlite3_value** argv) {
    const auto text = textOf(argv[0]);
    const auto position = integerOf(argv[1]);
    // Without a length the 0 is only a placeholder, because count then runs from start to the end.
    const auto length = argc > 2 ? integerOf(argv[2]) : std::optional<qint64>(0);
    if (!text || !position || !length) {
        sqlite3_result_null(context);
        return;
    }
    const std::u32string characters = codePoints(*text);
    const auto size = static_cast<qint64>(characters.size());
    // For 'hello' (size 5), position 2 gives start 1, position 0 gives 0, and position -3 gives 5
    // - 3 = 2, so SUBSTR('hello', -3) is 'llo'.
    const qint64 start = *position > 0 ? *position - 1 : *position == 0 ? 0 : size + *position;
    const qint64 count = argc > 2 ? *length : size - start;
    // A start outside the text, such as -6 on 'hello', or a length below 1 gives NULL, not ''.
    if (start < 0 || start >= size || count < 1) {
        sqlite3_result_null(context);
        return;
    }
    // substr on the view clamps count to the characters left, so SUBSTR('hello', 4, 10) gives
    // 'lo'.
    resultOracleText(context, utf8(std::u32string_view(characters)
                                       .substr(static_cast<std::size_t>(start),
                                               static_cast<std::size_t>(count))));
}

// character is read only for Literal items.
struct PatternItem {
    enum Kind { Literal, AnyOne, AnyMany } kind;
    char32_t character = 0;
};

std::vector<PatternItem> compilePattern(const std::u32string& pattern,
                                        std::optional<char32_t> escape) {
    std::vector<PatternItem> items;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char32_t c = pattern[i];
        // The escape makes the next character literal and may precede only %, _ or itself; with
        // escape '!', the pattern '10!%' compiles to the literals 1, 0 and %.
        if (escape && c == *escape) {
            const bool valid =
                i + 1 < pattern.size() &&
                (pattern[i + 1] == U'%' || pattern[i + 1] == U'_' || pattern[i + 1] == *escape);
            if (!valid) {
                throw Error(
                    "ORA-01424: missing or illegal character following the escape character");
            }
            items.push_back({PatternItem::Literal, pattern[++i]});
        } else if (c == U'%') {
            items.push_back({PatternItem::AnyMany});
        } else if (c == U'_') {
            items.push_back({PatternItem::AnyOne});
        } else {
            items.push_back({PatternItem::Literal, c});
        }
    }
    return items;
}

// Wildcard matching that backtracks only to the last '%': linear in practice, never exponential.
bool matches(const std::vector<PatternItem>& pattern, const std::u32string& text) {
    // lastMany remembers the latest %, and resumeAt the text position it was last tried at. On a
    // mismatch the % takes one more character and matching resumes after it, so 'a%c' against
    // 'abxc' tries c at b, then at x, then matches the final c.
    constexpr std::size_t none = std::u32string::npos;
    std::size_t p = 0;
    std::size_t t = 0;
    std::size_t lastMany = none;
    std::size_t resumeAt = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p].kind == PatternItem::AnyMany) {
            lastMany = p++;
            resumeAt = t;
        } else if (p < pattern.size() &&
                   (pattern[p].kind == PatternItem::AnyOne || pattern[p].character == text[t])) {
            ++p;
            ++t;
        } else if (lastMany != none) {
            p = lastMany + 1;
            t = ++resumeAt;
        } else {
            return false;
        }
    }
    // Once the text is used up, only trailing % items may remain, since each can match nothing; so
    // '' matches '%' but not '_'.
    while (p < pattern.size() && pattern[p].kind == PatternItem::AnyMany) {
        ++p;
    }
    return p == pattern.size();
}

// like(pattern, text [, escape]): SQLite passes the pattern first.
void like(sqlite3_context* context, int argc, sqlite3_value** argv) {
    const auto pattern = textOf(argv[0]);
    const auto text = textOf(argv[1]);
    const auto escapeText = argc > 2 ? textOf(argv[2]) : std::optional<std::string>("");
    // An escape given as '' yields NULL, while one of more than one character throws ORA-01425
    // below.
    if (!pattern || !text || !escapeText || (argc > 2 && escapeText->empty())) {
        sqlite3_result_null(context);
        return;
    }
    std::optional<char32_t> escape;
    if (argc > 2) {
        const std::u32string characters = codePoints(*escapeText);
        if (characters.size() != 1) {
            throw Error("ORA-01425: escape character must be character string of length 1");
        }
        escape = characters.front();
    }
    // The result is 1 for a match and 0 otherwise.
    sqlite3_result_int(context,
                       matches(compilePattern(codePoints(*pattern), escape), codePoints(*text)));
}

}  // namespace

void registerTextFunctions(sqlite3* db) {
    constexpr Purity pure = Purity::Deterministic;
    // Same names as SQLite's own: these override them on this connection only.
    define<upper>(db, "UPPER", 1, pure);
    define<lower>(db, "LOWER", 1, pure);
    // Each argument count is a separate registration, so SUBSTR, LIKE and RPAD are each defined
    // for both of their forms.
    define<substr>(db, "SUBSTR", 2, pure);
    define<substr>(db, "SUBSTR", 3, pure);
    define<like>(db, "LIKE", 2, pure);
    define<like>(db, "LIKE", 3, pure);
    define<rpad>(db, "RPAD", 2, pure);
    define<rpad>(db, "RPAD", 3, pure);
    // An argument count of -1 lets ORA_CONCAT take any number of arguments.
    define<concat>(db, "ORA_CONCAT", -1, pure);
}

}  // namespace oracle::functions
