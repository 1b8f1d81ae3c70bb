#pragma once

#include <QValidator>

namespace ui {

/// Filters what may be typed into an edit of a field: a numeric field takes no letters, a date
/// field only what a date and time are written with; an upper-case edit folds letters. Whether
/// the whole text converts is the field's business when the value is written.
class FieldValidator final : public QValidator {
    Q_OBJECT
public:
    enum class Chars { Any, Integer, Number, Date };

    explicit FieldValidator(QObject* parent = nullptr) : QValidator(parent) {}

    void setChars(Chars chars) { chars_ = chars; }
    Chars chars() const { return chars_; }
    void setUpperCase(bool on) { upperCase_ = on; }
    bool upperCase() const { return upperCase_; }

    State validate(QString& input, int& pos) const override;

private:
    Chars chars_ = Chars::Any;
    bool upperCase_ = false;
};

}  // namespace ui
