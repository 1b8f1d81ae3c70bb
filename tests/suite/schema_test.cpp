/*
 * Checks the demo suite's schema through SQL and the native catalog. It covers the payment-method
 * constraints on insert and update, the NF-e reference view, and where the payment-method sequence
 * starts. It also checks the declared column types and that the pending-coupon query plans as
 * index searches only. Inserts share one statement with seven binds, and method() builds its
 * default parameters while with() overrides one of them. The constraint cases run in order on one
 * suite, so rows accepted earlier in the list count for the checks that come later.
 */
#include <gtest/gtest.h>

#include "formapagamento/formapagamento_sql.h"
#include "platform/oracle/connection.h"
#include "platform/oracle/nativestatement.h"
#include "platform/oracle/translator.h"
#include "support/suite_fixture.h"

namespace {

using testsupport::DemoSuiteTest;
using testsupport::executeError;
using testsupport::queryRows;
using testsupport::queryValue;
using testsupport::Row;

// All seven columns are bound, so a case changes only its parameters and never the statement.
constexpr char kInsert[] =
    "insert into NORVA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO,"
    " DESCRICAO, TIPO_PAGAMENTO, ID_ESPECIE_COBRANCA, CODIGO_TIPO_BAIXA,"
    " CODIGO_HISTORICO_BANCARIO) values (:ID, :CODIGO, :DESCRICAO, :TIPO, :ESPECIE, :BAIXA, :HIST)";

// Builds a valid row with a fixed description, species 1, and null write-off type and bank
// history. Only id, code and kind vary.
testsupport::Params method(double id, double code, double kind) {
    return {{"ID", id},       {"CODIGO", code},      {"DESCRICAO", "Nova Forma"}, {"TIPO", kind},
            {"ESPECIE", 1.0}, {"BAIXA", QVariant()}, {"HIST", QVariant()}};
}

// Returns a copy with the named parameter replaced. An unknown name leaves every parameter as it
// was.
testsupport::Params with(testsupport::Params params, const std::string& name, QVariant value) {
    for (auto& [key, old] : params) {
        if (key == name) {
            old = std::move(value);
        }
    }
    return params;
}

// What two workstations cannot both save, and what a real server refuses.
TEST_F(DemoSuiteTest, PaymentMethodConstraintsStopTheSecondRow) {
    const struct {
        const char* what;
        testsupport::Params params;
        const char* error;
    } cases[] = {
        {"new code, kind Outros", method(30, 13, 4), ""},
        {"code 7 again", method(31, 7, 4),
         "ORA-00001: unique constraint (NORVA_PDV.UK_FORMA_PAGAMENTO_CODIGO) violated"},
        {"a second voucher", method(32, 14, 7),
         "ORA-00001: unique constraint (NORVA_PDV.UK_FORMA_PAGAMENTO_TIPO) violated"},
        {"a second ticket", method(33, 15, 8),
         "ORA-00001: unique constraint (NORVA_PDV.UK_FORMA_PAGAMENTO_TIPO) violated"},
        {"a second PIX", method(34, 16, 9), ""},
        {"identifier in use", method(1, 17, 4),
         "ORA-00001: unique constraint (NORVA_PDV.PK_FORMA_PAGAMENTO) violated"},
        {"no description", with(method(35, 18, 4), "DESCRICAO", QVariant()),
         "ORA-01400: cannot insert NULL into (\"NORVA_PDV\".\"FORMA_PAGAMENTO\".\"DESCRICAO\")"},
        {"unknown species", with(method(36, 19, 4), "ESPECIE", 99.0),
         "ORA-02291: integrity constraint (NORVA_PDV.FK_FORMA_PAGAMENTO_ESPECIE) violated - "
         "parent key not found"},
        {"unknown write-off type", with(method(37, 20, 4), "BAIXA", 99.0),
         "ORA-02291: integrity constraint (NORVA_PDV.FK_FORMA_PAGAMENTO_TIPO_BAIXA) violated - "
         "parent key not found"},
        {"unknown bank history", with(method(38, 21, 4), "HIST", 999.0),
         "ORA-02291: integrity constraint (NORVA_PDV.FK_FORMA_PAGAMENTO_HISTORICO) violated - "
         "parent key not found"},
    };
    // An empty expected error means the insert must succeed.
    for (const auto& c : cases) {
        EXPECT_EQ(executeError(*db, kInsert, c.params), c.error) << c.what;
    }
    // 14 is the demo rows plus the two accepted cases, ids 30 and 34. It shows that no refused
    // insert left a row.
    EXPECT_EQ(queryValue(*db, "SELECT COUNT(*) FROM NORVA_PDV.FORMA_PAGAMENTO"), "14");
}

TEST_F(DemoSuiteTest, UpdatesAreHeldToTheSameConstraints) {
    const char* update =
        "update NORVA_PDV.FORMA_PAGAMENTO set CODIGO_FORMA_PAGAMENTO = :CODIGO,"
        " TIPO_PAGAMENTO = :TIPO, DESCRICAO = :DESCRICAO where ID_FORMA_PAGAMENTO = :OLD_ID";
    // PIX (id 9, code 7) takes another code, the voucher's kind, no description.
    EXPECT_EQ(executeError(*db, update,
                           {{"CODIGO", 8.0}, {"TIPO", 9.0}, {"DESCRICAO", "PIX"}, {"OLD_ID", 9.0}}),
              "ORA-00001: unique constraint (NORVA_PDV.UK_FORMA_PAGAMENTO_CODIGO) violated");
    // Kind 7 is already taken by the voucher, id 8, so the unique constraint on kind refuses it.
    EXPECT_EQ(executeError(*db, update,
                           {{"CODIGO", 7.0}, {"TIPO", 7.0}, {"DESCRICAO", "PIX"}, {"OLD_ID", 9.0}}),
              "ORA-00001: unique constraint (NORVA_PDV.UK_FORMA_PAGAMENTO_TIPO) violated");
    // An empty string is stored as NULL, as Oracle does, so the update fails with ORA-01407.
    EXPECT_EQ(executeError(*db, update,
                           {{"CODIGO", 7.0}, {"TIPO", 9.0}, {"DESCRICAO", ""}, {"OLD_ID", 9.0}}),
              "ORA-01407: cannot update (\"NORVA_PDV\".\"FORMA_PAGAMENTO\".\"DESCRICAO\") to NULL");
    // The voucher itself keeps its kind and may change anything else.
    EXPECT_EQ(executeError(*db, update,
                           {{"CODIGO", 9.0},
                            {"TIPO", 7.0},
                            {"DESCRICAO", "Vale Alimentação Novo"},
                            {"OLD_ID", 8.0}}),
              "");
}

TEST_F(DemoSuiteTest, NfeCodesAreTheReferenceList) {
    const std::vector<Row> expected = {
        {"01", "Dinheiro"},
        {"02", "Cheque"},
        {"03", "Cartão de Crédito"},
        {"04", "Cartão de Débito"},
        {"05", "Cartão da Loja (Private Label), Crediário Digital, Outros Crediários"},
        {"10", "Vale Alimentação"},
        {"11", "Vale Refeição"},
        {"12", "Vale Presente"},
        {"13", "Vale Combustível"},
        {"14", "Duplicata Mercantil"},
        {"15", "Boleto Bancário"},
        {"16", "Depósito Bancário"},
        {"17", "Pagamento Instantâneo (PIX) – Dinâmico"},
        {"18", "Transferência bancária, Carteira Digital"},
        {"19", "Programa de fidelidade, Cashback, Crédito Virtual"},
        {"20", "Pagamento Instantâneo (PIX) – Estático"},
        {"21", "Crédito em Loja"},
        {"22", "Pagamento Eletrônico não Informado – falha de hardware do sistema emissor"},
        {"90", "Sem pagamento"},
        {"91", "Pagamento Posterior"},
        {"99", "Outros"},
    };
    // Ordering by CODIGO as two-digit text puts "01" first and "99" last, as in the expected list.
    EXPECT_EQ(queryRows(*db,
                        "SELECT CODIGO, DESCRICAO FROM NORVA_FIN.V_MEIO_PAGAMENTO_NFE"
                        " ORDER BY CODIGO"),
              expected);
}

TEST_F(DemoSuiteTest, SequenceStartsAboveTheDemoIdentifiers) {
    const char* nextval = "SELECT NORVA_PDV.SQ_FORMA_PAGAMENTO.NEXTVAL SEQUENCIAL FROM DUAL";
    // The largest demo id is 14, so the first value drawn from the sequence must be 15.
    EXPECT_EQ(queryValue(*db, "SELECT MAX(ID_FORMA_PAGAMENTO) FROM NORVA_PDV.FORMA_PAGAMENTO"),
              "14");
    EXPECT_EQ(queryValue(*db, nextval), "15");
    EXPECT_EQ(queryValue(*db, nextval), "16");
    // Another session continues where this one left off.
    EXPECT_EQ(queryValue(*suite.connect(), nextval), "17");
}

// With no rows in the suite, the sequence starts at 1.
TEST(EmptySuite, SequenceStartsAtOne) {
    const testsupport::TempSuite suite(testsupport::TempSuite::Content::Empty);
    EXPECT_EQ(queryValue(*suite.connect(),
                         "SELECT NORVA_PDV.SQ_FORMA_PAGAMENTO.NEXTVAL SEQUENCIAL FROM DUAL"),
              "1");
}

// Columns keep the declared types the data layer reads field classes from.
TEST_F(DemoSuiteTest, DeclaredTypesAreOracles) {
    const struct {
        const char* table;
        const char* column;
        const char* type;
    } cases[] = {
        {"NORVA_PDV.FORMA_PAGAMENTO", "CODIGO_FORMA_PAGAMENTO", "NUMBER"},
        {"NORVA_PDV.FORMA_PAGAMENTO", "DESCRICAO", "VARCHAR2(60)"},
        {"NORVA_PDV.FORMA_PAGAMENTO", "CODIGO_FORMA_PGTO_SEFAZ", "VARCHAR2(2)"},
        {"NORVA_PDV.CUPOM", "CRIACAO_DATA", "DATE"},
        {"NORVA_PDV.FECHAMENTO", "DATA_FECHAMENTO", "DATE"},
        {"NORVA_FIS.EMPRESA", "LOGOTIPO", "BLOB"},
        {"NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO", "DATA", "DATE"},
        {"NORVA_FIN.V_MEIO_PAGAMENTO_NFE", "CODIGO", "VARCHAR2(2)"},
    };
    for (const auto& c : cases) {
        // The name is split at the first dot into schema and table.
        const std::string schema = std::string(c.table).substr(0, std::string(c.table).find('.'));
        const std::string table = std::string(c.table).substr(schema.size() + 1);
        oracle::NativeStatement info(db->handle(),
                                     "SELECT type FROM pragma_table_info(?, ?) WHERE name = ?");
        info.bind(1, table).bind(2, schema).bind(3, c.column);
        // ASSERT stops the test when the column is missing, before info.text reads a row that does
        // not exist.
        ASSERT_TRUE(info.step()) << c.table << "." << c.column;
        EXPECT_EQ(info.text(0), c.type) << c.table << "." << c.column;
    }
}

// The guard's pending-coupon query must stay an index search on millions of coupons.
TEST_F(DemoSuiteTest, PendingCouponQueryUsesTheNarrowIndexes) {
    // The query's lines are joined and translated to native SQL, which must yield exactly one
    // statement to explain.
    const std::string pending =
        formapagamento::SqlCuponsPendentes().join(QLatin1Char('\n')).toStdString();
    const auto translation = db->translator().translate(pending);
    ASSERT_EQ(translation->statements.size(), 1u);
    std::string plan;
    oracle::NativeStatement explain(db->handle(),
                                    "EXPLAIN QUERY PLAN " + translation->statements[0]);
    while (explain.step()) {
        // Column 3 of SQLite's EXPLAIN QUERY PLAN is the detail text that names each scan or
        // search.
        plan += explain.text(3) + "\n";
    }
    EXPECT_NE(
        plan.find("SEARCH C USING INDEX IX_CUPOM_PENDENTE (SEQUENCIAL_PDV=? AND CRIACAO_DATA>?)"),
        std::string::npos)
        << plan;
    EXPECT_NE(plan.find("SEARCH F USING INDEX IX_FECHAMENTO_PDV_DATA"), std::string::npos) << plan;
    EXPECT_NE(plan.find("SEARCH FF USING INDEX IX_FILA_RECEPCAO_PDV_DATA"), std::string::npos)
        << plan;
    // Any SCAN in the plan means a full pass over a table, which is what the index checks rule
    // out.
    EXPECT_EQ(plan.find("SCAN"), std::string::npos) << plan;
}

}  // namespace
