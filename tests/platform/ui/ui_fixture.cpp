/*
 * Defines the shared UI test helpers: a cached-update query over a table bound to a data source,
 * the payment-method query text, and the fixture that opens a temporary suite plus a second
 * session for inserting rows.
 */
#include "ui_fixture.h"

#include "platform/oracle/statement.h"

namespace uitest {
// Points the query at the library database and sets its text, then gives Modify, Insert and Delete
// each a placeholder statement.
BoundQuery::BoundQuery(const QStringList& sql) {
    query.setDatabaseName(QString::fromLatin1(data::kDataBase));
    query.setSql(sql);
    for (auto kind : {data::UpdateSql::Kind::Modify, data::UpdateSql::Kind::Insert,
                      data::UpdateSql::Kind::Delete}) {
        update.setSql(kind, {QStringLiteral("/* never sent */")});
    }
    query.setCachedUpdates(true);
    query.setUpdateObject(&update);
    source.setDataSet(&query);
}

QStringList methodsSql() {
    return {QStringLiteral("SELECT * FROM NORVA_PDV.FORMA_PAGAMENTO"),
            QStringLiteral("ORDER BY CODIGO_FORMA_PAGAMENTO")};
}

void SuiteFixture::SetUp() {
    // The library database is opened first, then the second session that exec and insertMethod
    // use.
    database_ = testsupport::libraryDatabase(suite_);
    observer_ = suite_.connect();
}

void SuiteFixture::exec(const std::string& sql) {
    observer_->execute(sql);
}

void SuiteFixture::insertMethod(int id, int code, const QString& description, int kind) {
    oracle::Statement statement(
        *observer_,
        "INSERT INTO NORVA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO, "
        "DESCRICAO, TIPO_PAGAMENTO) VALUES (:ID, :CODIGO, :DESCRICAO, :TIPO)");
    // The integer columns are bound as double values; the description is bound as a QString.
    statement.bind("ID", static_cast<double>(id));
    statement.bind("CODIGO", static_cast<double>(code));
    statement.bind("DESCRICAO", description);
    statement.bind("TIPO", static_cast<double>(kind));
    // A single step runs the insert.
    statement.step();
}

}  // namespace uitest
