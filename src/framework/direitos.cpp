/*
 * Reads the current session's insert, update and delete restrictions in one query against DUAL.
 * NVL turns a null into 0, and only a value of exactly 1 marks the action as forbidden.
 */
#include "direitos.h"

#include "platform/data/temporaryquery.h"

namespace framework {

Direitos LeDireitos() {
    data::TemporaryQuery query(
        {QStringLiteral("SELECT NVL(norva.pkg_norva.get_NO_INSERT,0) NO_INSERT, "
                        "NVL(norva.pkg_norva.get_NO_UPDATE,0) NO_UPDATE, "
                        "NVL(norva.pkg_norva.get_NO_DELETE,0) NO_DELETE from DUAL")});
    query.open();
    Direitos direitos;
    direitos.noInsert = query.fieldByName(QStringLiteral("NO_INSERT")).asInteger() == 1;
    direitos.noUpdate = query.fieldByName(QStringLiteral("NO_UPDATE")).asInteger() == 1;
    direitos.noDelete = query.fieldByName(QStringLiteral("NO_DELETE")).asInteger() == 1;
    return direitos;
}

}  // namespace framework
