#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace oracle {

enum class TokenKind {
    Space,             // blanks and line breaks
    LineComment,       // -- up to the end of its line (the line break is a Space token)
    BlockComment,      // /* ... */
    Word,              // identifier or keyword, unquoted
    QuotedIdentifier,  // "..." with doubled quotes inside
    String,            // '...' with doubled apostrophes inside
    Number,            // 12, 1.5, .5, 1e3
    Parameter,         // :NAME or :1
    Operator,          // = <> != < <= > >= + - * / || (+)
    LeftParen,
    RightParen,
    Comma,
    Dot,
    Semicolon,
};

/// One token; `text` is exactly the source text it covers, so joining every token's text gives
/// the statement back unchanged.
struct Token {
    TokenKind kind;
    std::string text;

    /// True for a Word equal to `upperWord` ignoring letter case (`upperWord` is upper case).
    bool isWord(std::string_view upperWord) const;
    bool isOperator(std::string_view op) const { return kind == TokenKind::Operator && text == op; }
    /// Comments and blanks carry no meaning for the rewrites.
    bool isTrivia() const {
        return kind == TokenKind::Space || kind == TokenKind::LineComment ||
               kind == TokenKind::BlockComment;
    }
};

/// Splits an Oracle statement into tokens. Throws TranslationError on an unclosed quote or
/// comment, or on a character that starts no token.
std::vector<Token> tokenize(std::string_view sql);

/// Upper case of the ASCII letters a to z only.
std::string upperAscii(std::string_view text);

}  // namespace oracle
