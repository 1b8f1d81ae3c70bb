/*
 * Token-list helpers that the rewrite passes use to move through SQL by meaning rather than by
 * position. They skip blanks and comments, match parentheses, find a query block's bounds, and
 * split conditions and lists at their own nesting level. Most walks keep a running parenthesis
 * depth that rises at "(" and falls at ")", so words inside nested calls or subqueries are passed
 * over. Going backwards, npos means "not found"; going forwards, t.size() does. replace and the
 * token makers build new token lists, and render turns a list back into text.
 */
#include "tokens.h"

#include "error.h"

namespace oracle::tokens {

size_t next(const Tokens& t, size_t i) {
    // Stops at the first non-trivia token; starting at or past the end returns i unchanged.
    while (i < t.size() && t[i].isTrivia()) {
        ++i;
    }
    return i;
}

size_t previous(const Tokens& t, size_t i) {
    // Checks indexes i-1 down to 0; i == 0 yields npos at once.
    while (i > 0) {
        --i;
        if (!t[i].isTrivia()) {
            return i;
        }
    }
    return npos;
}

size_t closing(const Tokens& t, size_t open) {
    int depth = 0;
    // Depth counts the "(" at open itself, so for "( a ( b ) )" with open 0 it goes 1, 2, 1, 0 and
    // the last ")" is returned.
    for (size_t i = open; i < t.size(); ++i) {
        if (t[i].kind == TokenKind::LeftParen) {
            ++depth;
        } else if (t[i].kind == TokenKind::RightParen && --depth == 0) {
            return i;
        }
    }
    throw TranslationError("unbalanced \"(\": no matching \")\"");
}

size_t opening(const Tokens& t, size_t close) {
    int depth = 0;
    // Counts down from close to 0 inclusive; the i-- > 0 test lets the unsigned index reach 0
    // without wrapping.
    for (size_t i = close + 1; i-- > 0;) {
        if (t[i].kind == TokenKind::RightParen) {
            ++depth;
        } else if (t[i].kind == TokenKind::LeftParen && --depth == 0) {
            return i;
        }
    }
    throw TranslationError("unbalanced \")\": no matching \"(\"");
}

namespace {
bool endsBlock(const Token& token) {
    return token.kind == TokenKind::Semicolon || token.isWord("UNION") ||
           token.isWord("INTERSECT") || token.isWord("EXCEPT") || token.isWord("MINUS");
}
}  // namespace

Block enclosingBlock(const Tokens& t, size_t i, std::string_view what) {
    int depth = 0;
    size_t select = npos;
    // Walks backwards from the token before i. A ")" starts a nested group to skip; a "(" met at
    // depth 0 is one that encloses i, so depth stays at 0 and the search goes on outwards.
    for (size_t j = i; j-- > 0;) {
        const Token& token = t[j];
        if (token.kind == TokenKind::RightParen) {
            ++depth;
        } else if (token.kind == TokenKind::LeftParen) {
            // Leaving a plain parenthesis keeps looking outwards for the block's SELECT.
            depth = depth > 0 ? depth - 1 : 0;
        } else if (depth == 0 && token.isWord("SELECT")) {
            select = j;
            break;
        }
    }
    if (select == npos) {
        throw TranslationError(std::string(what) + " outside a query block");
    }
    depth = 0;
    size_t end = t.size();
    // The block ends at the first ")" that closes a parenthesis opened before the SELECT (a
    // subquery's end), or at a ";" or set operator at its own level; otherwise it runs to the
    // list's end.
    for (size_t j = select + 1; j < t.size(); ++j) {
        const Token& token = t[j];
        if (token.kind == TokenKind::LeftParen) {
            ++depth;
        } else if (token.kind == TokenKind::RightParen) {
            if (depth == 0) {
                end = j;
                break;
            }
            --depth;
        } else if (depth == 0 && endsBlock(token)) {
            end = j;
            break;
        }
    }
    return Block{select, end};
}

size_t findAtLevel(const Tokens& t, size_t from, size_t to, std::string_view upperWord) {
    int depth = 0;
    for (size_t j = from; j < to; ++j) {
        if (t[j].kind == TokenKind::LeftParen) {
            ++depth;
        } else if (t[j].kind == TokenKind::RightParen) {
            --depth;
        } else if (depth == 0 && t[j].isWord(upperWord)) {
            return j;
        }
    }
    return npos;
}

size_t clauseEnd(const Tokens& t, size_t from, size_t blockEnd) {
    size_t end = blockEnd;
    // Each search is bounded by the end found so far, so after the loop end is the earliest of
    // these words, or blockEnd when none occurs.
    for (std::string_view word : {"GROUP", "ORDER", "HAVING", "CONNECT", "START", "LIMIT"}) {
        const size_t at = findAtLevel(t, from, end, word);
        if (at != npos) {
            end = at;
        }
    }
    return end;
}

std::vector<Range> splitConjunction(const Tokens& t, Range condition, bool& hasOr) {
    std::vector<Range> terms;
    hasOr = false;
    int depth = 0;
    bool inBetween = false;
    size_t start = condition.begin;
    for (size_t j = condition.begin; j < condition.end; ++j) {
        const Token& token = t[j];
        if (token.kind == TokenKind::LeftParen) {
            ++depth;
        } else if (token.kind == TokenKind::RightParen) {
            --depth;
        } else if (depth == 0 && token.isWord("BETWEEN")) {
            inBetween = true;
        } else if (depth == 0 && token.isWord("OR")) {
            hasOr = true;
        } else if (depth == 0 && token.isWord("AND")) {
            if (inBetween) {
                inBetween = false;
            } else {
                // Terms keep their surrounding blanks; the AND token itself falls between two
                // ranges.
                terms.push_back(Range{start, j});
                start = j + 1;
            }
        }
    }
    // Always at least one term, even for an empty condition.
    terms.push_back(Range{start, condition.end});
    return terms;
}

std::vector<Range> splitCommas(const Tokens& t, Range list) {
    std::vector<Range> items;
    int depth = 0;
    size_t start = list.begin;
    for (size_t j = list.begin; j < list.end; ++j) {
        if (t[j].kind == TokenKind::LeftParen) {
            ++depth;
        } else if (t[j].kind == TokenKind::RightParen) {
            --depth;
        } else if (depth == 0 && t[j].kind == TokenKind::Comma) {
            items.push_back(Range{start, j});
            start = j + 1;
        }
    }
    // Always at least one item; "a, (b, c)" gives two, since the inner comma is at depth 1.
    items.push_back(Range{start, list.end});
    return items;
}

void replace(Tokens& t, Range r, const Tokens& with) {
    const auto begin = t.begin() + static_cast<std::ptrdiff_t>(r.begin);
    // erase returns the position of the removed range, so insertion lands exactly where the range
    // was.
    t.insert(t.erase(begin, begin + static_cast<std::ptrdiff_t>(r.end - r.begin)), with.begin(),
             with.end());
}

Tokens trimmed(const Tokens& t, Range r) {
    size_t b = r.begin;
    size_t e = r.end;
    // Only Space tokens are trimmed; comments at either end stay.
    while (b < e && t[b].kind == TokenKind::Space) {
        ++b;
    }
    while (e > b && t[e - 1].kind == TokenKind::Space) {
        --e;
    }
    return Tokens(t.begin() + static_cast<std::ptrdiff_t>(b),
                  t.begin() + static_cast<std::ptrdiff_t>(e));
}

std::string render(const Tokens& t) {
    std::string out;
    for (size_t i = 0; i < t.size(); ++i) {
        out += t[i].text;
        // A line comment gets a "\n" unless the next token is a blank that already contains one; a
        // comment that is the last token gets none.
        if (t[i].kind == TokenKind::LineComment && i + 1 < t.size() &&
            !(t[i + 1].kind == TokenKind::Space && t[i + 1].text.find('\n') != std::string::npos)) {
            out += '\n';
        }
    }
    return out;
}

Token word(std::string text) {
    return Token{TokenKind::Word, std::move(text)};
}
Token space(std::string text) {
    return Token{TokenKind::Space, std::move(text)};
}
Token punct(TokenKind kind, std::string text) {
    return Token{kind, std::move(text)};
}

}  // namespace oracle::tokens
