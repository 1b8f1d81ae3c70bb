#include <algorithm>

#include "error.h"
#include "rewrites.h"

namespace oracle::rewrites {
namespace {

using namespace tokens;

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

bool isOperand(const Token& token) {
    return token.kind == TokenKind::Number || token.kind == TokenKind::String ||
           token.kind == TokenKind::Parameter || (isName(token) && !isKeyword(token));
}

// First token of the operand that ends at `last` (a meaningful token).
size_t operandStart(const Tokens& t, size_t last) {
    size_t start = last;
    if (t[last].kind == TokenKind::RightParen) {
        start = opening(t, last);
        const size_t p = previous(t, start);
        if (p == npos || !isName(t[p]) || isKeyword(t[p])) {
            return start;
        }
        start = p;  // a function call: take its (dotted) name too
    } else if (t[last].isWord("END")) {
        int depth = 0;
        for (size_t j = last + 1; j-- > 0;) {
            if (t[j].isWord("END")) {
                ++depth;
            } else if (t[j].isWord("CASE") && --depth == 0) {
                return j;
            }
        }
        throw TranslationError("END without CASE before ||");
    } else if (!isOperand(t[last])) {
        throw TranslationError("|| needs an operand before it, found \"" + t[last].text + "\"");
    }
    while (start >= 2 && t[start - 1].kind == TokenKind::Dot && isName(t[start - 2])) {
        start -= 2;
    }
    return start;
}

// Last token of the operand that starts at `first` (a meaningful token).
size_t operandEnd(const Tokens& t, size_t first) {
    size_t at = first;
    if (t[at].kind == TokenKind::Operator && (t[at].text == "-" || t[at].text == "+")) {
        at = next(t, at + 1);
        if (at >= t.size()) {
            throw TranslationError("|| needs an operand after it");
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
        throw TranslationError("CASE without END after ||");
    }
    if (!isOperand(t[at])) {
        throw TranslationError("|| needs an operand after it, found \"" + t[at].text + "\"");
    }
    while (at + 2 < t.size() && t[at + 1].kind == TokenKind::Dot && isName(t[at + 2])) {
        at += 2;
    }
    const size_t n = next(t, at + 1);
    if (isName(t[at]) && n < t.size() && t[n].kind == TokenKind::LeftParen) {
        return closing(t, n);
    }
    return at;
}

}  // namespace

void concatenation(Tokens& t) {
    for (;;) {
        const auto found = std::find_if(t.begin(), t.end(),
                                        [](const Token& token) { return token.isOperator("||"); });
        if (found == t.end()) {
            return;
        }
        size_t op = static_cast<size_t>(found - t.begin());
        const size_t leftLast = previous(t, op);
        if (leftLast == npos) {
            throw TranslationError("|| needs an operand before it");
        }
        const size_t start = operandStart(t, leftLast);
        std::vector<Tokens> operands{trimmed(t, Range{start, leftLast + 1})};
        size_t end = leftLast;
        while (op < t.size() && t[op].isOperator("||")) {
            const size_t first = next(t, op + 1);
            if (first >= t.size()) {
                throw TranslationError("|| needs an operand after it");
            }
            end = operandEnd(t, first);
            operands.push_back(trimmed(t, Range{first, end + 1}));
            op = next(t, end + 1);
        }
        Tokens call{word("ORA_CONCAT"), punct(TokenKind::LeftParen, "(")};
        for (size_t k = 0; k < operands.size(); ++k) {
            if (k > 0) {
                call.push_back(punct(TokenKind::Comma, ","));
                call.push_back(space());
            }
            call.insert(call.end(), operands[k].begin(), operands[k].end());
        }
        call.push_back(punct(TokenKind::RightParen, ")"));
        replace(t, Range{start, end + 1}, call);
    }
}

}  // namespace oracle::rewrites
