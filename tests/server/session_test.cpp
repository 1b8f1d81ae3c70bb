#include <gtest/gtest.h>

#include <QDateTime>
#include <string>

#include "platform/oracle/error.h"
#include "platform/server/copy_in.h"
#include "platform/server/server_error.h"
#include "platform/server/session.h"
#include "platform/server/uri.h"
#include "server_fixture.h"
#include "suite/server_session.h"

namespace {

using servertest::PgConnection;
using servertest::ServerSuiteTest;

constexpr char kPassword[] = "senha-do-servidor";

std::string failure(const std::function<void()>& run) {
    try {
        run();
    } catch (const oracle::Error& error) {
        return error.what();
    }
    return {};
}

TEST(ServerErrors, ReadAsTheOracleTextsTheSuiteReliesOn) {
    const struct {
        server::Failure failure;
        const char* expected;
    } cases[] = {
        {{"23505", "duplicate key value violates unique constraint \"pk_pdv\"", "norva_pdv",
          "pk_pdv"},
         "ORA-00001: unique constraint (NORVA_PDV.PK_PDV) violated"},
        {{"23503",
          "insert or update on table \"forma_pagamento\" violates foreign key constraint "
          "\"fk_forma_pagamento_especie\"",
          "norva_pdv", "fk_forma_pagamento_especie"},
         "ORA-02291: integrity constraint (NORVA_PDV.FK_FORMA_PAGAMENTO_ESPECIE) violated - parent "
         "key not found"},
        {{"23503",
          "update or delete on table \"especie_cobranca\" violates foreign key constraint "
          "\"fk_forma_pagamento_especie\" on table \"forma_pagamento\"",
          "norva_pdv", "fk_forma_pagamento_especie"},
         "ORA-02292: integrity constraint (NORVA_PDV.FK_FORMA_PAGAMENTO_ESPECIE) violated - child "
         "record found"},
        {{"23502",
          "null value in column \"descricao\" of relation \"pdv\" violates not-null constraint",
          "norva_pdv", "", "pdv", "descricao"},
         "ORA-01400: cannot insert NULL into (\"NORVA_PDV\".\"PDV\".\"DESCRICAO\")"},
        {{"55P03", "canceling statement due to lock timeout", "", ""},
         "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired"},
        {{"40P01", "deadlock detected", "", ""},
         "ORA-00060: deadlock detected while waiting for resource"},
        {{"28P01", "password authentication failed for user \"CAIXA\"", "", ""},
         "ORA-01017: invalid username/password; logon denied"},
        // The suite's own code raises Oracle's texts: they pass as they are.
        {{"23505", "ORA-00001: unique constraint (NORVA_PDV.UK_FORMA_PAGAMENTO_CODIGO) violated",
          "norva_pdv", "uk_forma_pagamento_codigo"},
         "ORA-00001: unique constraint (NORVA_PDV.UK_FORMA_PAGAMENTO_CODIGO) violated"},
        {{"P0001", "ORA-20100: CTB_ONLINE - Inconsistências", "", ""},
         "ORA-20100: CTB_ONLINE - Inconsistências"},
        // What the statement names wrong, as the embedded suite says it.
        {{"42P01", "relation \"norva_pdv.nada\" does not exist", "", ""},
         "ORA-00942: table or view does not exist (NORVA_PDV.NADA)"},
        {{"42P01", "relation \"norva_pdv.sq_nada\" does not exist", "", "", "", "",
          "SELECT norva_pdv.SQ_NADA.NextVal FROM DUAL"},
         "ORA-02289: sequence does not exist"},
        {{"42703", "column fp.nada does not exist", "", ""},
         "ORA-00904: \"FP.NADA\": invalid identifier"},
        {{"42703", "column \"nada\" does not exist", "", ""},
         "ORA-00904: \"NADA\": invalid identifier"},
        {{"42601", "syntax error at or near \"FORM\"", "", ""},
         "ORA-00900: invalid SQL statement (syntax error at or near \"FORM\")"},
        {{"XX000", "a failure of its own", "", ""}, "a failure of its own"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(server::oracleMessage(c.failure), c.expected) << c.failure.message;
    }
}

TEST(ServerUris, ShowNoPassword) {
    const struct {
        const char* uri;
        const char* shown;
    } cases[] = {
        {"postgresql://norva:segredo@db.loja:5432/suite",
         "postgresql://norva:***@db.loja:5432/suite"},
        {"postgresql://norva@db/suite?password=segredo&sslmode=require",
         "postgresql://norva@db/suite?password=***&sslmode=require"},
        {"postgres://u:p%40ss@/suite?host=/tmp&password=x",
         "postgres://u:***@/suite?host=/tmp&password=***"},
        {"postgresql:///suite?host=/run/postgresql", "postgresql:///suite?host=/run/postgresql"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(server::isServerUri(c.uri)) << c.uri;
        EXPECT_EQ(server::redactedUri(c.uri), c.shown);
    }
    EXPECT_FALSE(server::isServerUri("/srv/suite"));
    EXPECT_FALSE(server::isServerUri("postgresql"));
}

class ServerSessionTest : public ServerSuiteTest {
protected:
    std::unique_ptr<server::Session> open() {
        server::Session::Options options;
        options.uri = uri();
        return server::Session::open(options);
    }
};

// What the server refuses reads as the embedded suite's texts, whether a constraint, the
// suite's own trigger, a lock held by another session or a deadlock refused it.
TEST_F(ServerSessionTest, ServerFailuresReadAsOracleTexts) {
    const auto session = open();
    db->rows(
        "INSERT INTO norva_fin.especie_cobranca VALUES (1, 'Carteira');"
        "INSERT INTO norva_pdv.forma_pagamento (id_forma_pagamento, codigo_forma_pagamento,"
        " descricao, tipo_pagamento, id_especie_cobranca) VALUES (1, 1, 'Dinheiro', 1, 1);"
        "INSERT INTO norva_pdv.pdv (sequencial_pdv, ativo) VALUES (1, 1), (2, 1)");
    EXPECT_EQ(failure([&] {
                  session->executeNative("INSERT INTO norva_pdv.pdv (sequencial_pdv) VALUES (1)");
              }),
              "ORA-00001: unique constraint (NORVA_PDV.PK_PDV) violated");
    EXPECT_EQ(failure([&] {
                  session->executeNative(
                      "INSERT INTO norva.mensagem_erro (id_mensagem_erro) VALUES (99)");
              }),
              "ORA-01400: cannot insert NULL into (\"NORVA\".\"MENSAGEM_ERRO\".\"PADRAO\")");
    EXPECT_EQ(failure([&] { session->executeNative("DELETE FROM norva_fin.especie_cobranca"); }),
              "ORA-02292: integrity constraint (NORVA_PDV.FK_FORMA_PAGAMENTO_ESPECIE) violated - "
              "child record found");
    EXPECT_EQ(
        failure([&] {
            session->executeNative("UPDATE norva_pdv.forma_pagamento SET id_especie_cobranca = 9");
        }),
        "ORA-02291: integrity constraint (NORVA_PDV.FK_FORMA_PAGAMENTO_ESPECIE) violated - "
        "parent key not found");

    // Another session holds PDV 1: the wait ends as the embedded suite's busy wait does.
    PgConnection other(uri());
    other.rows(
        "BEGIN; SET LOCAL deadlock_timeout = '10s';"
        " UPDATE norva_pdv.pdv SET ativo = 0 WHERE sequencial_pdv = 1");
    session->executeScript("SET lock_timeout = '50ms'");
    EXPECT_EQ(
        failure([&] {
            session->executeNative("UPDATE norva_pdv.pdv SET ativo = 1 WHERE sequencial_pdv = 1");
        }),
        "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired");

    // Each waits for the other's row; this session notices first.
    session->executeScript("SET lock_timeout = 0; SET deadlock_timeout = '50ms'");
    session->begin();
    session->executeNative("UPDATE norva_pdv.pdv SET ativo = 0 WHERE sequencial_pdv = 2");
    other.send("UPDATE norva_pdv.pdv SET ativo = 0 WHERE sequencial_pdv = 2");
    EXPECT_EQ(
        failure([&] {
            session->executeNative("UPDATE norva_pdv.pdv SET ativo = 1 WHERE sequencial_pdv = 1");
        }),
        "ORA-00060: deadlock detected while waiting for resource");
    session->rollback();
    EXPECT_EQ(other.wait(), "");
    other.rows("COMMIT");
}

TEST_F(ServerSessionTest, ALoginTheServerRefusesReadsAsOraclesAndShowsNoPassword) {
    const std::string role = roleName("caixa");
    ASSERT_EQ(db->error("CALL norva.altera_usuario('" + role + "', '" + kPassword + "', 3)"), "");
    EXPECT_EQ(suite::openServer(uri(), role, kPassword)
                  ->executeNative("SELECT norva.pkg_norva__get_empresa()")
                  .rows.at(0)
                  .at(0),
              QVariant::fromValue<qint64>(3));
    for (const std::string& user : {role, roleName("ninguem")}) {
        EXPECT_EQ(failure([&] { suite::openServer(uri(), user, "errada"); }),
                  "ORA-01017: invalid username/password; logon denied")
            << user;
    }
    // A server that is not there: the reason and the URI, never its password.
    const std::string missing = "postgresql://norva:segredo-da-uri@/nao_existe?host=" +
                                uri().substr(uri().find("host=") + 5);
    const std::string message = failure([&] { suite::openServer(missing, role, kPassword); });
    EXPECT_NE(message.find("postgresql://norva:***@/nao_existe"), std::string::npos) << message;
    EXPECT_EQ(message.find("segredo-da-uri"), std::string::npos) << message;
    EXPECT_EQ(message.find(kPassword), std::string::npos) << message;
}

// Values come back in the types the embedded suite gives, and parameters go as Oracle binds
// them (empty text is NULL).
TEST_F(ServerSessionTest, ValuesAndParametersKeepTheirTypes) {
    const auto session = open();
    const QDateTime moment(QDate(2024, 3, 13), QTime(8, 5, 9));
    const server::Result result = session->executeNative(
        "SELECT 5.00::numeric inteiro, 2.50::numeric fracao, $1::numeric parametro,"
        " '2024-03-13 08:05:09'::oracle.date data, $2::oracle.date data_parametro,"
        " $3::text vazio, $4::text texto, $5::bytea bytes, NULL::numeric \"Nulo\"",
        {0.1, moment, QString(), QString::fromUtf8("Cartão"), QByteArray("BM\0\x01", 4)});
    ASSERT_EQ(result.rows.size(), 1u);
    std::vector<std::string> names;
    for (const server::Column& column : result.columns) {
        names.push_back(column.name);
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"INTEIRO", "FRACAO", "PARAMETRO", "DATA", "DATA_PARAMETRO",
                                        "VAZIO", "TEXTO", "BYTES", "Nulo"}));
    const std::vector<QVariant> expected{QVariant::fromValue<qint64>(5),
                                         QVariant(2.5),
                                         QVariant(0.1),
                                         QVariant(moment),
                                         QVariant(moment),
                                         QVariant(),
                                         QVariant(QString::fromUtf8("Cartão")),
                                         QVariant(QByteArray("BM\0\x01", 4)),
                                         QVariant()};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(result.rows[0][i], expected[i]) << names[i];
        EXPECT_EQ(result.rows[0][i].typeId(), expected[i].typeId()) << names[i];
    }
    EXPECT_STREQ(server::declaredType(result.columns[3].kind), "DATE");
    EXPECT_STREQ(server::declaredType(result.columns[0].kind), "NUMBER");
}

