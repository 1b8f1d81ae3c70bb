/*
 * Rewrites each ROWNUM condition of a statement into a LIMIT on its query block. rownum finds the
 * first ROWNUM token and hands it to rewriteOne, repeating until none is left. rewriteOne locates
 * the block and its WHERE and splits the condition on its top-level ANDs. It turns the ROWNUM term
 * into a limit through limitOf, rebuilds the WHERE from the other terms and appends the LIMIT at
 * the block's end. When the WHERE ends up empty and the block reads a single ordered inline view,
 * the same limit also goes inside that view.
 */
#include <algorithm>

#include "error.h"
#include "rewrites.h"

namespace oracle::rewrites {
namespace {

using namespace tokens;

// The limit a "ROWNUM op value" term puts on its block, as tokens.
Tokens limitOf(const Tokens& t, Range term, size_t rownumAt) {
    // Indexes of the term's non-trivia tokens; a term such as ROWNUM <= 10 gives exactly three.
    std::vector<size_t> meaningful;
    for (size_t j = term.begin; j < term.end; ++j) {
        if (!t[j].isTrivia()) {
            meaningful.push_back(j);
        }
    }
    if (meaningful.size() != 3) {
        throw TranslationError(
            "ROWNUM is only understood as ROWNUM = 1, ROWNUM < n or ROWNUM <= n");
    }
    std::string op = t[meaningful[1]].text;
    size_t valueAt = meaningful[2];
    if (meaningful[2] == rownumAt) {  // "n >= ROWNUM" reads as "ROWNUM <= n"
        valueAt = meaningful[0];
        // Mirrors > to < and >= to <=; any other operator is kept as it stands.
        op = op == ">=" ? "<=" : op == ">" ? "<" : op;
    } else if (meaningful[0] != rownumAt) {
        throw TranslationError(
            "ROWNUM is only understood as ROWNUM = 1, ROWNUM < n or ROWNUM <= n");
    }
    const Token& value = t[valueAt];
    if (value.kind != TokenKind::Number && value.kind != TokenKind::Parameter) {
        throw TranslationError("ROWNUM must be compared with a number or a parameter");
    }
    // ROWNUM <= n keeps rows 1 to n, so the limit is n itself; ROWNUM < 5 gives LIMIT (5 - 1),
    // four rows.
    if (op == "<=") {
        return {value};
    }
    if (op == "<") {
        return {punct(TokenKind::LeftParen, "("), value,   space(),
                Token{TokenKind::Operator, "-"},  space(), Token{TokenKind::Number, "1"},
                punct(TokenKind::RightParen, ")")};
    }
    if (op == "=") {
        // ROWNUM = n holds for no row unless n is 1.
        if (value.kind == TokenKind::Number) {
            // A number other than 1 gives LIMIT 0; a parameter is tested when the statement runs,
            // by the CASE below.
            return {Token{TokenKind::Number, value.text == "1" ? "1" : "0"}};
        }
        return {word("CASE"),
                space(),
                word("WHEN"),
                space(),
                value,
                space(),
                Token{TokenKind::Operator, "="},
                space(),
                Token{TokenKind::Number, "1"},
                space(),
                word("THEN"),
                space(),
                Token{TokenKind::Number, "1"},
                space(),
                word("ELSE"),
                space(),
                Token{TokenKind::Number, "0"},
                space(),
                word("END")};
    }
    throw TranslationError("ROWNUM " + op + " is not understood");
}

// The inline view that is the block's only source, if it has an ORDER BY and no limit yet:
// SQLite may drop the ordering of a view without a limit, so the limit goes inside it too.
size_t orderedOnlyView(const Tokens& t, size_t from, size_t where) {
    // The FROM list runs up to the WHERE; it must hold a single item, so a join or a list of
    // tables never gets the inner limit.
    const std::vector<Range> items = splitCommas(t, Range{from + 1, where});
    if (items.size() != 1) {
        return npos;
    }
    // The item must begin with a parenthesis, that is, be an inline view.
    const size_t open = next(t, items[0].begin);
    if (open >= where || t[open].kind != TokenKind::LeftParen) {
        return npos;
    }
    const size_t close = closing(t, open);
    if (findAtLevel(t, open + 1, close, "ORDER") == npos ||
        findAtLevel(t, open + 1, close, "LIMIT") != npos ||
        findAtLevel(t, open + 1, close, "UNION") != npos) {
        return npos;
    }
    // The view's closing parenthesis, where the caller inserts the limit, so the view reads "(...
    // ORDER BY x LIMIT n )".
    return close;
}

void rewriteOne(Tokens& t, size_t at) {
    const Block block = enclosingBlock(t, at, "ROWNUM");
    const size_t from = findAtLevel(t, block.select + 1, block.end, "FROM");
    const size_t where = findAtLevel(t, block.select + 1, block.end, "WHERE");
    // The ROWNUM must lie between WHERE and the clause's end, not in the select list or in another
    // clause.
    const size_t end = where == npos ? npos : clauseEnd(t, where + 1, block.end);
    if (where == npos || at < where || at >= end) {
        throw TranslationError("ROWNUM is only understood in a WHERE condition");
    }
    // A LIMIT would act after grouping or ordering, picking other rows than ROWNUM does, so such
    // blocks are refused.
    for (std::string_view w : {"GROUP", "ORDER", "HAVING"}) {
        if (findAtLevel(t, end, block.end, w) != npos) {
            throw TranslationError(
                "ROWNUM in a block with its own GROUP BY or ORDER BY: limit an inline view "
                "instead");
        }
    }
    bool hasOr = false;
    // With an OR, dropping the ROWNUM term would change which rows the rest of the condition
    // keeps.
    const std::vector<Range> terms = splitConjunction(t, Range{where + 1, end}, hasOr);
    if (hasOr) {
        throw TranslationError("ROWNUM cannot be used in a WHERE that has OR at its top level");
    }
    const auto term = std::find_if(terms.begin(), terms.end(),
                                   [&](const Range& r) { return r.begin <= at && at < r.end; });
    const Tokens limit = limitOf(t, *term, at);

    Tokens condition;
    for (const Range& r : terms) {
        // Terms are matched by their start, which skips only the ROWNUM term.
        if (r.begin == term->begin) {
            continue;
        }
        if (!condition.empty()) {
            condition.push_back(space());
            condition.push_back(word("AND"));
        }
        condition.push_back(space());
        const Tokens kept = trimmed(t, r);
        condition.insert(condition.end(), kept.begin(), kept.end());
    }

    Tokens limitClause{space(), word("LIMIT"), space()};
    limitClause.insert(limitClause.end(), limit.begin(), limit.end());
    limitClause.push_back(space());

    // Edit from the back so earlier indexes stay valid.
    replace(t, Range{block.end, block.end}, limitClause);
    Tokens replacement;
    if (!condition.empty()) {
        replacement.push_back(word("WHERE"));
        replacement.insert(replacement.end(), condition.begin(), condition.end());
        replacement.push_back(space());
    }
    // The insertion at block.end lies after the WHERE, so where and end still point at the same
    // tokens; an emptied condition drops the WHERE keyword too.
    replace(t, Range{where, end}, replacement);
    if (condition.empty() && from != npos) {
        // Tokens before where were not moved by either edit, so the FROM list still ends there.
        const size_t view = orderedOnlyView(t, from, where);
        if (view != npos) {
            replace(t, Range{view, view}, limitClause);
        }
    }
}

}  // namespace

void rownum(Tokens& t) {
    // Each rewrite removes its ROWNUM token or throws, so the loop ends.
    for (;;) {
        const auto at = std::find_if(t.begin(), t.end(),
                                     [](const Token& token) { return token.isWord("ROWNUM"); });
        if (at == t.end()) {
            return;
        }
        rewriteOne(t, static_cast<size_t>(at - t.begin()));
    }
}

}  // namespace oracle::rewrites
