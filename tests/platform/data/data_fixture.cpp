/*
 * Implements the data tests' fixture. SetUp takes the library's database for a fresh suite and
 * opens a separate observer session. It then stores the species 1 and tipo baixa 3 rows that
 * payment-method rows reference. The helpers run SQL on the observer session, and MainTable wires
 * the payment-method query to its read, modify, insert, delete and lock statements with cached
 * updates on.
 */
#include "data_fixture.h"

#include "formapagamento/formapagamento_sql.h"
#include "platform/oracle/statement.h"

namespace datatest {

void DataFixture::SetUp() {
    // database_ is the library's Data_Base, which logs in on first use; observer_ is a separate
    // session for checking what was written.
    database_ = testsupport::libraryDatabase(suite_);
    observer_ = suite_.connect();
    exec(
        "INSERT INTO NORVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (1, "
        "'Carteira')");
    exec(
        "INSERT INTO NORVA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) VALUES (3, "
        "'Banco', 'B', 1)");
}

std::vector<QString> DataFixture::column(const std::string& sql) {
    oracle::Statement statement(*observer_, sql);
    std::vector<QString> values;
    // Collects every row; a query with no rows gives an empty vector.
    while (statement.step()) {
        values.push_back(statement.value(0).toString());
    }
    return values;
}

void DataFixture::exec(const std::string& sql) {
    observer_->execute(sql);
}

void DataFixture::insertMethod(int id, int code, const QString& description, int kind) {
    // CODIGO_TIPO_BAIXA is left out, so it is null unless a test sets it.
    oracle::Statement statement(
        *observer_,
        "INSERT INTO NORVA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO, "
        "DESCRICAO, TIPO_PAGAMENTO, ID_ESPECIE_COBRANCA) VALUES (:ID, :CODIGO, :DESCRICAO, :TIPO, "
        "1)");
    statement.bind("ID", static_cast<double>(id));
    statement.bind("CODIGO", static_cast<double>(code));
    statement.bind("DESCRICAO", description);
    statement.bind("TIPO", static_cast<double>(kind));
    statement.step();
}

MainTable::MainTable() {
    query.setDatabaseName(QString::fromLatin1(data::kDataBase));
    query.setSql(formapagamento::SqlLeitura());
    update.setSql(data::UpdateSql::Kind::Modify, formapagamento::SqlAltera());
    update.setSql(data::UpdateSql::Kind::Insert, formapagamento::SqlInclui());
    update.setSql(data::UpdateSql::Kind::Delete, formapagamento::SqlExclui());
    update.setSql(data::UpdateSql::Kind::Lock, formapagamento::SqlTrava());
    // The query keeps edits in its cache until applyUpdates. update is declared before query in
    // MainTable, so it outlives the query that points at it.
    query.setCachedUpdates(true);
    query.setUpdateObject(&update);
}

}  // namespace datatest
