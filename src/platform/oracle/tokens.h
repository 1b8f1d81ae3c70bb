#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lexer.h"

// Helpers the rewrite passes share: walking a token list by meaning, skipping blanks and
// comments, and by parenthesis depth.
namespace oracle::tokens {

using Tokens = std::vector<Token>;
inline constexpr size_t npos = static_cast<size_t>(-1);

/// First meaningful token at or after `i`; t.size() when none.
size_t next(const Tokens& t, size_t i);
/// Last meaningful token before `i`; npos when none.
size_t previous(const Tokens& t, size_t i);
/// Index of the ')' matching the '(' at `open`. Throws TranslationError when unbalanced.
size_t closing(const Tokens& t, size_t open);
/// Index of the '(' matching the ')' at `close`. Throws TranslationError when unbalanced.
size_t opening(const Tokens& t, size_t close);

/// A query block: from its SELECT to the token after its last one.
struct Block {
    size_t select;
    size_t end;
};
/// The query block whose own level holds the token at `i`. Throws TranslationError when the
/// token is in no SELECT.
Block enclosingBlock(const Tokens& t, size_t i, std::string_view what);
/// Index of the first word `upperWord` at the block's own level in [from, to); npos when none.
size_t findAtLevel(const Tokens& t, size_t from, size_t to, std::string_view upperWord);
/// End of the clause that starts at `from` inside the block: the next GROUP, ORDER, HAVING,
/// CONNECT, START or the block's end, at the block's level.
size_t clauseEnd(const Tokens& t, size_t from, size_t blockEnd);

/// A stretch [begin, end) of tokens.
struct Range {
    size_t begin;
    size_t end;
};
/// Splits a WHERE condition into the terms joined by AND at its own level (the AND of a
/// BETWEEN stays inside its term). `hasOr` tells whether an OR stands at that level too.
std::vector<Range> splitConjunction(const Tokens& t, Range condition, bool& hasOr);
/// Splits a FROM list at the commas of its own level.
std::vector<Range> splitCommas(const Tokens& t, Range list);

/// Puts `with` in place of the range's tokens; an empty range inserts them before `r.begin`.
void replace(Tokens& t, Range r, const Tokens& with);

/// Tokens of the range without blanks at either end.
Tokens trimmed(const Tokens& t, Range r);
/// Joins the tokens' text; a line comment is always followed by a line break, so moving text
/// after it can never comment that text out.
std::string render(const Tokens& t);

/// Words that can stand right before "(" without naming a function.
bool isKeyword(const Token& token);
/// A Word or a QuotedIdentifier.
bool isName(const Token& token);
/// First token of the operand of the operator `op` that ends at the meaningful token `last`: a
/// (dotted) name, a literal, a parameter, a call, a parenthesis or a CASE. Throws
/// TranslationError naming `op`.
size_t operandStart(const Tokens& t, size_t last, std::string_view op);
/// Last token of the operand of `op` that starts at the meaningful token `first`.
size_t operandEnd(const Tokens& t, size_t first, std::string_view op);

Token word(std::string text);
Token space(std::string text = " ");
Token punct(TokenKind kind, std::string text);

}  // namespace oracle::tokens
