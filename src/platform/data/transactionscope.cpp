#include "transactionscope.h"

#include "database.h"

namespace data {

TransactionScope::TransactionScope(Database& database) : database_(database) {
    if (!database_.inTransaction()) {
        database_.startTransaction();
    }
}

TransactionScope::~TransactionScope() {
    if (committed_ || !database_.inTransaction()) {
        return;
    }
    try {
        database_.rollback();
    } catch (...) {
        // Nothing to report from a destructor: the failure that got us here is on its way.
    }
}

void TransactionScope::commit() {
    if (database_.inTransaction()) {
        database_.commit();
    }
    committed_ = true;
}

}  // namespace data
