#include <algorithm>

#include "error.h"
#include "rewrites.h"
#include "translator.h"

namespace oracle::rewrites {
namespace {

using namespace tokens;

// The server folds unquoted names to upper case: a result column "mensagem" is MENSAGEM.
void upperCaseNames(Tokens& t) {
    for (Token& token : t) {
        if (token.kind == TokenKind::Parameter || token.kind == TokenKind::Word) {
            token.text = upperAscii(token.text);
        }
    }
}

// The server's numbers are decimal: 7/2 is 3.5, where SQLite divides integers to 3.
void decimalDivision(Tokens& t) {
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].isOperator("/")) {
            replace(t, Range{i, i},
                    {Token{TokenKind::Operator, "*"}, space(), Token{TokenKind::Number, "1.0"},
                     space()});
            i += 4;
        }
    }
}

// Oracle reads '' as NULL.
void emptyStringsAsNull(Tokens& t) {
    for (Token& token : t) {
        if (token.kind == TokenKind::String && token.text == "''") {
            token = word("NULL");
        }
    }
}

bool afterDot(const Tokens& t, size_t i) {
    const size_t p = previous(t, i);
    return p != npos && t[p].kind == TokenKind::Dot;
}

// One instant per statement: a parameter the statement binds on SQLite, the time the server
// received the statement on PostgreSQL, in whole seconds as Oracle's DATE.
void sysdate(Tokens& t, Target target) {
    const Tokens serverClock{word("DATE_TRUNC"),
                             punct(TokenKind::LeftParen, "("),
                             Token{TokenKind::String, "'second'"},
                             punct(TokenKind::Comma, ","),
                             space(),
                             word("STATEMENT_TIMESTAMP"),
                             punct(TokenKind::LeftParen, "("),
                             punct(TokenKind::RightParen, ")"),
                             punct(TokenKind::RightParen, ")"),
                             Token{TokenKind::Operator, "::"},
                             word("TIMESTAMP"),
                             Token{TokenKind::Operator, "::"},
                             word("ORACLE"),
                             punct(TokenKind::Dot, "."),
                             word("DATE")};
    for (size_t i = 0; i < t.size(); ++i) {
        if (!t[i].isWord("SYSDATE") || afterDot(t, i)) {
            continue;
        }
        const size_t n = next(t, i + 1);
        if (n < t.size() && (t[n].kind == TokenKind::Dot || t[n].kind == TokenKind::LeftParen)) {
            continue;
        }
        if (target == Target::Postgresql) {
            replace(t, Range{i, i + 1}, serverClock);
            i += serverClock.size() - 1;
        } else {
            t[i] = Token{TokenKind::Parameter, std::string(kSysdateParameter)};
        }
    }
}

// The query block a token belongs to, by the index of its SELECT; npos outside any SELECT
// (the VALUES of an INSERT, the SET of an UPDATE).
size_t blockOf(const Tokens& t, size_t i) {
    try {
        return enclosingBlock(t, i, "NEXTVAL").select;
    } catch (const TranslationError&) {
        return npos;
    }
}

// NEXTVAL of a sequence: one new value per row, however often the row names it. The first
// NEXTVAL of a block takes the value, the later ones of the same block read it back (values of
// a row are computed in the order written).
Tokens sequenceValue(const std::string& schema, const std::string& sequence, bool again,
                     Target target) {
    if (target == Target::Postgresql) {
        return {word(again ? "CURRVAL" : "NEXTVAL"), punct(TokenKind::LeftParen, "("),
                Token{TokenKind::String, "'" + schema + "." + sequence + "'"},
                punct(TokenKind::RightParen, ")")};
    }
    return {word(again ? "ORA_CURRVAL" : "ORA_NEXTVAL"),
            punct(TokenKind::LeftParen, "("),
            Token{TokenKind::String, "'" + schema + "'"},
            punct(TokenKind::Comma, ","),
            space(),
            Token{TokenKind::String, "'" + sequence + "'"},
            punct(TokenKind::RightParen, ")")};
}

// A package member: the SQLite function "SCHEMA.PACKAGE.MEMBER", the server's function
// SCHEMA.PACKAGE__MEMBER.
Tokens packageMember(const std::string& schema, const std::string& package,
                     const std::string& member, Target target) {
    if (target == Target::Postgresql) {
        return {word(schema), punct(TokenKind::Dot, "."), word(package + "__" + member)};
    }
    return {
        Token{TokenKind::QuotedIdentifier, "\"" + schema + "." + package + "." + member + "\""}};
}

