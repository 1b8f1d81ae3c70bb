#pragma once

#include <QLatin1String>
#include <QString>

namespace platform {

/// A message text with its carriage returns (the system's line breaks, alone or beside a line
/// feed) turned into line feeds.
inline QString messageText(const QString& text) {
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

}  // namespace platform
