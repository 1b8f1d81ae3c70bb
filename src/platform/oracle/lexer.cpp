/*
 * Splits Oracle SQL text into tokens in one left-to-right pass in which every byte is covered by
 * one token, blanks and comments included. Each branch of tokenize picks a token kind from the
 * first one or two bytes, scans to the token's end and emits the covered text. String literals and
 * quoted identifiers share one closer that honours doubled quotes. Anything that cannot start a
 * token, or a quote or block comment left open, throws TranslationError naming the offset and the
 * next twenty bytes.
 */
#include "lexer.h"

#include "error.h"

namespace oracle {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
// Bytes of UTF-8 sequences count as letters, so accented names stay one word.
bool isWordStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}
bool isWordChar(char c) {
    return isWordStart(c) || isDigit(c) || c == '$' || c == '#';
}

std::string describe(std::string_view sql, size_t at) {
    // The offset is always a token start inside the text, so substr cannot throw and gives at most
    // twenty bytes.
    return "at offset " + std::to_string(at) + " near \"" + std::string(sql.substr(at, 20)) + "\"";
}

}  // namespace

bool Token::isWord(std::string_view upperWord) const {
    if (kind != TokenKind::Word || text.size() != upperWord.size()) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Only ASCII letters are folded, so any other bytes in a Word must match byte for byte.
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
        if (c != upperWord[i]) {
            return false;
        }
    }
    return true;
}

std::string upperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

std::vector<Token> tokenize(std::string_view sql) {
    std::vector<Token> tokens;
    size_t i = 0;
    const size_t n = sql.size();
    auto emit = [&](TokenKind kind, size_t start, size_t end) {
        tokens.push_back(Token{kind, std::string(sql.substr(start, end - start))});
    };
    // Closes a quoted run whose quote character is doubled inside; returns the end offset.
    auto quoted = [&](size_t start, char quote, const char* what) {
        // Scanning starts after the opening quote. A doubled quote is skipped as a pair, so
        // 'it''s' is one String token.
        size_t j = start + 1;
        for (;;) {
            if (j >= n) {
                throw TranslationError(std::string("unclosed ") + what + " " +
                                       describe(sql, start));
            }
            if (sql[j] == quote) {
                if (j + 1 < n && sql[j + 1] == quote) {
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
    };

    while (i < n) {
        const size_t start = i;
        const char c = sql[i];
        if (isSpace(c)) {
            while (i < n && isSpace(sql[i])) {
                ++i;
            }
            emit(TokenKind::Space, start, i);
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            // The scan stops before the line break, which the next pass emits as a Space token.
            while (i < n && sql[i] != '\n') {
                ++i;
            }
            emit(TokenKind::LineComment, start, i);
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            const size_t close = sql.find("*/", i + 2);
            if (close == std::string_view::npos) {
                throw TranslationError("unclosed comment " + describe(sql, start));
            }
            i = close + 2;
            emit(TokenKind::BlockComment, start, i);
        } else if (c == '\'') {
            i = quoted(start, '\'', "string literal");
            emit(TokenKind::String, start, i);
        } else if (c == '"') {
            i = quoted(start, '"', "quoted identifier");
            emit(TokenKind::QuotedIdentifier, start, i);
        } else if (isWordStart(c)) {
            while (i < n && isWordChar(sql[i])) {
                ++i;
            }
            emit(TokenKind::Word, start, i);
        } else if (isDigit(c) || (c == '.' && i + 1 < n && isDigit(sql[i + 1]))) {
            while (i < n && isDigit(sql[i])) {
                ++i;
            }
            // A point followed by another point is not taken as a fraction, so 1..2 begins with
            // the Number 1. A trailing point is kept, so 5. gives the Number 5.
            if (i < n && sql[i] == '.' && !(i + 1 < n && sql[i + 1] == '.')) {
                ++i;
                while (i < n && isDigit(sql[i])) {
                    ++i;
                }
            }
            // The exponent is taken only if a digit follows the e and its optional sign. In 2e+
            // the Number is 2, and e starts a Word.
            if (i < n && (sql[i] == 'e' || sql[i] == 'E')) {
                size_t j = i + 1;
                if (j < n && (sql[j] == '+' || sql[j] == '-')) {
                    ++j;
                }
                if (j < n && isDigit(sql[j])) {
                    i = j;
                    while (i < n && isDigit(sql[i])) {
                        ++i;
                    }
                }
            }
            emit(TokenKind::Number, start, i);
        } else if (c == ':' && i + 1 < n && isWordChar(sql[i + 1])) {
            ++i;
            while (i < n && isWordChar(sql[i])) {
                ++i;
            }
            emit(TokenKind::Parameter, start, i);
        } else if (c == '(') {
            // The outer-join mark "(+)", blanks allowed inside, is one operator token.
            size_t j = i + 1;
            while (j < n && isSpace(sql[j])) {
                ++j;
            }
            if (j < n && sql[j] == '+') {
                size_t k = j + 1;
                while (k < n && isSpace(sql[k])) {
                    ++k;
                }
                if (k < n && sql[k] == ')') {
                    i = k + 1;
                    emit(TokenKind::Operator, start, i);
                    // The text is set to (+) whatever blanks stood inside, so isOperator("(+)")
                    // matches every spelling.
                    tokens.back().text = "(+)";
                    continue;
                }
            }
            ++i;
            emit(TokenKind::LeftParen, start, i);
        } else if (c == ')') {
            ++i;
            emit(TokenKind::RightParen, start, i);
        } else if (c == ',') {
            ++i;
            emit(TokenKind::Comma, start, i);
        } else if (c == '.') {
            ++i;
            emit(TokenKind::Dot, start, i);
        } else if (c == ';') {
            ++i;
            emit(TokenKind::Semicolon, start, i);
        } else {
            // Two-character operators are tried before single ones, so <> is one token, not < and
            // >. substr clips at the end of the text.
            static constexpr std::string_view twoChar[] = {"<>", "!=", "^=", "<=", ">=", "||"};
            bool matched = false;
            for (std::string_view op : twoChar) {
                if (sql.substr(i, 2) == op) {
                    i += 2;
                    matched = true;
                    break;
                }
            }
            if (!matched) {
                // Anything else must be one of these single characters, so a lone : or ! throws.
                if (std::string_view("=<>+-*/%").find(c) == std::string_view::npos) {
                    throw TranslationError("unexpected character " + describe(sql, start));
                }
                ++i;
            }
            emit(TokenKind::Operator, start, i);
        }
    }
    return tokens;
}

}  // namespace oracle
