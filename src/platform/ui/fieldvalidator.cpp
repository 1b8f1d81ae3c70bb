/*
 * Checks typed text one character at a time against the chosen character class, folding it to
 * upper case first when asked. It answers only Invalid or Acceptable, so one disallowed character
 * rejects the whole edit.
 */
#include "fieldvalidator.h"

namespace ui {
namespace {

bool allowed(FieldValidator::Chars chars, QChar c) {
    switch (chars) {
        case FieldValidator::Chars::Any:
            return true;
        case FieldValidator::Chars::Integer:
            return c.isDigit() || c == u'+' || c == u'-';
        case FieldValidator::Chars::Number:
            return c.isDigit() || c == u'+' || c == u'-' || c == u'.' || c == u',' || c == u'e' ||
                   c == u'E';
        case FieldValidator::Chars::Date:
            return c.isDigit() || c == u'/' || c == u':' || c == u' ' || c == u'-' || c == u'.';
    }
    // Reached only when chars holds a value outside the enumerators, and the character is then let
    // through.
    return true;
}

}  // namespace

QValidator::State FieldValidator::validate(QString& input, int&) const {
    if (upperCase_) {
        input = input.toUpper();
    }
    for (const QChar c : input) {
        if (!allowed(chars_, c)) {
            return Invalid;
        }
    }
    return Acceptable;
}

}  // namespace ui
