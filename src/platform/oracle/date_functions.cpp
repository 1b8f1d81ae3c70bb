// TO_DATE: the server's reading of date text, answered as ISO text.
#include <sqlite3.h>

#include <QDate>
#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "date_text.h"
#include "function_support.h"
#include "lexer.h"

namespace oracle::functions {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Bytes with the high bit set count as alphanumeric, so the bytes of a UTF-8 letter are never read
// as punctuation. The cast keeps std::isalnum defined for them.
bool isAlphanumeric(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 ||
           (static_cast<unsigned char>(c) & 0x80) != 0;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// RoundYear follows the RR century rule; ShortYear always takes the current century.
enum class Field { Year, RoundYear, ShortYear, Month, Day, Hour, Minute, Second };

// Only an Element uses field and width (the most digits it reads), and only a Literal uses
// literal.
struct FormatItem {
    enum Kind { Element, Punctuation, Literal } kind;
    Field field = Field::Year;
    std::size_t width = 0;
    std::string literal;
};

struct ElementName {
    std::string_view name;
    Field field;
    std::size_t width;
};

// Longest names first, so HH24 wins over a shorter match.
constexpr std::array kElements{
    ElementName{"YYYY", Field::Year, 4},    ElementName{"RRRR", Field::RoundYear, 4},
    ElementName{"HH24", Field::Hour, 2},    ElementName{"YY", Field::ShortYear, 2},
    ElementName{"RR", Field::RoundYear, 2}, ElementName{"MM", Field::Month, 2},
    ElementName{"DD", Field::Day, 2},       ElementName{"MI", Field::Minute, 2},
    ElementName{"SS", Field::Second, 2},
};

// Names are matched in an upper-cased copy, but a quoted literal is copied from the original text.
// A run of punctuation becomes one item, so "DD/MM/YYYY HH24:MI:SS" gives DD, P, MM, P, YYYY, P,
// HH24, P, MI, P, SS. An unclosed quote or an unknown name throws ORA-01821.
std::vector<FormatItem> parseFormat(std::string_view format) {
    const std::string upper = upperAscii(format);
    std::vector<FormatItem> items;
    std::size_t i = 0;
    while (i < upper.size()) {
        const char c = upper[i];
        if (c == '"') {
            const auto end = upper.find('"', i + 1);
            if (end == std::string::npos) {
                throw Error("ORA-01821: date format not recognized");
            }
            items.push_back({FormatItem::Literal, Field::Year, 0,
                             std::string(format.substr(i + 1, end - i - 1))});
            i = end + 1;
        } else if (!isAlphanumeric(c)) {
            if (items.empty() || items.back().kind != FormatItem::Punctuation) {
                items.push_back({FormatItem::Punctuation, Field::Year, 0, {}});
            }
            ++i;
        } else if (upper.compare(i, 2, "FM") == 0 || upper.compare(i, 2, "FX") == 0) {
            i += 2;  // fill and exact modifiers change nothing for reading
        } else {
            const auto element = std::find_if(
                kElements.begin(), kElements.end(),
                [&](const ElementName& e) { return upper.compare(i, e.name.size(), e.name) == 0; });
            if (element == kElements.end()) {
                throw Error("ORA-01821: date format not recognized");
            }
            items.push_back({FormatItem::Element, element->field, element->width, {}});
            i += element->name.size();
        }
    }
    return items;
}

// When the current year lies in the first half of its century, 00-49 stay in that century and
// 50-99 go to the previous one. In the second half, 50-99 stay and 00-49 go to the next century.
// So in 2024, 30 gives 2030 and 75 gives 1975, while in 2070, 30 gives 2130.
int roundYear(int twoDigits) {
    const int current = QDate::currentDate().year();
    const int century = current / 100 * 100;
    if (twoDigits < 50) {
        return current % 100 < 50 ? century + twoDigits : century + 100 + twoDigits;
    }
    return current % 100 < 50 ? century - 100 + twoDigits : century + twoDigits;
}

// Only these fields must be present when the text ends early; time fields may be left out and keep
// their initial values.
bool isDateField(Field field) {
    return field == Field::Year || field == Field::RoundYear || field == Field::ShortYear ||
           field == Field::Month || field == Field::Day;
}

// Catches what reading one field at a time cannot: day 31 passes the 1..31 range but fails with
// month 4 (ORA-01839), and so does 29 in February of a year QDate counts as common. The time
// fields are only bounded above, since readDate reads them as runs of digits.
void checkFields(const DateTime& moment) {
    if (moment.year == 0) {
        throw Error("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
    }
    if (moment.month < 1 || moment.month > 12) {
        throw Error("ORA-01843: not a valid month");
    }
    if (moment.day < 1 || moment.day > 31) {
        throw Error("ORA-01847: day of month must be between 1 and last day of month");
    }
    if (moment.day > QDate(moment.year, moment.month, 1).daysInMonth()) {
        throw Error("ORA-01839: date not valid for month specified");
    }
    if (moment.hour > 23) {
        throw Error("ORA-01850: hour must be between 0 and 23");
    }
    if (moment.minute > 59) {
        throw Error("ORA-01851: minutes must be between 0 and 59");
    }
    if (moment.second > 59) {
        throw Error("ORA-01852: seconds must be between 0 and 59");
    }
}

// Reads `text` as the server does without FX: any run of punctuation matches the format's
// punctuation, punctuation may be left out after a field written in full, and time fields at
// the end may be left out.
DateTime readDate(std::string_view text, const std::vector<FormatItem>& format) {
    // A format without YYYY or MM takes today's year or month, and one without DD takes day 1.
    const QDate today = QDate::currentDate();
    DateTime moment{today.year(), today.month(), 1};
    std::size_t at = 0;
    // Starts true, so text may begin without the format's leading punctuation.
    bool previousFull = true;
    for (std::size_t item = 0; item < format.size(); ++item) {
        const FormatItem& current = format[item];
        // Text that runs out may leave only items without a date field. For example, a date
        // without a time read against DD/MM/YYYY HH24:MI:SS stops at the item after the year.
        if (at == text.size()) {
            const bool dateFieldLeft =
                std::any_of(format.begin() + static_cast<std::ptrdiff_t>(item), format.end(),
                            [](const FormatItem& f) {
                                return f.kind == FormatItem::Element && isDateField(f.field);
                            });
            if (dateFieldLeft) {
                throw Error("ORA-01840: input value not long enough for date format");
            }
            break;
        }
        // Consumes any run of non-alphanumeric characters, blanks included. The run may be empty
        // only after a field read at full width, so "0503" reads against DD/MM as 05 and 03.
        if (current.kind == FormatItem::Punctuation) {
            const std::size_t start = at;
            while (at < text.size() && !isAlphanumeric(text[at])) {
                ++at;
            }
            if (at == start && !previousFull) {
                throw Error("ORA-01861: literal does not match format string");
            }
            continue;
        }
        // Compared without regard to case; substr stops at the text's end, so text too short for
        // the literal does not match.
        if (current.kind == FormatItem::Literal) {
            if (upperAscii(text.substr(at, current.literal.size())) !=
                upperAscii(current.literal)) {
                throw Error("ORA-01861: literal does not match format string");
            }
            at += current.literal.size();
            continue;
        }
        // Blanks before the digits are skipped, then at most width digits are read. YY against
        // "1234" reads 12 and then fails with ORA-01830 on the leftover 34.
        while (at < text.size() && isBlank(text[at])) {
            ++at;
        }
        const std::size_t start = at;
        int value = 0;
        while (at < text.size() && at - start < current.width && isDigit(text[at])) {
            value = value * 10 + (text[at++] - '0');
        }
        const std::size_t digits = at - start;
        // No digit here: a letter gives ORA-01858, and anything else or the end of the text gives
        // ORA-01861.
        if (digits == 0) {
            if (at < text.size() && isAlphanumeric(text[at])) {
                throw Error(
                    "ORA-01858: a non-numeric character was found where a numeric was expected");
            }
            throw Error("ORA-01861: literal does not match format string");
        }
        // After a short read such as "5" for DD, the next separator must appear in the text.
        previousFull = digits == current.width;
        switch (current.field) {
            case Field::Year:
                moment.year = value;
                break;
            case Field::RoundYear:
                // One or two digits follow the RR rule; three or four are taken as written.
                moment.year = digits <= 2 ? roundYear(value) : value;
                break;
            case Field::ShortYear:
                // "07" gives year 07 of the current century, whatever the current year within it.
                moment.year = today.year() / 100 * 100 + value;
                break;
            case Field::Month:
                if (value < 1 || value > 12) {
                    throw Error("ORA-01843: not a valid month");
                }
                moment.month = value;
                break;
            case Field::Day:
                if (value < 1 || value > 31) {
                    throw Error("ORA-01847: day of month must be between 1 and last day of month");
                }
                moment.day = value;
                break;
            case Field::Hour:
                moment.hour = value;
                break;
            case Field::Minute:
                moment.minute = value;
                break;
            case Field::Second:
                moment.second = value;
                break;
        }
    }
    // Trailing blanks are accepted; any other leftover means the format ended too early.
    while (at < text.size() && isBlank(text[at])) {
        ++at;
    }
    if (at < text.size()) {
        throw Error("ORA-01830: date format picture ends before converting entire input string");
    }
    checkFields(moment);
    return moment;
}

// TO_DATE(text [, format]); without a format, ISO text or DD/MM/YYYY HH24:MI:SS.
void toDate(sqlite3_context* context, int argc, sqlite3_value** argv) {
    // A null or empty text, or a second argument that is null or empty, gives NULL rather than an
    // error.
    const auto text = textOf(argv[0]);
    const auto format = argc > 1 ? textOf(argv[1]) : std::optional<std::string>();
    if (!text || text->empty() || (argc > 1 && (!format || format->empty()))) {
        sqlite3_result_null(context);
        return;
    }
    DateTime moment;
    // Without a format, ISO text is tried first and checked by checkFields. Other text is read as
    // DD/MM/YYYY HH24:MI:SS, where the time may be left out.
    if (format) {
        moment = readDate(*text, parseFormat(*format));
    } else if (const auto iso = parseIso(*text)) {
        moment = *iso;
        checkFields(moment);
    } else {
        moment = readDate(*text, parseFormat("DD/MM/YYYY HH24:MI:SS"));
    }
    // The answer is ISO text, since SQLite stores no separate date type.
    resultText(context, isoText(moment));
}

}  // namespace

// Registered once for one argument and once for two; toDate tells them apart by argc.
void registerDateFunctions(sqlite3* db) {
    define<toDate>(db, "TO_DATE", 1, Purity::Deterministic);
    define<toDate>(db, "TO_DATE", 2, Purity::Deterministic);
}

}  // namespace oracle::functions
