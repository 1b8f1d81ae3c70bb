/*
 * Converts between DateTime and fixed-layout ISO text. isoText prints all six fields. parseIso
 * reads digits at fixed offsets through fixedNumber and accepts three shapes: a date alone, a date
 * with hours and minutes, or a full time with optional fractional seconds, which are checked but
 * not kept.
 */
#include "date_text.h"

#include <cstdio>

namespace oracle::functions {

namespace {

// Reads exactly `width` digits at `at`.
std::optional<int> fixedNumber(std::string_view text, std::size_t at, std::size_t width) {
    if (at + width > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = at; i < at + width; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::string isoText(const DateTime& moment) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", moment.year, moment.month,
                  moment.day, moment.hour, moment.minute, moment.second);
    return text;
}

std::optional<DateTime> parseIso(std::string_view text) {
    const auto year = fixedNumber(text, 0, 4);
    const auto month = fixedNumber(text, 5, 2);
    const auto day = fixedNumber(text, 8, 2);
    // A successful day read proves the text holds at least ten characters, and it is tested before
    // the separators, so text[4] and text[7] are never read past the end.
    if (!year || !month || !day || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    DateTime moment{*year, *month, *day};
    if (text.size() == 10) {
        return moment;
    }
    const auto hour = fixedNumber(text, 11, 2);
    const auto minute = fixedNumber(text, 14, 2);
    // The text is longer than ten characters here, so text[10] exists. A read minute proves
    // sixteen characters, so text[13] exists too.
    if ((text[10] != ' ' && text[10] != 'T') || !hour || !minute || text[13] != ':') {
        return std::nullopt;
    }
    moment.hour = *hour;
    moment.minute = *minute;
    if (text.size() == 16) {
        return moment;
    }
    const auto second = fixedNumber(text, 17, 2);
    if (text[16] != ':' || !second) {
        return std::nullopt;
    }
    moment.second = *second;
    const std::string_view rest = text.substr(19);
    if (!rest.empty() &&
        (rest[0] != '.' || rest.find_first_not_of("0123456789", 1) != std::string_view::npos)) {
        return std::nullopt;
    }
    return moment;
}

}  // namespace oracle::functions