// As on Oracle, a failed statement undoes itself and no more, a block is one unit, and a
// statement run again reuses what the server prepared.
TEST_F(ServerSessionTest, StatementsAndBlocksUndoOnlyThemselves) {
    const auto session = open();
    constexpr char kInsert[] = "INSERT INTO NORVA_PDV.PDV (SEQUENCIAL_PDV) VALUES (:N)";
    EXPECT_EQ(failure([&] { session->execute(kInsert, {{"N", 1}}); }), "");
    session->begin();
    session->execute(kInsert, {{"n", 2}});
    EXPECT_EQ(failure([&] {
                  session->execute(kInsert, {{":N", 2}});
              }),
              "ORA-00001: unique constraint (NORVA_PDV.PK_PDV) violated");
    session->execute(kInsert, {{"N", 3}});
    session->commit();
    EXPECT_NE(failure([&] {
                  session->execute(
                      "BEGIN INSERT INTO NORVA_PDV.PDV (SEQUENCIAL_PDV) VALUES (4);"
                      " INSERT INTO NORVA_PDV.PDV (SEQUENCIAL_PDV) VALUES (1); END;");
              }),
              "");
    EXPECT_EQ(failure([&] {
                  session->execute(kInsert, {{"OUTRO", 5}});
              }),
              "ORA-01036: illegal variable name/number (OUTRO)");
    EXPECT_EQ(
        db->value("SELECT string_agg(sequencial_pdv::text, ',' ORDER BY 1) FROM norva_pdv.pdv"),
        "1,2,3");
    EXPECT_EQ(session
                  ->executeNative("SELECT COUNT(*) FROM pg_prepared_statements WHERE statement"
                                  " LIKE '%$1%'")
                  .rows.at(0)
                  .at(0),
              QVariant::fromValue<qint64>(1));
}

}  // namespace

