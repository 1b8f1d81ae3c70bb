#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/oracle/nativestatement.h"
#include "server_fixture.h"
#include "suite/suite.h"

namespace {

using servertest::PgConnection;
using servertest::ServerSuiteTest;
using testsupport::queryRows;
using testsupport::TempSuite;

// SCHEMA.TABLE.COLUMN of every table and view of the embedded suite, less its sequence tables.
std::set<std::string> embeddedColumns(oracle::Connection& connection) {
    std::set<std::string> columns;
    for (const std::string& schema : suite::schemaNames()) {
        oracle::NativeStatement tables(connection.handle(),
                                       "SELECT name FROM " + schema +
                                           ".sqlite_master WHERE type IN ('table', 'view')"
                                           " AND name <> 'SYS_SEQUENCE'");
        while (tables.step()) {
            const std::string table = tables.text(0);
            oracle::NativeStatement info(connection.handle(),
                                         "PRAGMA " + schema + ".table_info(" + table + ")");
            while (info.step()) {
                columns.insert(schema + "." + table + "." + info.text(1));
            }
        }
    }
    return columns;
}

std::set<std::string> serverColumns(PgConnection& db) {
    std::set<std::string> columns;
    for (const testsupport::Row& row :
         db.rows("SELECT upper(table_schema || '.' || table_name || '.' || column_name)"
                 "  FROM information_schema.columns"
                 " WHERE table_schema IN ('norva', 'norva_pdv', 'norva_fin', 'norva_fis')")) {
        columns.insert(row[0]);
    }
    return columns;
}

TEST_F(ServerSuiteTest, HasTheEmbeddedSuitesTablesAndReferenceData) {
    const TempSuite embedded(TempSuite::Content::Empty);
    const auto session = embedded.connect();
    EXPECT_EQ(serverColumns(*db), embeddedColumns(*session));

    for (const char* table : {"NORVA_FIN.V_MEIO_PAGAMENTO_NFE", "NORVA.MENSAGEM_ERRO"}) {
        const std::string sql = std::string("SELECT * FROM ") + table + " ORDER BY 1";
        EXPECT_EQ(db->rows(sql), queryRows(*session, sql)) << table;
    }
}

// Parents the payment methods below refer to; plain SQL that both suites take as written.
constexpr const char* kParents[] = {
    "INSERT INTO NORVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO)"
    " VALUES (1, 'Carteira')",
    "INSERT INTO NORVA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO) VALUES (1, 'Caixa', "
    "'D')",
    "INSERT INTO NORVA_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO,"
    " CONTABILIZA_ONLINE, CODIGO_CONTA_CONTABIL) VALUES (205, 'Recebimento', 1, '1.1.01')",
    "INSERT INTO NORVA_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO,"
    " CONTABILIZA_ONLINE) VALUES (905, 'Sem conta', 1)",
    "INSERT INTO NORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Matriz')",
    "INSERT INTO NORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'Filial')",
};

std::string insert(const char* values) {
    return std::string(
               "INSERT INTO NORVA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO,"
               " CODIGO_FORMA_PAGAMENTO, DESCRICAO, TIPO_PAGAMENTO, ID_ESPECIE_COBRANCA,"
               " CODIGO_TIPO_BAIXA, CODIGO_HISTORICO_BANCARIO) VALUES (") +
           values + ")";
}

// Each write runs on both suites in turn: the server refuses what the embedded suite refuses,
// with the same text.
TEST_F(ServerSuiteTest, RefusesWhatTheEmbeddedSuiteRefuses) {
    const TempSuite embedded(TempSuite::Content::Empty);
    const auto session = embedded.connect();
    for (const char* sql : kParents) {
        ASSERT_EQ(testsupport::executeError(*session, sql), "") << sql;
        ASSERT_EQ(db->error(sql), "") << sql;
    }
    const std::string update = "UPDATE NORVA_PDV.FORMA_PAGAMENTO SET ";
    const struct {
        const char* what;
        std::string sql;
        bool refused;
    } cases[] = {
        {"a voucher", insert("1, 10, 'Vale', 7, 1, 1, 205"), false},
        {"a ticket", insert("2, 11, 'Ticket', 8, 1, NULL, NULL"), false},
        {"a PIX", insert("3, 12, 'PIX', 9, NULL, NULL, NULL"), false},
        {"code 10 again", insert("4, 10, 'Outro', 4, 1, NULL, NULL"), true},
        {"a second voucher", insert("5, 13, 'Vale 2', 7, 1, NULL, NULL"), true},
        {"a second ticket", insert("6, 14, 'Ticket 2', 8, 1, NULL, NULL"), true},
        {"a second PIX", insert("7, 15, 'PIX 2', 9, 1, NULL, NULL"), false},
        {"identifier in use", insert("1, 16, 'Outro', 4, 1, NULL, NULL"), true},
        {"no description", insert("8, 17, NULL, 4, 1, NULL, NULL"), true},
        {"no kind", insert("8, 17, 'Outro', NULL, 1, NULL, NULL"), true},
        {"unknown species", insert("8, 17, 'Outro', 4, 99, NULL, NULL"), true},
        {"unknown write-off type", insert("8, 17, 'Outro', 4, 1, 99, NULL"), true},
        {"unknown bank history", insert("8, 17, 'Outro', 4, 1, NULL, 999"), true},
        {"history without account", insert("8, 17, 'Outro', 4, 1, NULL, 905"), true},
        {"PIX takes the voucher's code",
         update + "CODIGO_FORMA_PAGAMENTO = 10 WHERE ID_FORMA_PAGAMENTO = 3", true},
        {"PIX becomes a ticket", update + "TIPO_PAGAMENTO = 8 WHERE ID_FORMA_PAGAMENTO = 3", true},
        {"PIX loses its description", update + "DESCRICAO = NULL WHERE ID_FORMA_PAGAMENTO = 3",
         true},
        {"the voucher changes all but its kind",
         update + "CODIGO_FORMA_PAGAMENTO = 20, DESCRICAO = 'Vale Novo' WHERE TIPO_PAGAMENTO = 7",
         false},
    };
    for (const auto& c : cases) {
        const std::string expected = testsupport::executeError(*session, c.sql);
        EXPECT_EQ(!expected.empty(), c.refused) << c.what << ": " << expected;
        EXPECT_EQ(db->error(c.sql), expected) << c.what;
    }
    const std::string rows = "SELECT * FROM NORVA_PDV.FORMA_PAGAMENTO ORDER BY 1";
    EXPECT_EQ(db->rows(rows), queryRows(*session, rows));
}

// Two workstations save the same code, or a voucher each, at the same time: neither sees the
// other's row before it commits, so only the constraint stops the second.
TEST_F(ServerSuiteTest, ConstraintsStopTheSecondOfTwoConcurrentSessions) {
    ASSERT_EQ(db->error(kParents[0]), "");
    const struct {
        const char* what;
        std::string first;
        std::string second;
        const char* constraint;
    } cases[] = {
        {"same code", insert("1, 10, 'A', 4, 1, NULL, NULL"),
         insert("2, 10, 'B', 4, 1, NULL, NULL"), "uk_forma_pagamento_codigo"},
        {"two vouchers", insert("3, 11, 'A', 7, 1, NULL, NULL"),
         insert("4, 12, 'B', 7, 1, NULL, NULL"), "uk_forma_pagamento_tipo"},
    };
    for (const auto& c : cases) {
        PgConnection one(uri());
        PgConnection two(uri());
        ASSERT_EQ(one.error("BEGIN; " + c.first), "") << c.what;
        two.send(c.second);  // waits for the first session's transaction
        ASSERT_EQ(one.error("COMMIT"), "") << c.what;
        EXPECT_NE(two.wait(), "") << c.what;
        EXPECT_EQ(two.lastState(), "23505") << c.what;
        EXPECT_EQ(two.lastConstraint(), c.constraint) << c.what;
    }
    EXPECT_EQ(db->value("SELECT count(*) FROM norva_pdv.forma_pagamento"), "2");
}

// A value taken is gone, whether its transaction commits or rolls back, and no two sessions
// get the same one.
TEST_F(ServerSuiteTest, SequenceNeverHandsAValueOutTwice) {
    const std::string nextval = "SELECT nextval('norva_pdv.sq_forma_pagamento')";
    PgConnection other(uri());
    std::set<std::string> seen;
    const auto take = [&](PgConnection& session) {
        const std::string value = session.value(nextval);
        EXPECT_TRUE(seen.insert(value).second) << value << " handed out twice";
    };
    take(*db);
    ASSERT_EQ(db->error("BEGIN"), "");
    take(*db);
    take(other);
    ASSERT_EQ(db->error("ROLLBACK"), "");
    take(*db);
    take(other);
    EXPECT_EQ(seen, (std::set<std::string>{"1", "2", "3", "4", "5"}));
}

}  // namespace