// SCHEMA.SEQUENCE.NEXTVAL and SCHEMA.PACKAGE.MEMBER, written without blanks around the dots.
void dottedNames(Tokens& t, const std::set<std::string>& packages, Target target) {
    std::set<std::pair<size_t, std::string>> taken;  // (block, sequence) given a value
    for (size_t i = 0; i + 4 < t.size(); ++i) {
        if (t[i].kind != TokenKind::Word || afterDot(t, i) || t[i + 1].kind != TokenKind::Dot ||
            t[i + 2].kind != TokenKind::Word || t[i + 3].kind != TokenKind::Dot ||
            t[i + 4].kind != TokenKind::Word) {
            continue;
        }
        if (i + 5 < t.size() && t[i + 5].kind == TokenKind::Dot) {
            continue;
        }
        const std::string schema = upperAscii(t[i].text);
        const std::string object = upperAscii(t[i + 2].text);
        const std::string member = upperAscii(t[i + 4].text);
        Tokens replacement;
        if (member == "NEXTVAL") {
            const bool again = !taken.emplace(blockOf(t, i), schema + "." + object).second;
            replacement = sequenceValue(schema, object, again, target);
        } else if (packages.contains(schema + "." + object)) {
            replacement = packageMember(schema, object, member, target);
            const size_t n = next(t, i + 5);
            if (n >= t.size() || t[n].kind != TokenKind::LeftParen) {
                replacement.push_back(punct(TokenKind::LeftParen, "("));
                replacement.push_back(punct(TokenKind::RightParen, ")"));
            }
        } else {
            continue;
        }
        replace(t, Range{i, i + 5}, replacement);
    }
}

// "FROM DUAL" goes where DUAL is the only source: SQLite selects without a FROM. A statement
// that reads DUAL's column keeps the table.
void dual(Tokens& t) {
    if (std::any_of(t.begin(), t.end(), [](const Token& token) { return token.isWord("DUMMY"); })) {
        return;
    }
    for (size_t i = 0; i < t.size(); ++i) {
        if (!t[i].isWord("FROM")) {
            continue;
        }
        const size_t d = next(t, i + 1);
        if (d >= t.size() || !t[d].isWord("DUAL")) {
            continue;
        }
        const size_t after = next(t, d + 1);
        const bool alone = after >= t.size() || t[after].kind == TokenKind::RightParen ||
                           t[after].kind == TokenKind::Semicolon;
        static constexpr std::string_view followers[] = {"WHERE", "GROUP",     "ORDER",  "UNION",
                                                         "MINUS", "INTERSECT", "EXCEPT", "HAVING"};
        bool clause = false;
        for (std::string_view w : followers) {
            clause = clause || (after < t.size() && t[after].isWord(w));
        }
        if (!alone && !clause) {
            continue;
        }
        replace(t, Range{i, d + 1}, {space()});
    }
}

void minus(Tokens& t) {
    for (Token& token : t) {
        if (token.isWord("MINUS")) {
            token = word("EXCEPT");
        }
    }
}

void deleteWithoutFrom(Tokens& t) {
    const size_t first = next(t, 0);
    if (first >= t.size() || !t[first].isWord("DELETE")) {
        return;
    }
    const size_t n = next(t, first + 1);
    if (n < t.size() && !t[n].isWord("FROM")) {
        replace(t, Range{first + 1, first + 1}, {space(), word("FROM")});
    }
}

// SQLite has no row locks: a write transaction holds the whole database, so "FOR UPDATE" (with
// its OF, NOWAIT or WAIT) at the statement's end goes. The server keeps it.
void forUpdate(Tokens& t) {
    int depth = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind == TokenKind::LeftParen) {
            ++depth;
        } else if (t[i].kind == TokenKind::RightParen) {
            --depth;
        } else if (depth == 0 && t[i].isWord("FOR")) {
            const size_t n = next(t, i + 1);
            if (n < t.size() && t[n].isWord("UPDATE")) {
                t.erase(t.begin() + static_cast<std::ptrdiff_t>(i), t.end());
                return;
            }
        }
    }
}

}  // namespace

void simple(Tokens& t, const std::set<std::string>& packages, Target target) {
    upperCaseNames(t);
    emptyStringsAsNull(t);
    decimalDivision(t);
    sysdate(t, target);
    dottedNames(t, packages, target);
    dual(t);
    minus(t);
    deleteWithoutFrom(t);
    if (target == Target::Sqlite) {
        forUpdate(t);
    }
}

}  // namespace oracle::rewrites
