/*
 * Rewrites Oracle's `(+)` outer-join marks into FROM lists that use LEFT JOIN. outerJoins
 * repeatedly takes the first mark left, and rewriteBlock rebuilds that mark's whole query block.
 * It splits the WHERE into AND terms and moves each marked term, with its marks dropped, into the
 * ON condition of the table it marks. It then writes the plain tables first, comma-separated, and
 * each outer table as a LEFT JOIN once the tables its ON names are placed. The unmarked terms
 * become the new WHERE. When this moves a table, a bare `*` is spelled out table by table.
 * Anything the rewrite cannot express throws TranslationError.
 */
#include <algorithm>
#include <map>

#include "error.h"
#include "rewrites.h"

namespace oracle::rewrites {
namespace {

using namespace tokens;

// Unquoted names compare in upper case and quoted ones as written. `e` and `E` match, while `"e"`
// does not.
std::string nameOf(const Token& token) {
    if (token.kind == TokenKind::QuotedIdentifier) {
        return token.text.substr(1, token.text.size() - 2);
    }
    return upperAscii(token.text);
}

bool isName(const Token& token) {
    return token.kind == TokenKind::Word || token.kind == TokenKind::QuotedIdentifier;
}

// The name a FROM item is referred to by: its alias, or the last part of its table name.
std::string aliasOf(const Tokens& t, Range item) {
    size_t first = next(t, item.begin);
    if (first >= item.end) {
        throw TranslationError("empty item in a FROM list");
    }
    // `last` ends on the item's last non-trivia token. For `EMP E `, that token is E, the alias.
    size_t last = item.end;
    while (last > first && t[last - 1].isTrivia()) {
        --last;
    }
    --last;
    for (size_t j = first; j <= last; ++j) {
        if (t[j].isWord("JOIN")) {
            throw TranslationError("(+) mixed with JOIN in one FROM list");
        }
    }
    // An item ending in ")" is an inline view without an alias, which no ON condition could name.
    if (!isName(t[last])) {
        throw TranslationError("an inline view joined with (+) needs an alias");
    }
    return nameOf(t[last]);
}

// The index of a `(+)` token and the nameOf form of the qualifier written before its column.
struct Mark {
    size_t at;
    std::string table;
};

// The (+) marks of a term outside nested subqueries, each with the table of its column.
std::vector<Mark> marksOf(const Tokens& t, Range term) {
    std::vector<Mark> marks;
    // Holds one entry per open parenthesis, true when it opens a subquery. Marks inside a
    // function's parentheses still count, as in `NVL(T.X(+), 0)`, but marks inside any enclosing
    // subquery are left for that block.
    std::vector<bool> subquery;
    for (size_t j = term.begin; j < term.end; ++j) {
        if (t[j].kind == TokenKind::LeftParen) {
            const size_t n = next(t, j + 1);
            subquery.push_back(n < t.size() && t[n].isWord("SELECT"));
        } else if (t[j].kind == TokenKind::RightParen) {
            if (!subquery.empty()) {
                subquery.pop_back();
            }
        } else if (t[j].isOperator("(+)") &&
                   std::find(subquery.begin(), subquery.end(), true) == subquery.end()) {
            // Walks back over column, dot and qualifier, so `X(+)` without its table is refused.
            const size_t column = previous(t, j);
            const size_t dot = column == npos ? npos : previous(t, column);
            const size_t table = dot == npos ? npos : previous(t, dot);
            if (column == npos || !isName(t[column]) || dot == npos ||
                t[dot].kind != TokenKind::Dot || table == npos || !isName(t[table])) {
                throw TranslationError(
                    "(+) must follow a column named with its table, as T.COLUMN(+)");
            }
            marks.push_back(Mark{j, nameOf(t[table])});
        }
    }
    return marks;
}

// Tables a term names as "T.COLUMN".
std::set<std::string> tablesNamedIn(const Tokens& t, Range term) {
    std::set<std::string> names;
    // Needs the three tokens directly adjacent. A name preceded by a dot is skipped, so `S.T.C`
    // records only S.
    for (size_t j = term.begin; j + 2 < term.end; ++j) {
        if (isName(t[j]) && t[j + 1].kind == TokenKind::Dot && isName(t[j + 2]) &&
            !(j > 0 && t[j - 1].kind == TokenKind::Dot)) {
            names.insert(nameOf(t[j]));
        }
    }
    return names;
}

// The mark at `mark` as written after its column, e.g. "T.X(+)", for messages.
std::string markText(const Tokens& t, size_t mark) {
    // Prepends the names and dots before the mark, giving for example `D.ID(+)`. This text is
    // built for messages.
    std::string text = "(+)";
    for (size_t j = previous(t, mark); j != npos && (isName(t[j]) || t[j].kind == TokenKind::Dot);
         j = previous(t, j)) {
        text.insert(0, t[j].text);
    }
    return text;
}

void append(Tokens& out, const Tokens& more) {
    out.insert(out.end(), more.begin(), more.end());
}

// SELECT * lists the columns in the order of the FROM list. Once outer-joined tables moved
// behind the others, a bare * becomes each table's columns in the written order, so a name
// that two tables share still reads the first one's value.
void keepStarOrder(Tokens& t, Range selectList, const Tokens& qualifiers) {
    // Only an item that is exactly `*` is expanded. `E.*` is left, since its first meaningful
    // token is E.
    std::vector<Range> columns = splitCommas(t, selectList);
    for (auto column = columns.rbegin(); column != columns.rend(); ++column) {
        size_t star = next(t, column->begin);
        // Only the list's first item can carry DISTINCT, UNIQUE or ALL before its `*`.
        if (star < column->end && column == std::prev(columns.rend()) &&
            (t[star].isWord("DISTINCT") || t[star].isWord("UNIQUE") || t[star].isWord("ALL"))) {
            star = next(t, star + 1);
        }
        if (star >= column->end || !t[star].isOperator("*") || next(t, star + 1) < column->end) {
            continue;
        }
        // With qualifiers E and D, `*` becomes `E.*, D.*`. Items are handled last to first, so
        // earlier ranges keep their indices after each replace.
        Tokens expansion;
        for (const Token& qualifier : qualifiers) {
            if (!expansion.empty()) {
                expansion.push_back(punct(TokenKind::Comma, ","));
                expansion.push_back(space());
            }
            expansion.push_back(qualifier);
            expansion.push_back(punct(TokenKind::Dot, "."));
            expansion.push_back(t[star]);
        }
        replace(t, Range{star, star + 1}, expansion);
    }
}

// Rewrites the block holding the (+) at `mark`; afterwards no (+) is left at its level.
void rewriteBlock(Tokens& t, size_t mark) {
    const Block block = enclosingBlock(t, mark, "(+)");
    const size_t from = findAtLevel(t, block.select + 1, block.end, "FROM");
    const size_t where = from == npos ? npos : findAtLevel(t, from + 1, block.end, "WHERE");
    const size_t end = where == npos ? npos : clauseEnd(t, where + 1, block.end);
    // Oracle refuses a mark in ORDER BY, GROUP BY and the like; left there, it would never go.
    if (where == npos || mark < where || mark >= end) {
        throw TranslationError(markText(t, mark) +
                               " stands outside the WHERE clause: (+) is only understood in the "
                               "WHERE of a query with a FROM list");
    }
    bool hasOr = false;
    const std::vector<Range> terms = splitConjunction(t, Range{where + 1, end}, hasOr);
    if (hasOr) {
        throw TranslationError("(+) cannot be used in a WHERE that has OR at its top level");
    }

    // `aliases` hold the nameOf form used for matching. `qualifiers` hold the last meaningful
    // token of each item as written, reused for the `*` expansion.
    const std::vector<Range> items = splitCommas(t, Range{from + 1, where});
    std::vector<std::string> aliases;
    Tokens qualifiers;  // each item's alias or table name as written
    for (const Range& item : items) {
        aliases.push_back(aliasOf(t, item));
        qualifiers.push_back(t[previous(t, item.end)]);
    }

    std::map<std::string, std::vector<Tokens>> conditions;  // outer table -> its ON terms
    std::map<std::string, std::set<std::string>> needs;     // outer table -> tables its ON names
    std::vector<Tokens> kept;
    for (const Range& term : terms) {
        const std::vector<Mark> marks = marksOf(t, term);
        if (marks.empty()) {
            kept.push_back(trimmed(t, term));
            continue;
        }
        // Every mark in one term must name the same table. Otherwise the term would belong to two
        // ON clauses.
        const std::string& outer = marks.front().table;
        for (const Mark& m : marks) {
            if (m.table != outer) {
                throw TranslationError("one condition outer-joins two tables: " + outer + " and " +
                                       m.table);
            }
        }
        if (std::find(aliases.begin(), aliases.end(), outer) == aliases.end()) {
            throw TranslationError("(+) names " + outer + ", which is not in the FROM list");
        }
        Tokens condition;
        // The term is copied without its marks. `E.D = D.ID(+)` becomes `E.D = D.ID`, filed under
        // D.
        for (size_t j = term.begin; j < term.end; ++j) {
            if (!t[j].isOperator("(+)")) {
                condition.push_back(t[j]);
            }
        }
        conditions[outer].push_back(trimmed(condition, Range{0, condition.size()}));
        // Other tables the term names must be joined before this one. Here D needs E.
        for (const std::string& name : tablesNamedIn(t, term)) {
            if (name != outer) {
                needs[outer].insert(name);
            }
        }
    }

    // Plain tables first, in their order; then each outer-joined table once every table its
    // ON condition names is already joined.
    Tokens clause{t[from], space()};
    std::set<std::string> placed;
    std::vector<size_t> pending;
    bool first = true;
    bool reordered = false;
    for (size_t k = 0; k < items.size(); ++k) {
        // Any table with an ON condition is held back in written order.
        if (conditions.contains(aliases[k])) {
            pending.push_back(k);
            continue;
        }
        // A plain table written after a held-back one means the column order of `*` changes.
        reordered = reordered || !pending.empty();
        if (!first) {
            clause.push_back(punct(TokenKind::Comma, ","));
            clause.push_back(space());
        }
        append(clause, trimmed(t, items[k]));
        placed.insert(aliases[k]);
        first = false;
    }
    if (first) {
        throw TranslationError("every table of the FROM list is outer-joined");
    }
    while (!pending.empty()) {
        // Picks the first held-back table whose needed tables are all placed. Names not in this
        // FROM list, such as an outer query's tables, impose no order.
        auto ready = std::find_if(pending.begin(), pending.end(), [&](size_t k) {
            for (const std::string& name : needs[aliases[k]]) {
                if (!placed.contains(name) &&
                    std::find(aliases.begin(), aliases.end(), name) != aliases.end()) {
                    return false;
                }
            }
            return true;
        });
        // Take FROM A, B, C with `B.X(+) = C.Y` and `C.Z(+) = A.W`. After A, B waits on C and C is
        // ready. That gives `A LEFT JOIN C … LEFT JOIN B`, with `reordered` set. A cycle leaves
        // nothing ready.
        if (ready == pending.end()) {
            throw TranslationError("outer joins that depend on each other in a circle");
        }
        const size_t k = *ready;
        reordered = reordered || ready != pending.begin();
        pending.erase(ready);
        // Emits ` LEFT JOIN item ON cond1 AND cond2`.
        for (const char* w : {"LEFT", "JOIN"}) {
            clause.push_back(space());
            clause.push_back(word(w));
        }
        clause.push_back(space());
        append(clause, trimmed(t, items[k]));
        clause.push_back(space());
        clause.push_back(word("ON"));
        bool firstCondition = true;
        for (const Tokens& condition : conditions[aliases[k]]) {
            clause.push_back(space());
            if (!firstCondition) {
                clause.push_back(word("AND"));
                clause.push_back(space());
            }
            append(clause, condition);
            firstCondition = false;
        }
        placed.insert(aliases[k]);
    }
    if (!kept.empty()) {
        clause.push_back(space("\n "));
        clause.push_back(word("WHERE"));
        for (size_t k = 0; k < kept.size(); ++k) {
            clause.push_back(space());
            if (k > 0) {
                clause.push_back(word("AND"));
                clause.push_back(space());
            }
            append(clause, kept[k]);
        }
    }
    // When another clause such as ORDER BY follows, a separator is kept before it. The existing
    // blank is reused, or one space is added.
    if (end < t.size() && t[end].kind != TokenKind::RightParen &&
        t[end].kind != TokenKind::Semicolon) {
        clause.push_back(t[end - 1].kind == TokenKind::Space ? t[end - 1] : space());
    }
    replace(t, Range{from, end}, clause);
    // The select list lies before FROM, so the replace above has not moved its indices.
    if (reordered) {
        keepStarOrder(t, Range{block.select + 1, from}, qualifiers);
    }
}

}  // namespace

void outerJoins(Tokens& t) {
    const auto isMark = [](const Token& token) { return token.isOperator("(+)"); };
    for (auto left = std::count_if(t.begin(), t.end(), isMark); left > 0;) {
        // Each round starts again from the first mark, since the previous rewrite shifted every
        // index after it.
        const auto mark = static_cast<size_t>(std::find_if(t.begin(), t.end(), isMark) - t.begin());
        // The mark's text is taken now, because the rewrite removes these tokens.
        const std::string text = markText(t, mark);
        rewriteBlock(t, mark);
        // Every rewrite takes its mark away; one that cannot must not be tried again forever.
        const auto now = std::count_if(t.begin(), t.end(), isMark);
        // A round that removes no mark would repeat forever, so it stops with an error.
        if (now >= left) {
            throw TranslationError("cannot place the outer join " + text);
        }
        left = now;
    }
}

}  // namespace oracle::rewrites
