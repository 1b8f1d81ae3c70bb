#include "rewrites.h"

namespace oracle::rewrites {
namespace {

using namespace tokens;

// The server's maximum name length, in bytes; it cuts longer names itself.
constexpr size_t kMaxNameBytes = 63;

// Whether the select item [begin, end) names its column itself: an alias, a column or "*".
bool namesItself(const Tokens& t, size_t begin, size_t end) {
    const size_t last = previous(t, end);
    if (last == npos || last < begin) {
        return true;
    }
    if (t[last].isOperator("*")) {
        return true;  // * or X.*
    }
    if (!isName(t[last]) || t[last].isWord("END")) {
        return false;
    }
    const size_t before = previous(t, last);
    if (before == npos || before < begin) {
        return true;  // a column alone
    }
    // X.COLUMN names its column; "expression ALIAS" and "expression AS ALIAS" are aliased.
    return t[before].kind != TokenKind::Operator;
}

// The item's text as Oracle shows it as a heading: names in upper case, blanks kept.
std::string heading(const Tokens& item) {
    std::string out;
    for (const Token& token : item) {
        if (token.kind == TokenKind::Word || token.kind == TokenKind::Parameter) {
            out += upperAscii(token.text);
        } else if (token.kind == TokenKind::QuotedIdentifier) {
            out += token.text.substr(1, token.text.size() - 2);
        } else if (!token.isTrivia() || token.kind == TokenKind::Space) {
            out += token.text;
        }
    }
    if (out.size() > kMaxNameBytes) {
        out.resize(kMaxNameBytes);
    }
    std::string quoted = "\"";
    for (const char c : out) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

}  // namespace

void expressionNames(Tokens& t) {
    // The statement's own select list: its first SELECT outside parentheses.
    size_t select = npos;
    int depth = 0;
    for (size_t i = 0; i < t.size() && select == npos; ++i) {
        if (t[i].kind == TokenKind::LeftParen) {
            ++depth;
        } else if (t[i].kind == TokenKind::RightParen) {
            --depth;
        } else if (depth == 0 && t[i].isWord("SELECT")) {
            select = i;
        }
    }
    if (select == npos) {
        return;
    }
    size_t begin = next(t, select + 1);
    if (begin < t.size() &&
        (t[begin].isWord("DISTINCT") || t[begin].isWord("ALL") || t[begin].isWord("UNIQUE"))) {
        ++begin;
    }
    // The list ends at its FROM, or at the statement's end where it has none (SQLite's form of
    // FROM DUAL, or a set operator).
    size_t end = begin;
    for (int level = 0; end < t.size(); ++end) {
        if (t[end].kind == TokenKind::LeftParen) {
            ++level;
        } else if (t[end].kind == TokenKind::RightParen) {
            --level;
        } else if (level == 0 &&
                   (t[end].isWord("FROM") || t[end].isWord("UNION") || t[end].isWord("MINUS") ||
                    t[end].isWord("INTERSECT") || t[end].isWord("INTO"))) {
            break;
        }
    }
    const std::vector<Range> items = splitCommas(t, Range{begin, end});
    // From the last item, so the earlier ranges stay where they are.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (namesItself(t, item->begin, item->end)) {
            continue;
        }
        const size_t last = previous(t, item->end);
        replace(t, Range{last + 1, last + 1},
                {space(), word("AS"), space(),
                 Token{TokenKind::QuotedIdentifier, heading(trimmed(t, *item))}});
    }
}

}  // namespace oracle::rewrites
