/*
 * Turns each chain of Oracle `||` operators into one function call. The call is NULLIF(CONCAT(…),
 * '') for the Postgresql target and ORA_CONCAT(…) otherwise. Each pass finds the first `||` and
 * uses operandStart to bound its left operand. It then collects operands while the next meaningful
 * token is another `||`, and replaces the whole span with the call. A `||` nested inside an
 * operand is copied into the call and rewritten on a later pass. Every pass removes the `||` it
 * found, so the loop ends.
 */
#include <algorithm>

#include "error.h"
#include "rewrites.h"

namespace oracle::rewrites {
using namespace tokens;

void concatenation(Tokens& t, Target target) {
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
        // `start` is the first token to replace. The left operand's tokens are taken from there
        // through `leftLast`.
        const size_t start = operandStart(t, leftLast, "||");
        std::vector<Tokens> operands{trimmed(t, Range{start, leftLast + 1})};
        size_t end = leftLast;
        // `a || b || c` yields operands a, b and c and a single call. `op` can reach t.size()
        // after the last operand, hence the bound check.
        while (op < t.size() && t[op].isOperator("||")) {
            const size_t first = next(t, op + 1);
            if (first >= t.size()) {
                throw TranslationError("|| needs an operand after it");
            }
            end = operandEnd(t, first, "||");
            operands.push_back(trimmed(t, Range{first, end + 1}));
            op = next(t, end + 1);
        }
        const bool server = target == Target::Postgresql;
        // The server's CONCAT skips NULLs too, but gives '' where Oracle gives NULL; a parameter
        // of no known type is read as text.
        Tokens call;
        if (server) {
            call = {word("NULLIF"), punct(TokenKind::LeftParen, "("), word("CONCAT")};
        } else {
            call = {word("ORA_CONCAT")};
        }
        call.push_back(punct(TokenKind::LeftParen, "("));
        for (size_t k = 0; k < operands.size(); ++k) {
            if (k > 0) {
                call.push_back(punct(TokenKind::Comma, ","));
                call.push_back(space());
            }
            call.insert(call.end(), operands[k].begin(), operands[k].end());
            // Only a lone parameter gets the cast. `:a || 'x'` becomes `NULLIF(CONCAT(:a::TEXT,
            // 'x'), '')`.
            if (server && operands[k].size() == 1 && operands[k][0].kind == TokenKind::Parameter) {
                call.push_back(Token{TokenKind::Operator, "::"});
                call.push_back(word("TEXT"));
            }
        }
        call.push_back(punct(TokenKind::RightParen, ")"));
        if (server) {
            call.insert(call.end(),
                        {punct(TokenKind::Comma, ","), space(), Token{TokenKind::String, "''"},
                         punct(TokenKind::RightParen, ")")});
        }
        // Replaces from the left operand's first token through the last operand's last token, both
        // inclusive.
        replace(t, Range{start, end + 1}, call);
    }
}

}  // namespace oracle::rewrites