// COPY's own escapes never reach the data: tabs, line breaks and backslashes arrive as written.
TEST_F(ServerSessionTest, CopiedRowsKeepEveryCharacter) {
    const auto session = open();
    const std::vector<QString> texts{QStringLiteral("a\tb"), QStringLiteral("linha\nquebrada\r"),
                                     QStringLiteral("barra \\N \\t"), QString::fromUtf8("ação")};
    server::CopyIn copy(*session, "NORVA_FIS.EMPRESA",
                        {"CODIGO_EMPRESA", "RAZAO_SOCIAL", "LOGOTIPO"});
    for (size_t i = 0; i < texts.size(); ++i) {
        copy.add({QVariant::fromValue<qint64>(static_cast<qint64>(i)), texts[i],
                  QByteArray("\t\\\n", 3)});
    }
    copy.add({99, QVariant(), QVariant()});
    EXPECT_EQ(copy.finish(), 5);
    const server::Result rows = session->executeNative(
        "SELECT razao_social, logotipo FROM norva_fis.empresa ORDER BY codigo_empresa");
    ASSERT_EQ(rows.rows.size(), 5u);
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(rows.rows[i][0].toString(), texts[i]);
        EXPECT_EQ(rows.rows[i][1].toByteArray(), QByteArray("\t\\\n", 3));
    }
    EXPECT_FALSE(rows.rows[4][0].isValid());
    EXPECT_FALSE(rows.rows[4][1].isValid());
}
