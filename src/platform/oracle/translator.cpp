/*
 * Turns Oracle SQL text into one or more statements for SQLite or PostgreSQL. translateUncached
 * tokenizes the text and sends either a lone statement or each statement of a BEGIN ... END block
 * through translateStatement. translateStatement applies a fixed sequence of rewrite passes to the
 * tokens and renders them. translate wraps this in a cache keyed by the statement text, which
 * hands out shared pointers to the finished Translation.
 */
#include "translator.h"

#include "error.h"
#include "rewrites.h"

namespace oracle {
namespace {

using namespace tokens;

// When the cache holds this many entries it is emptied entirely before the next one is added.
constexpr size_t kCacheLimit = 4096;

// Appends one statement's text, and on the server its parameters' names, to `out`.
void translateStatement(Tokens t, const std::set<std::string>& packages, Target target,
                        Translation& out) {
    // On PostgreSQL, expressionNames runs before all other passes, and numberedParameters runs
    // after postgresql, once the placeholders are final.
    if (target == Target::Postgresql) {
        rewrites::expressionNames(t);
    }
    rewrites::simple(t, packages, target);
    rewrites::optionalFilters(t, target);
    rewrites::outerJoins(t);
    rewrites::rownum(t);
    rewrites::concatenation(t, target);
    if (target == Target::Postgresql) {
        rewrites::postgresql(t);
        // Pushed in the same call as the statement, so on PostgreSQL parameters[i] stays paired
        // with statements[i].
        out.parameters.push_back(rewrites::numberedParameters(t));
    }
    out.statements.push_back(render(t));
}

// Drops a final ";" (and what trails it) from a single statement.
Tokens withoutTerminator(Tokens t) {
    const size_t last = previous(t, t.size());
    if (last != npos && t[last].kind == TokenKind::Semicolon) {
        // Erases from the ";" to the end, trailing comments and blanks included.
        t.erase(t.begin() + static_cast<std::ptrdiff_t>(last), t.end());
    }
    return t;
}

bool startsStatement(const Token& token) {
    for (std::string_view w : {"SELECT", "INSERT", "UPDATE", "DELETE", "WITH"}) {
        if (token.isWord(w)) {
            return true;
        }
    }
    return false;
}

// BEGIN s1; s2; ... END; -- each statement runs on its own; a procedure call becomes a SELECT
// of the procedure's function on SQLite, a CALL of the procedure on the server.
Translation translateBlock(const Tokens& t, size_t begin, const std::set<std::string>& packages,
                           Target target) {
    // Accepts "END", "END;", "END /" and "END; /" as the block's close.
    size_t last = previous(t, t.size());
    if (last != npos && t[last].isOperator("/")) {
        last = previous(t, last);
    }
    if (last != npos && t[last].kind == TokenKind::Semicolon) {
        last = previous(t, last);
    }
    if (last == npos || !t[last].isWord("END")) {
        throw TranslationError("a block that starts with BEGIN must end with END;");
    }
    Translation out;
    out.block = true;
    const std::vector<Range> parts = [&] {
        std::vector<Range> r;
        size_t start = begin + 1;
        // Statements are split at every ";" between BEGIN and END, without regard to parentheses.
        for (size_t j = begin + 1; j < last; ++j) {
            if (t[j].kind == TokenKind::Semicolon) {
                r.push_back(Range{start, j});
                start = j + 1;
            }
        }
        // Anything meaningful after the last ";" and before END would be a statement with no
        // terminator.
        if (next(t, start) < last) {
            throw TranslationError("the last statement of a block must end with \";\"");
        }
        return r;
    }();
    for (const Range& part : parts) {
        Tokens statement = trimmed(t, part);
        const size_t first = next(statement, 0);
        if (first >= statement.size()) {
            continue;
        }
        const Token& head = statement[first];
        // A statement made only of NULL does nothing and is dropped.
        if (head.isWord("NULL") && next(statement, first + 1) >= statement.size()) {
            continue;
        }
        if (head.isWord("BEGIN") || head.isWord("DECLARE") || head.isWord("IF") ||
            head.isWord("COMMIT") || head.isWord("ROLLBACK")) {
            throw TranslationError("\"" + head.text + "\" is not understood inside a block");
        }
        if (!startsStatement(head)) {
            // A bare procedure call such as "PKG.P(1)" becomes "SELECT PKG.P(1)" on SQLite or
            // "CALL PKG.P(1)" on PostgreSQL.
            statement.insert(statement.begin() + static_cast<std::ptrdiff_t>(first),
                             {word(target == Target::Postgresql ? "CALL" : "SELECT"), space()});
        }
        translateStatement(std::move(statement), packages, target, out);
    }
    return out;
}

}  // namespace

Translator::Translator(std::set<std::string> packages, Target target)
    : packages_(std::move(packages)), target_(target) {}

std::shared_ptr<const Translation> Translator::translate(std::string_view oracleSql) {
    // Found without building a std::string, through the transparent Hash and std::equal_to<>.
    if (const auto hit = cache_.find(oracleSql); hit != cache_.end()) {
        return hit->second;
    }
    // A TranslationError thrown here leaves the cache unchanged, so failing text is translated
    // again on each call.
    auto translation = std::make_shared<const Translation>(translateUncached(oracleSql));
    // Callers keep their shared_ptr, so clearing the cache does not invalidate results already
    // handed out.
    if (cache_.size() >= kCacheLimit) {
        cache_.clear();
    }
    cache_.emplace(std::string(oracleSql), translation);
    return translation;
}

Translation Translator::translateUncached(std::string_view oracleSql) const {
    const Tokens t = tokenize(oracleSql);
    const size_t first = next(t, 0);
    if (first >= t.size()) {
        throw TranslationError("empty statement");
    }
    if (t[first].isWord("DECLARE")) {
        throw TranslationError("blocks with DECLARE are not understood");
    }
    if (t[first].isWord("BEGIN")) {
        return translateBlock(t, first, packages_, target_);
    }
    Translation out;
    translateStatement(withoutTerminator(t), packages_, target_, out);
    return out;
}

}  // namespace oracle
