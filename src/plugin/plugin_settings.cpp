/*
 * Builds the connection's starting parameters as a fixed list of name=value lines. Only the server
 * name, user name and password come from a key=value settings file, found relative to the
 * library's own location. It also names the parameters that the host's list overrides at
 * synchronisation.
 */
#include "plugin_settings.h"

#include <dlfcn.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace plugin {
namespace {

// Where this library was loaded from.
QString libraryDirectory() {
    // dladdr on one of this library's own functions reports the file it was loaded from. On
    // failure the directory is empty, and the settings path becomes
    // "/../share/formaspdv/formaspdv.conf".
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&loadedParameters), &info) == 0 ||
        info.dli_fname == nullptr) {
        return {};
    }
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

data::ParameterList settingsFile() {
    // A library in dir/lib reads dir/share/formaspdv/formaspdv.conf.
    QFile file(libraryDirectory() + QStringLiteral("/../share/formaspdv/formaspdv.conf"));
    data::ParameterList settings;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // A missing or unreadable file gives an empty list, not an error.
        return settings;
    }
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Skips blank lines, "#" comments, lines without "=" (equals is -1) and lines with an
        // empty name (equals is 0).
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || equals <= 0) {
            continue;
        }
        // Splits at the first "=", so " PASSWORD = a=b " gives the name "PASSWORD" and the value
        // "a=b".
        settings.setValue(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return settings;
}

}  // namespace

data::ParameterList loadedParameters() {
    const data::ParameterList settings = settingsFile();
    const QString fromSettings;  // server, user and password come from the settings file
    const std::pair<const char*, QString> lines[] = {
        {"SERVER NAME", fromSettings},
        {"NET PROTOCOL", QStringLiteral("TNS")},
        {"OPEN MODE", QStringLiteral("READ/WRITE")},
        {"SCHEMA CACHE SIZE", QStringLiteral("8")},
        {"LANGDRIVER", QStringLiteral("BLLT1PT0")},
        {"SQLQRYMODE", QStringLiteral("SERVER")},
        {"SQLPASSTHRU MODE", QStringLiteral("SHARED AUTOCOMMIT")},
        {"SCHEMA CACHE TIME", QStringLiteral("-1")},
        {"MAX ROWS", QStringLiteral("-1")},
        {"BATCH COUNT", QStringLiteral("200")},
        {"ENABLE SCHEMA CACHE", QStringLiteral("FALSE")},
        {"SCHEMA CACHE DIR", QString()},
        {"ENABLE BCD", QStringLiteral("FALSE")},
        {"ENABLE INTEGERS", QStringLiteral("FALSE")},
        {"LIST SYNONYMS", QStringLiteral("NONE")},
        {"ROWSET SIZE", QStringLiteral("20")},
        {"BLOBS TO CACHE", QStringLiteral("6144")},
        {"BLOB SIZE", QStringLiteral("4096")},
        {"USER NAME", fromSettings},
        {"PASSWORD", fromSettings},
        {"DEFAULT COMPANY", QStringLiteral("1")},
    };
    QStringList result;
    for (const auto& [name, value] : lines) {
        const QString n = QString::fromLatin1(name);
        // The three credentials take the settings file's value and ignore the table's.
        const bool credential = n == QLatin1String("SERVER NAME") ||
                                n == QLatin1String("USER NAME") || n == QLatin1String("PASSWORD");
        // Lines keep the table's order, for example "BATCH COUNT=200".
        result << n + QLatin1Char('=') + (credential ? settings.value(n) : value);
    }
    return data::ParameterList(result);
}

const QStringList& copiedParameterNames() {
    // Built once on first use and returned by reference. It holds 21 names: "OBJECT MODE" comes
    // only from the host, and "DEFAULT COMPANY" from loadedParameters is not among them, so
    // Sincroniza leaves its loaded value in place.
    static const QStringList names{QStringLiteral("SERVER NAME"),
                                   QStringLiteral("USER NAME"),
                                   QStringLiteral("PASSWORD"),
                                   QStringLiteral("NET PROTOCOL"),
                                   QStringLiteral("OPEN MODE"),
                                   QStringLiteral("SCHEMA CACHE SIZE"),
                                   QStringLiteral("LANGDRIVER"),
                                   QStringLiteral("SQLQRYMODE"),
                                   QStringLiteral("SQLPASSTHRU MODE"),
                                   QStringLiteral("SCHEMA CACHE TIME"),
                                   QStringLiteral("MAX ROWS"),
                                   QStringLiteral("BATCH COUNT"),
                                   QStringLiteral("ENABLE SCHEMA CACHE"),
                                   QStringLiteral("SCHEMA CACHE DIR"),
                                   QStringLiteral("ENABLE BCD"),
                                   QStringLiteral("ENABLE INTEGERS"),
                                   QStringLiteral("LIST SYNONYMS"),
                                   QStringLiteral("ROWSET SIZE"),
                                   QStringLiteral("BLOBS TO CACHE"),
                                   QStringLiteral("BLOB SIZE"),
                                   QStringLiteral("OBJECT MODE")};
    return names;
}

}  // namespace plugin
