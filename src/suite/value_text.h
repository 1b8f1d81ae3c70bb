#pragma once

#include <QVariant>
#include <string>

namespace suite {

/// A value as Oracle's command-line client prints it: NULL as empty text, numbers without a
/// trailing ".0" or a leading "0" (5, .5, -1.25), dates as "YYYY-MM-DD HH:MM:SS", texts as they
/// are (UTF-8), blobs in upper-case hexadecimal.
std::string valueText(const QVariant& value);

}  // namespace suite
