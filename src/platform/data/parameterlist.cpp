/*
 * Looks up, replaces and removes "NAME=VALUE" lines by name, ignoring case; indexOf finds the
 * first line whose text before its first "=" matches, and the other methods act on that line
 * alone.
 */
#include "parameterlist.h"

namespace data {

int ParameterList::indexOf(const QString& name) const {
    for (int i = 0; i < lines_.size(); ++i) {
        const qsizetype equals = lines_[i].indexOf(QLatin1Char('='));
        // A line without "=" is a name alone and matches on its whole text.
        const QString lineName = equals < 0 ? lines_[i] : lines_[i].left(equals);
        if (lineName.compare(name, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

QString ParameterList::value(const QString& name) const {
    const int i = indexOf(name);
    if (i < 0) {
        return {};
    }
    const qsizetype equals = lines_[i].indexOf(QLatin1Char('='));
    return equals < 0 ? QString() : lines_[i].mid(equals + 1);
}

void ParameterList::setValue(const QString& name, const QString& value) {
    const int i = indexOf(name);
    // An empty value removes only the first matching line; later lines of the same name stay.
    if (value.isEmpty()) {
        if (i >= 0) {
            lines_.removeAt(i);
        }
        return;
    }
    const QString line = name + QLatin1Char('=') + value;
    if (i >= 0) {
        lines_[i] = line;
    } else {
        lines_.append(line);
    }
}

}  // namespace data
