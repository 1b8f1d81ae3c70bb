#pragma once

#include <optional>
#include <string>
#include <string_view>

// Dates as the layer stores them: ISO text, YYYY-MM-DD HH:MM:SS.
namespace oracle::functions {

/// That text as a QDateTime format.
inline constexpr char kDateTimeFormat[] = "yyyy-MM-dd HH:mm:ss";

struct DateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

std::string isoText(const DateTime& moment);

/// YYYY-MM-DD, optionally followed by HH:MM[:SS[.fff]], as SQLite and our binds write dates;
/// nullopt for any other text. Field ranges are not checked.
std::optional<DateTime> parseIso(std::string_view text);

}  // namespace oracle::functions
