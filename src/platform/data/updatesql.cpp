#include "updatesql.h"

#include "platform/oracle/error.h"
#include "platform/oracle/lexer.h"

namespace data {
namespace {

QStringList oldParameters(const QString& text) {
    QStringList columns;
    try {
        for (const oracle::Token& token : oracle::tokenize(text.toStdString())) {
            if (token.kind != oracle::TokenKind::Parameter) {
                continue;
            }
            const QString name = QString::fromStdString(token.text.substr(1)).toUpper();
            if (name.startsWith(QLatin1String("OLD_")) && !columns.contains(name.mid(4))) {
                columns.append(name.mid(4));
            }
        }
    } catch (const oracle::TranslationError&) {
        // A statement that does not tokenize finds no row; it fails with its message when sent.
    }
    return columns;
}

}  // namespace

bool UpdateSql::sends(Kind kind) const {
    const QString text = sql(kind).join(QLatin1Char('\n'));
    try {
        for (const oracle::Token& token : oracle::tokenize(text.toStdString())) {
            if (!token.isTrivia()) {
                return true;
            }
        }
        return false;
    } catch (const oracle::TranslationError&) {
        return true;  // not only comments: let the database say what is wrong with it
    }
}

QStringList UpdateSql::keyFields() const {
    const QStringList locked = oldParameters(sql(Kind::Lock).join(QLatin1Char('\n')));
    return locked.isEmpty() ? oldParameters(sql(Kind::Modify).join(QLatin1Char('\n'))) : locked;
}

}  // namespace data
