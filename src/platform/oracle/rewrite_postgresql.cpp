// The server's side of the Oracle functions and operators the library writes. Where orafce
// answers as Oracle does its function is called by its schema (pg_catalog's comes first on the
// search path); elsewhere the call becomes the server's own SQL.
#include <algorithm>

#include "error.h"
#include "rewrites.h"

namespace oracle::rewrites {
namespace {

using namespace tokens;

Token op(std::string text) {
    return Token{TokenKind::Operator, std::move(text)};
}
Token open() {
    return punct(TokenKind::LeftParen, "(");
}
Token close() {
    return punct(TokenKind::RightParen, ")");
}
Token comma() {
    return punct(TokenKind::Comma, ",");
}

void append(Tokens& out, const Tokens& more) {
    out.insert(out.end(), more.begin(), more.end());
}

bool isInteger(const Token& token) {
    return token.kind == TokenKind::Number &&
           std::all_of(token.text.begin(), token.text.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// (expression)::TYPE
Tokens cast(const Tokens& expression, const char* type) {
    Tokens out{open()};
    append(out, expression);
    out.insert(out.end(), {close(), op("::"), word(type)});
    return out;
}

// Oracle's numbers are all NUMBER. The server reads 0 as an integer, and a parameter beside it
// would take that type and refuse a bound 2.5.
Tokens numeric(Tokens argument) {
    if (argument.size() == 1 && isInteger(argument[0])) {
        argument.insert(argument.end(), {op("::"), word("NUMERIC")});
    }
    return argument;
}

// TRUNC((n)::NUMERIC)::INTEGER: Oracle cuts a position's or a length's fraction off.
Tokens wholeNumber(const Tokens& argument) {
    Tokens out{word("TRUNC"), open()};
    append(out, cast(argument, "NUMERIC"));
    out.insert(out.end(), {close(), op("::"), word("INTEGER")});
    return out;
}

// NULLIF(expression, ''): Oracle has no empty text.
Tokens nullIfEmpty(const Tokens& expression) {
    Tokens out{word("NULLIF"), open()};
    append(out, expression);
    out.insert(out.end(), {comma(), space(), Token{TokenKind::String, "''"}, close()});
    return out;
}

Tokens call(const char* name, const std::vector<Tokens>& arguments) {
    Tokens out;
    // A dotted name: "ORACLE.SUBSTR".
    const std::string_view text(name);
    if (const size_t dot = text.find('.'); dot != std::string_view::npos) {
        out = {word(std::string(text.substr(0, dot))), punct(TokenKind::Dot, "."),
               word(std::string(text.substr(dot + 1)))};
    } else {
        out = {word(name)};
    }
    out.push_back(open());
    for (size_t k = 0; k < arguments.size(); ++k) {
        if (k > 0) {
            out.insert(out.end(), {comma(), space()});
        }
        append(out, arguments[k]);
    }
    out.push_back(close());
    return out;
}

void checkArguments(const char* name, const std::vector<Tokens>& arguments, size_t least,
                    size_t most) {
    if (arguments.size() < least || arguments.size() > most) {
        throw TranslationError(std::string(name) + " takes " + std::to_string(least) +
                               (least == most ? "" : " to " + std::to_string(most)) + " arguments");
    }
}

Tokens nvl(const std::vector<Tokens>& a) {
    checkArguments("NVL", a, 2, 2);
    return call("COALESCE", {numeric(a[0]), numeric(a[1])});
}

// CASE WHEN (e) IS NOT DISTINCT FROM (s1) THEN r1 ... ELSE d END: NULL matches NULL.
Tokens decode(const std::vector<Tokens>& a) {
    if (a.size() < 3) {
        throw TranslationError("DECODE takes 3 arguments at least");
    }
    // Oracle gives every result the type of the first: text when that is a text.
    const bool textResults = a[2].size() == 1 && a[2][0].kind == TokenKind::String;
    const auto result = [&](const Tokens& r) {
        const bool plain = r.size() == 1 && (r[0].kind == TokenKind::String || r[0].isWord("NULL"));
        return textResults && !plain ? cast(r, "TEXT") : numeric(r);
    };
    Tokens out{word("CASE")};
    for (size_t k = 1; k + 1 < a.size(); k += 2) {
        out.insert(out.end(), {space(), word("WHEN"), space(), open()});
        append(out, numeric(a[0]));
        out.insert(out.end(), {close(), space(), word("IS"), space(), word("NOT"), space(),
                               word("DISTINCT"), space(), word("FROM"), space(), open()});
        append(out, numeric(a[k]));
        out.insert(out.end(), {close(), space(), word("THEN"), space()});
        append(out, result(a[k + 1]));
    }
    if (a.size() % 2 == 0) {
        out.insert(out.end(), {space(), word("ELSE"), space()});
        append(out, result(a.back()));
    }
    out.insert(out.end(), {space(), word("END")});
    return out;
}

// orafce's SUBSTR counts as Oracle's (0 is 1, negative from the end) but answers '' for nothing.
Tokens substr(const std::vector<Tokens>& a) {
    checkArguments("SUBSTR", a, 2, 3);
    std::vector<Tokens> arguments{cast(a[0], "TEXT"), wholeNumber(a[1])};
    if (a.size() == 3) {
        arguments.push_back(wholeNumber(a[2]));
    }
    return nullIfEmpty(call("ORACLE.SUBSTR", arguments));
}

// RPAD stops at the server's text limit, as on the embedded suite; a NULL width is NULL, where
// LEAST would skip it.
Tokens rpad(const std::vector<Tokens>& a) {
    checkArguments("RPAD", a, 2, 3);
    const Tokens limit{Token{TokenKind::Number, "4000"}};
    Tokens width{word("CASE"), space(), word("WHEN"), space()};
    append(width, cast(a[1], "NUMERIC"));
    width.insert(width.end(), {space(), op(">"), space()});
    append(width, limit);
    width.insert(width.end(), {space(), word("THEN"), space()});
    append(width, limit);
    width.insert(width.end(), {space(), word("ELSE"), space()});
    append(width, cast(a[1], "NUMERIC"));
    width.insert(width.end(), {space(), word("END")});
    std::vector<Tokens> arguments{cast(a[0], "TEXT"), wholeNumber(width)};
    if (a.size() == 3) {
        arguments.push_back(cast(a[2], "TEXT"));
    }
    return nullIfEmpty(call("RPAD", arguments));
}

// orafce's TO_DATE keeps the time, as Oracle's; pg_catalog's drops it.
Tokens toDate(const std::vector<Tokens>& a) {
    checkArguments("TO_DATE", a, 1, 2);
    std::vector<Tokens> arguments{cast(a[0], "TEXT")};
    if (a.size() == 2) {
        arguments.push_back(cast(a[1], "TEXT"));
    }
    return call("ORACLE.TO_DATE", arguments);
}

// Oracle's TRUNC takes a date or a number by its argument's type. A text written in the
// statement or a NULL has none on the server: a text in date form is a date, any other a number.
Tokens trunc(const std::vector<Tokens>& a) {
    checkArguments("TRUNC", a, 1, 2);
    std::vector<Tokens> arguments = a;
    const Tokens& value = a[0];
    if (value.size() == 1 && value[0].kind == TokenKind::String) {
        const std::string& text = value[0].text;  // quoted
        const bool date = text.size() >= 11 && text[5] == '-' && text[8] == '-' &&
                          std::all_of(text.begin() + 1, text.begin() + 5,
                                      [](char c) { return c >= '0' && c <= '9'; });
        arguments[0] = cast(value, date ? "TIMESTAMP" : "NUMERIC");
    } else if (value.size() == 1 && value[0].isWord("NULL")) {
        arguments[0] = cast(value, "NUMERIC");
    }
    return call("TRUNC", arguments);
}

using Rewrite = Tokens (*)(const std::vector<Tokens>&);

Rewrite rewriteOf(const Token& token) {
    static constexpr std::pair<std::string_view, Rewrite> rewrites[] = {
        {"NVL", nvl},   {"DECODE", decode},  {"SUBSTR", substr},
        {"RPAD", rpad}, {"TO_DATE", toDate}, {"TRUNC", trunc},
    };
    for (const auto& [name, rewrite] : rewrites) {
        if (token.isWord(name)) {
            return rewrite;
        }
    }
    return nullptr;
}

bool afterDot(const Tokens& t, size_t i) {
    const size_t p = previous(t, i);
    return p != npos && t[p].kind == TokenKind::Dot;
}

// From the last call to the first, so a call's arguments are already the server's.
void functions(Tokens& t) {
    for (size_t i = t.size(); i-- > 0;) {
        const Rewrite rewrite = rewriteOf(t[i]);
        const size_t parenthesis = next(t, i + 1);
        if (rewrite == nullptr || afterDot(t, i) || parenthesis >= t.size() ||
            t[parenthesis].kind != TokenKind::LeftParen) {
            continue;
        }
        const size_t end = closing(t, parenthesis);
        std::vector<Tokens> arguments;
        for (const Range& argument : splitCommas(t, Range{parenthesis + 1, end})) {
            arguments.push_back(trimmed(t, argument));
        }
        replace(t, Range{i, end + 1}, rewrite(arguments));
    }
}

// Oracle's LIKE has no escape character unless named, the server's has "\"; Oracle compares a
// number's text, the server has no LIKE for numbers.
void like(Tokens& t) {
    for (size_t i = t.size(); i-- > 0;) {
        if (!t[i].isWord("LIKE")) {
            continue;
        }
        const size_t pattern = next(t, i + 1);
        if (pattern >= t.size()) {
            throw TranslationError("LIKE needs an operand after it");
        }
        const size_t patternEnd = operandEnd(t, pattern, "LIKE");
        const size_t after = next(t, patternEnd + 1);
        if (after >= t.size() || !t[after].isWord("ESCAPE")) {
            replace(t, Range{patternEnd + 1, patternEnd + 1},
                    {space(), word("ESCAPE"), space(), Token{TokenKind::String, "''"}});
        }
        size_t leftEnd = previous(t, i);
        if (leftEnd != npos && t[leftEnd].isWord("NOT")) {
            leftEnd = previous(t, leftEnd);
        }
        if (leftEnd == npos) {
            throw TranslationError("LIKE needs an operand before it");
        }
        const size_t leftStart = operandStart(t, leftEnd, "LIKE");
        replace(t, Range{leftStart, leftEnd + 1},
                cast(trimmed(t, Range{leftStart, leftEnd + 1}), "TEXT"));
    }
}

bool isArithmeticOrComparison(const Token& token) {
    static constexpr std::string_view operators[] = {"=",  "<>", "!=", "<", "<=", ">",
                                                     ">=", "+",  "-",  "*", "/"};
    return token.kind == TokenKind::Operator &&
           std::find(std::begin(operators), std::end(operators), token.text) != std::end(operators);
}

// ":p = 0", "1 + :p": the number is NUMBER, so the parameter is too.
void numbersBesideParameters(Tokens& t) {
    for (size_t i = 0; i < t.size(); ++i) {
        if (!isInteger(t[i])) {
            continue;
        }
        const size_t n = next(t, i + 1);
        if (n < t.size() && t[n].isOperator("::")) {
            continue;
        }
        const size_t p = previous(t, i);
        const size_t pp = p == npos ? npos : previous(t, p);
        const size_t nn = n >= t.size() ? t.size() : next(t, n + 1);
        const bool before =
            pp != npos && isArithmeticOrComparison(t[p]) && t[pp].kind == TokenKind::Parameter;
        const bool afterIt =
            nn < t.size() && isArithmeticOrComparison(t[n]) && t[nn].kind == TokenKind::Parameter;
        if (before || afterIt) {
            replace(t, Range{i + 1, i + 1}, {op("::"), word("NUMERIC")});
        }
    }
}

bool endsFromItem(const Token& token) {
    static constexpr std::string_view words[] = {
        "WHERE",  "ORDER",   "GROUP", "UNION", "MINUS",  "EXCEPT", "INTERSECT",
        "JOIN",   "LEFT",    "RIGHT", "INNER", "FULL",   "CROSS",  "ON",
        "HAVING", "CONNECT", "START", "LIMIT", "OFFSET", "FETCH"};
    return !isName(token) || std::any_of(std::begin(words), std::end(words),
                                         [&](std::string_view w) { return token.isWord(w); });
}

// True when the token at `i` stands in the FROM list of its query block.
bool inFromList(const Tokens& t, size_t i) {
    try {
        const Block block = enclosingBlock(t, i, "a FROM list");
        const size_t from = findAtLevel(t, block.select + 1, block.end, "FROM");
        const size_t where = findAtLevel(t, block.select + 1, block.end, "WHERE");
        return from != npos && from < i && (where == npos || i < where);
    } catch (const TranslationError&) {
        return false;  // in no query block: the VALUES of an INSERT, say
    }
}

// An inline view in FROM needs a name on this server version; Oracle's may have none.
void inlineViewNames(Tokens& t) {
    int named = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind != TokenKind::LeftParen) {
            continue;
        }
        const size_t first = next(t, i + 1);
        const size_t before = previous(t, i);
        if (first >= t.size() || !t[first].isWord("SELECT") || before == npos) {
            continue;
        }
        const bool fromItem = t[before].isWord("FROM") || t[before].isWord("JOIN") ||
                              (t[before].kind == TokenKind::Comma && inFromList(t, i));
        const size_t end = closing(t, i);
        const size_t after = next(t, end + 1);
        if (fromItem && (after >= t.size() || endsFromItem(t[after]))) {
            replace(t, Range{end + 1, end + 1},
                    {space(), word("ORA$VIEW" + std::to_string(++named))});
        }
    }
}

// Oracle keeps unquoted names in upper case, so "CODIGO" is the column CODIGO; the server keeps
// them in lower case, where it is "codigo". A quoted name with a lower-case letter is left as
// written.
void quotedNames(Tokens& t) {
    for (Token& token : t) {
        if (token.kind != TokenKind::QuotedIdentifier ||
            std::any_of(token.text.begin(), token.text.end(),
                        [](char c) { return c >= 'a' && c <= 'z'; })) {
            continue;
        }
        for (char& c : token.text) {
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
    }
}

}  // namespace

void postgresql(Tokens& t) {
    quotedNames(t);
    functions(t);
    like(t);
    numbersBesideParameters(t);
    inlineViewNames(t);
}

std::vector<std::string> numberedParameters(Tokens& t) {
    std::vector<std::string> names;
    for (Token& token : t) {
        if (token.kind != TokenKind::Parameter) {
            continue;
        }
        auto known = std::find(names.begin(), names.end(), token.text);
        if (known == names.end()) {
            known = names.insert(names.end(), token.text);
        }
        token.text = "$" + std::to_string(known - names.begin() + 1);
    }
    return names;
}

}  // namespace oracle::rewrites
