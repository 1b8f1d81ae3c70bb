#include "rewrites.h"

namespace oracle::rewrites {
namespace {

using namespace tokens;

/// The meaningful tokens of a column reference "name" or "qualifier.name" ending at `last`;
/// empty when there is none.
std::vector<size_t> columnEndingAt(const Tokens& t, size_t last) {
    std::vector<size_t> at;
    size_t i = last;
    while (i != npos &&
           (t[i].kind == TokenKind::Word || t[i].kind == TokenKind::QuotedIdentifier)) {
        at.insert(at.begin(), i);
        const size_t dot = previous(t, i);
        if (dot == npos || t[dot].kind != TokenKind::Dot) {
            return at;
        }
        at.insert(at.begin(), dot);
        i = previous(t, dot);
    }
    return {};
}

bool sameText(const Tokens& t, const std::vector<size_t>& a, const std::vector<size_t>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t k = 0; k < a.size(); ++k) {
        if (t[a[k]].text != t[b[k]].text) {
            return false;
        }
    }
    return true;
}

/// The meaningful tokens of [from, to).
std::vector<size_t> meaningful(const Tokens& t, size_t from, size_t to) {
    std::vector<size_t> at;
    for (size_t i = next(t, from); i < to; i = next(t, i + 1)) {
        at.push_back(i);
    }
    return at;
}

/// An operand stops at tokens that bind less tightly than "=": a keyword, a comma, a
/// parenthesis. An operator or a dot beside the column or the call would take it into a larger
/// expression.
bool bindsLoosely(const Tokens& t, size_t i) {
    return i == npos || i >= t.size() ||
           (t[i].kind != TokenKind::Operator && t[i].kind != TokenKind::Dot &&
            t[i].kind != TokenKind::Parameter && t[i].kind != TokenKind::Number &&
            t[i].kind != TokenKind::String);
}

/// Matches "column = DECODE(:p, 0, column, :p)" at the "=" `eq`: the column's tokens, the
/// parameter and the index of DECODE's ")".
struct OptionalFilter {
    std::vector<size_t> column;
    std::string parameter;
    size_t close = npos;
};

bool match(const Tokens& t, size_t eq, OptionalFilter& out) {
    out.column = columnEndingAt(t, previous(t, eq));
    if (out.column.empty() || !bindsLoosely(t, previous(t, out.column.front())) ||
        (previous(t, out.column.front()) != npos &&
         t[previous(t, out.column.front())].isWord("PRIOR"))) {
        return false;
    }
    const size_t decode = next(t, eq + 1);
    if (decode >= t.size() || !t[decode].isWord("DECODE")) {
        return false;
    }
    const size_t open = next(t, decode + 1);
    if (open >= t.size() || t[open].kind != TokenKind::LeftParen) {
        return false;
    }
    out.close = closing(t, open);
    if (!bindsLoosely(t, next(t, out.close + 1))) {
        return false;
    }
    // :p , 0 , column , :p
    const std::vector<size_t> args = meaningful(t, open + 1, out.close);
    const size_t n = out.column.size();
    if (args.size() != 6 + n || t[args[0]].kind != TokenKind::Parameter ||
        t[args[1]].kind != TokenKind::Comma || t[args[2]].kind != TokenKind::Number ||
        t[args[2]].text != "0" || t[args[3]].kind != TokenKind::Comma ||
        t[args[4 + n]].kind != TokenKind::Comma || t[args[5 + n]].text != t[args[0]].text) {
        return false;
    }
    const std::vector<size_t> inner(args.begin() + 4,
                                    args.begin() + 4 + static_cast<std::ptrdiff_t>(n));
    if (!sameText(t, out.column, inner)) {
        return false;
    }
    out.parameter = t[args[0]].text;
    return true;
}

Tokens columnTokens(const Tokens& t, const std::vector<size_t>& column) {
    Tokens out;
    for (size_t i : column) {
        out.push_back(t[i]);
    }
    return out;
}

/// "column >= DECODE(:p, 0, bound, NULL)", which the query planner may answer by a range of an
/// index; the branch is unlikely, so the planner keeps the index for the other branch.
Tokens everyValueFrom(const Tokens& column, const std::string& parameter, Token bound) {
    Tokens out{word("UNLIKELY"), punct(TokenKind::LeftParen, "(")};
    out.insert(out.end(), column.begin(), column.end());
    out.insert(out.end(), {space(), Token{TokenKind::Operator, ">="}, space(), word("DECODE"),
                           punct(TokenKind::LeftParen, "("), Token{TokenKind::Parameter, parameter},
                           punct(TokenKind::Comma, ","), space(), Token{TokenKind::Number, "0"},
                           punct(TokenKind::Comma, ","), space(), std::move(bound),
                           punct(TokenKind::Comma, ","), space(), word("NULL"),
                           punct(TokenKind::RightParen, ")"), punct(TokenKind::RightParen, ")")});
    return out;
}

/// column = DECODE(:p, 0, NULL, :p)
///   OR UNLIKELY(column >= DECODE(:p, 0, -9e999, NULL))
///   OR UNLIKELY(column >= DECODE(:p, 0, '', NULL))
/// Where :p does not match 0 only the first branch can hold, and it is "column = :p". Where it
/// does, every value that is not NULL is at least minus infinity (numbers sort before text, text
/// before blobs), or at least '' in a column whose text affinity turns the bound into text: the
/// original "column = column".
Tokens rewritten(const Tokens& t, const OptionalFilter& filter) {
    const Tokens column = columnTokens(t, filter.column);
    const Token parameter{TokenKind::Parameter, filter.parameter};
    Tokens out{punct(TokenKind::LeftParen, "(")};
    out.insert(out.end(), column.begin(), column.end());
    out.insert(out.end(),
               {space(), Token{TokenKind::Operator, "="}, space(), word("DECODE"),
                punct(TokenKind::LeftParen, "("), parameter, punct(TokenKind::Comma, ","), space(),
                Token{TokenKind::Number, "0"}, punct(TokenKind::Comma, ","), space(), word("NULL"),
                punct(TokenKind::Comma, ","), space(), parameter, punct(TokenKind::RightParen, ")"),
                space(), word("OR"), space()});
    const Tokens numbers =
        everyValueFrom(column, filter.parameter, Token{TokenKind::Number, "-9e999"});
    out.insert(out.end(), numbers.begin(), numbers.end());
    out.insert(out.end(), {space(), word("OR"), space()});
    const Tokens texts = everyValueFrom(column, filter.parameter, Token{TokenKind::String, "''"});
    out.insert(out.end(), texts.begin(), texts.end());
    out.push_back(punct(TokenKind::RightParen, ")"));
    return out;
}

/// (column = :p OR (:p = 0 AND column IS NOT NULL)): the server's planner drops the branch
/// that the bound value rules out, and looks the column up where :p is not 0.
Tokens rewrittenForServer(const Tokens& t, const OptionalFilter& filter) {
    const Tokens column = columnTokens(t, filter.column);
    const Token parameter{TokenKind::Parameter, filter.parameter};
    Tokens out{punct(TokenKind::LeftParen, "(")};
    out.insert(out.end(), column.begin(), column.end());
    out.insert(out.end(), {space(), Token{TokenKind::Operator, "="}, space(), parameter, space(),
                           word("OR"), space(), punct(TokenKind::LeftParen, "("), parameter,
                           space(), Token{TokenKind::Operator, "="}, space(),
                           Token{TokenKind::Number, "0"}, space(), word("AND"), space()});
    out.insert(out.end(), column.begin(), column.end());
    out.insert(out.end(), {space(), word("IS"), space(), word("NOT"), space(), word("NULL"),
                           punct(TokenKind::RightParen, ")"), punct(TokenKind::RightParen, ")")});
    return out;
}

}  // namespace

void optionalFilters(Tokens& t, Target target) {
    for (size_t i = 0; i < t.size(); ++i) {
        OptionalFilter filter;
        if (!t[i].isOperator("=") || !match(t, i, filter)) {
            continue;
        }
        const Tokens replacement =
            target == Target::Postgresql ? rewrittenForServer(t, filter) : rewritten(t, filter);
        replace(t, Range{filter.column.front(), filter.close + 1}, replacement);
        i = filter.column.front() + replacement.size() - 1;
    }
}

}  // namespace oracle::rewrites
