/*
 * Checks that the server suite's PostgreSQL packages answer as the embedded suite does: session
 * company and rights per user, password logins, error message mapping, and accounting
 * inconsistencies kept through a rollback. Each test builds an empty embedded suite beside the
 * fixture's db connection, runs the same setup on both and compares rows or values.
 */
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QVariant>
#include <optional>
#include <string>

#include "server_fixture.h"
#include "suite/administration/administration.h"
#include "suite/suite.h"

namespace {

using servertest::PgConnection;
using servertest::ServerSuiteTest;
using testsupport::queryRows;
using testsupport::TempSuite;

// One password for every user these tests create on either suite.
constexpr char kPassword[] = "senha-do-servidor";

// Renders an absent int as SQL NULL and a present one as its digits, e.g. 3 gives "3".
std::string optionalSql(std::optional<int> value) {
    return value ? std::to_string(*value) : "NULL";
}

// The session's company and the user's rights, for users with and without rights recorded and
// sessions with and without a company of their own.
TEST_F(ServerSuiteTest, SessionCompanyAndRightsAnswerAsTheEmbeddedSuite) {
    const TempSuite embedded(TempSuite::Content::Empty);
    // Each UserChange holds the password and the company and rights flags that the CALL passes as
    // company, noInsert, noUpdate and noDelete; sessionCompany is what the session asks for,
    // std::nullopt meaning none.
    const struct {
        const char* user;
        suite::UserChange change;
        std::optional<int> sessionCompany;
    } cases[] = {
        {"nada", {kPassword, std::nullopt, std::nullopt, std::nullopt, std::nullopt}, std::nullopt},
        {"empresa", {kPassword, 3, std::nullopt, std::nullopt, std::nullopt}, std::nullopt},
        {"outra", {kPassword, 3, std::nullopt, std::nullopt, std::nullopt}, 2},
        {"negado", {kPassword, 1, 1, 1, 1}, std::nullopt},
        {"misto", {kPassword, std::nullopt, 1, 0, std::nullopt}, 4},
    };
    for (const auto& c : cases) {
        const std::string role = roleName(c.user);
        // The same change is made on the embedded suite and, through norva.altera_usuario, on the
        // server, so both hold identical users before the sessions open.
        suite::changeUser(embedded.dir(), role, c.change);
        ASSERT_EQ(
            db->error("CALL norva.altera_usuario('" + role + "', '" + kPassword + "', " +
                      optionalSql(c.change.company) + ", " + optionalSql(c.change.noInsert) + ", " +
                      optionalSql(c.change.noUpdate) + ", " + optionalSql(c.change.noDelete) + ")"),
            "")
            << c.user;

        // The embedded session's answer is the expectation; the server session must first run
        // inicia_sessao with the same company argument before its package getters give the same
        // four values.
        const auto session = embedded.connect(role, kPassword, c.sessionCompany);
        const auto expected =
            queryRows(*session,
                      "SELECT NORVA.PKG_NORVA.GET_EMPRESA EMPRESA,"
                      " NORVA.PKG_NORVA.get_NO_INSERT I, NORVA.PKG_NORVA.get_NO_UPDATE U,"
                      " NORVA.PKG_NORVA.get_NO_DELETE D FROM DUAL");
        PgConnection server(uriAs(role, kPassword));
        EXPECT_EQ(server.rows("SELECT norva.inicia_sessao(" + optionalSql(c.sessionCompany) +
                              ");"
                              "SELECT norva.pkg_norva__get_empresa(),"
                              " norva.pkg_norva__get_no_insert(),"
                              " norva.pkg_norva__get_no_update(),"
                              " norva.pkg_norva__get_no_delete()"),
                  expected)
            << c.user;
    }
}

TEST_F(ServerSuiteTest, UsersLogInWithTheirPasswordOnly) {
    const std::string role = roleName("caixa");
    // A user made with a password can log in as itself, seen through session_user.
    ASSERT_EQ(db->error("CALL norva.altera_usuario('" + role + "', '" + kPassword + "')"), "");
    EXPECT_EQ(PgConnection(uriAs(role, kPassword)).value("SELECT session_user"), role);
    EXPECT_NE(db->error("CALL norva.altera_usuario('" + roleName("sem_senha") + "')"), "")
        << "a new user needs a password";
    // A wrong password is the server's to refuse; no session opens.
    PGconn* wrong = PQconnectdb(uriAs(role, "errada").c_str());
    EXPECT_EQ(PQstatus(wrong), CONNECTION_BAD);
    EXPECT_NE(std::string(PQerrorMessage(wrong)).find("password authentication failed"),
              std::string::npos)
        << PQerrorMessage(wrong);
    // PQfinish is needed even though the connection failed, to free the PGconn.
    PQfinish(wrong);
}

// Raw messages in, readable texts out: the patterns' order, their case, line breaks and NULL.
TEST_F(ServerSuiteTest, ErrorMessagesAnswerAsTheEmbeddedSuite) {
    const TempSuite embedded(TempSuite::Content::Empty);
    const auto session = embedded.connect();
    // Raw texts cover two known unique keys, an unknown one, foreign keys, NULL columns, a lock, a
    // login error, an unknown ORA code, lower case, a line break before the code, regex
    // metacharacters and NULL.
    const QVariant raws[] = {
        "ORA-00001: unique constraint (NORVA_PDV.UK_FORMA_PAGAMENTO_CODIGO) violated",
        "ORA-00001: unique constraint (NORVA_PDV.UK_FORMA_PAGAMENTO_TIPO) violated",
        "ORA-00001: unique constraint (NORVA_FIN.PK_OUTRA) violated",
        "ORA-02291: integrity constraint (X) violated - parent key not found",
        "ORA-02292: integrity constraint (X) violated - child record found",
        "ORA-01400: cannot insert NULL into (\"NORVA_PDV\".\"FORMA_PAGAMENTO\".\"DESCRICAO\")",
        "ORA-01407: cannot update (\"NORVA_PDV\".\"FORMA_PAGAMENTO\".\"DESCRICAO\") to NULL",
        "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired",
        "database is locked",
        "ORA-01017: invalid username/password; logon denied",
        "ORA-12345: algo inesperado",
        "ora-00001: unique constraint",
        "Falha de comunicação\ncom o servidor ORA-00001",
        "texto com . ( ) [ ] ^ $ + { } | \\ que não é padrão",
        QVariant(),
    };
    for (const QVariant& raw : raws) {
        const std::string expected = testsupport::queryValue(
            *session, "select norva.pkg_erro.mensagem_erro(:1) mensagem from dual", {{"1", raw}});
        // The server call takes an SQL literal, so quotes are doubled, e.g. it's becomes 'it''s',
        // and a null QVariant becomes NULL unquoted.
        const std::string literal =
            raw.isNull() ? "NULL" : "'" + raw.toString().replace("'", "''").toStdString() + "'";
        EXPECT_EQ(db->value("SELECT norva.pkg_erro__mensagem_erro(" + literal + ")"), expected)
            << raw.toString().toStdString();
    }
}

// An online-accounting failure: the write is undone, the package keeps what failed through the
// rollback, GRAVA records it, ZERA forgets it; the rows are the embedded suite's.
TEST_F(ServerSuiteTest, AccountingInconsistenciesAnswerAsTheEmbeddedSuite) {
    const TempSuite embedded(TempSuite::Content::Empty);
    const auto session = embedded.connect();
    const char* setup[] = {
        "INSERT INTO NORVA_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO,"
        " CONTABILIZA_ONLINE) VALUES (905, 'Sem conta', 1)",
        "INSERT INTO NORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Matriz')",
        "INSERT INTO NORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'Filial')",
        "INSERT INTO NORVA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO,"
        " DESCRICAO, TIPO_PAGAMENTO) VALUES (9, 7, 'PIX', 9)",
    };
    // Each setup row goes to both suites and must succeed on each.
    for (const char* sql : setup) {
        ASSERT_EQ(testsupport::executeError(*session, sql), "") << sql;
        ASSERT_EQ(db->error(sql), "") << sql;
    }
    const char* failing =
        "UPDATE NORVA_PDV.FORMA_PAGAMENTO SET CODIGO_HISTORICO_BANCARIO = 905"
        " WHERE ID_FORMA_PAGAMENTO = 9";
    const char* recorded =
        "SELECT CODIGO_EMPRESA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO"
        "  FROM NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO ORDER BY CODIGO_EMPRESA";

    // The embedded error must name CTB_ONLINE; the server must fail the same write with the same
    // text, inside a transaction that is then rolled back.
    const std::string error = testsupport::executeError(*session, failing);
    ASSERT_NE(error.find("CTB_ONLINE"), std::string::npos) << error;
    ASSERT_EQ(db->error("BEGIN"), "");
    EXPECT_EQ(db->error(failing), error);
    ASSERT_EQ(db->error("ROLLBACK"), "");

    // Grava runs on each suite after the failed write; the rows it writes must match, one per
    // company, two here.
    ASSERT_EQ(
        testsupport::executeError(
            *session, "BEGIN  NORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;"),
        "");
    ASSERT_EQ(db->error("CALL norva_fis.pkg_inconsistencia_contabil__grava_inconsistencia()"), "");
    const auto expected = queryRows(*session, recorded);
    ASSERT_EQ(expected.size(), 2u) << "one per company";
    EXPECT_EQ(db->rows(recorded), expected);
    // The data column must be within a minute of the server's local time.
    EXPECT_EQ(db->value("SELECT count(*) FROM norva_fis.inconsistencia_contabilizacao"
                        " WHERE data > localtimestamp - interval '1 minute'"),
              "2")
        << "dated now";

    // Zera clears the kept failure and the table is emptied, so the following Grava must write
    // nothing.
    ASSERT_EQ(db->error("CALL norva_fis.pkg_inconsistencia_contabil__zera_inconsistencia();"
                        "DELETE FROM norva_fis.inconsistencia_contabilizacao;"
                        "CALL norva_fis.pkg_inconsistencia_contabil__grava_inconsistencia()"),
              "");
    EXPECT_EQ(db->value("SELECT count(*) FROM norva_fis.inconsistencia_contabilizacao"), "0");
    // Reads the only forma_pagamento row, the one created in setup.
    EXPECT_EQ(db->value("SELECT codigo_historico_bancario FROM norva_pdv.forma_pagamento"), "")
        << "the failed write is undone";
}

}  // namespace
