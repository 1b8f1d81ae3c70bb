/*
 * Finds where one operand of a binary operator begins or ends among the tokens, for rewrites such
 * as `||` and LIKE that must lift each side out whole. operandStart scans back from the left
 * side's last meaningful token, and operandEnd scans forward from the right side's first one. Both
 * accept a parenthesised group, a function call, a CASE…END, a literal, a parameter or a dotted
 * name, and throw TranslationError naming `op` for anything else. Both return an inclusive token
 * index. isKeyword keeps words such as IN or EXISTS before "(" from being read as function names.
 */
#include <algorithm>

#include "error.h"
#include "tokens.h"

namespace oracle::tokens {

// Words that can stand right before "(" without naming a function.
bool isKeyword(const Token& token) {
    static constexpr std::string_view keywords[] = {
        "SELECT", "FROM", "WHERE",  "AND",    "OR",   "NOT",     "IN",
        "EXISTS", "ON",   "AS",     "IS",     "LIKE", "BETWEEN", "WHEN",
        "THEN",   "ELSE", "VALUES", "SET",    "BY",   "ESCAPE",  "CASE",
        "HAVING", "INTO", "UNION",  "RETURN", "ALL",  "ANY",     "DISTINCT"};
    return std::any_of(std::begin(keywords), std::end(keywords),
                       [&](std::string_view k) { return token.isWord(k); });
}

bool isName(const Token& token) {
    return token.kind == TokenKind::Word || token.kind == TokenKind::QuotedIdentifier;
}

namespace {

bool isOperand(const Token& token) {
    return token.kind == TokenKind::Number || token.kind == TokenKind::String ||
           token.kind == TokenKind::Parameter || (isName(token) && !isKeyword(token));
}

}  // namespace

size_t operandStart(const Tokens& t, size_t last, std::string_view op) {
    size_t start = last;
    // Before ")", the operand is the whole group. A non-keyword name just before "(" makes it a
    // call. In `UPPER(X)` the start moves from "(" to UPPER, while in `IN (1, 2)` it stays at "(".
    if (t[last].kind == TokenKind::RightParen) {
        start = opening(t, last);
        const size_t p = previous(t, start);
        if (p == npos || !isName(t[p]) || isKeyword(t[p])) {
            return start;
        }
        start = p;  // a function call: take its (dotted) name too
    } else if (t[last].isWord("END")) {
        int depth = 0;
        // Counts down from `last` to 0 without unsigned wrap-around. Each END raises the depth and
        // each CASE lowers it, so nested blocks are skipped. Scanning `CASE … CASE … END END`
        // backwards gives depths 1, 2, 1, 0 and returns the outer CASE.
        for (size_t j = last + 1; j-- > 0;) {
            if (t[j].isWord("END")) {
                ++depth;
            } else if (t[j].isWord("CASE") && --depth == 0) {
                return j;
            }
        }
        throw TranslationError("END without CASE before " + std::string(op));
    } else if (!isOperand(t[last])) {
        throw TranslationError(std::string(op) + " needs an operand before it, found \"" +
                               t[last].text + "\"");
    }
    // Takes qualifiers in, so `S.T.C` ending at C starts at S. For a call, `PKG.FN(x)` starts at
    // PKG.
    while (start >= 2 && t[start - 1].kind == TokenKind::Dot && isName(t[start - 2])) {
        start -= 2;
    }
    return start;
}

size_t operandEnd(const Tokens& t, size_t first, std::string_view op) {
    size_t at = first;
    // A leading unary sign is stepped over, but the range the caller builds still starts at
    // `first`, so the sign stays part of the operand.
    if (t[at].kind == TokenKind::Operator && (t[at].text == "-" || t[at].text == "+")) {
        at = next(t, at + 1);
        if (at >= t.size()) {
            throw TranslationError(std::string(op) + " needs an operand after it");
        }
    }
    if (t[at].kind == TokenKind::LeftParen) {
        return closing(t, at);
    }
    if (t[at].isWord("CASE")) {
        int depth = 0;
        for (size_t j = at; j < t.size(); ++j) {
            if (t[j].isWord("CASE")) {
                ++depth;
            } else if (t[j].isWord("END") && --depth == 0) {
                return j;
            }
        }
        throw TranslationError("CASE without END after " + std::string(op));
    }
    if (!isOperand(t[at])) {
        throw TranslationError(std::string(op) + " needs an operand after it, found \"" +
                               t[at].text + "\"");
    }
    // Extends over `.NAME` pairs. A name followed by "(" is then a call, so the operand ends at
    // its ")".
    while (at + 2 < t.size() && t[at + 1].kind == TokenKind::Dot && isName(t[at + 2])) {
        at += 2;
    }
    const size_t n = next(t, at + 1);
    if (isName(t[at]) && n < t.size() && t[n].kind == TokenKind::LeftParen) {
        return closing(t, n);
    }
    return at;
}

}  // namespace oracle::tokens
