#include "updatesql.h"

#include "platform/oracle/error.h"
#include "platform/oracle/lexer.h"

namespace data {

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

}  // namespace data
