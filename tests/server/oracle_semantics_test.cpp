// The Oracle behaviours the library relies on, asked of the embedded suite and of the server
// suite in the same words: both must give Oracle's answer.
#include <gtest/gtest.h>

#include <QDateTime>
#include <map>

#include "platform/oracle/function_support.h"
#include "platform/oracle/translator.h"
#include "server_fixture.h"
#include "suite/suite.h"

namespace {

using servertest::PgConnection;
using servertest::ServerSuiteTest;
using testsupport::Params;
using testsupport::Row;
using testsupport::TempSuite;

// Rows as `suitedb sql` prints them: tab between values, a line per row.
std::string text(const std::vector<Row>& rows) {
    std::string out;
    for (const Row& row : rows) {
        for (size_t k = 0; k < row.size(); ++k) {
            out += (k > 0 ? "\t" : "") + row[k];
        }
        out += "\n";
    }
    return out;
}

// A value as the runner hands it to the server: numbers and dates as text, '' as NULL.
std::optional<std::string> serverValue(const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        return std::nullopt;
    }
    switch (value.typeId()) {
        case QMetaType::Double:
        case QMetaType::Int:
        case QMetaType::LongLong:
            return oracle::functions::numberText(value.toDouble());
        case QMetaType::QDateTime:
            return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
        default: {
            const std::string text = value.toString().toStdString();
            return text.empty() ? std::nullopt : std::optional<std::string>(text);
        }
    }
}

class BothSuites : public ServerSuiteTest {
protected:
    void SetUp() override {
        ServerSuiteTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // A session of its own: the database's search path reaches sessions opened after it.
        server = std::make_unique<PgConnection>(uri());
        server->rows("SELECT norva.inicia_sessao(1)");
        for (const char* sql : kRows) {
            both(sql);
        }
    }

    /// The rows of the last statement of `sql` (a statement or a block) on the embedded suite.
    std::string onEmbedded(const std::string& sql, const Params& params = {}) {
        return text(testsupport::queryRows(*embedded, sql, params));
    }

    /// The same on the server, through the PostgreSQL translation.
    std::string onServer(const std::string& sql, const Params& params = {}) {
        const oracle::Translation translation = translator.translateUncached(sql);
        std::vector<Row> rows;
        for (size_t i = 0; i < translation.statements.size(); ++i) {
            std::vector<std::optional<std::string>> values;
            for (const std::string& name : translation.parameters[i]) {
                const auto given = std::find_if(params.begin(), params.end(), [&](const auto& p) {
                    return ":" + p.first == name;
                });
                EXPECT_NE(given, params.end()) << name << " of " << sql;
                values.push_back(given == params.end() ? std::nullopt : serverValue(given->second));
            }
            rows = server->rows(translation.statements[i], values);
        }
        return text(rows);
    }

    /// Runs `sql` on both; fails the test when they answer differently. Returns the answer.
    std::string both(const std::string& sql, const Params& params = {}) {
        const std::string answer = onEmbedded(sql, params);
        EXPECT_EQ(onServer(sql, params), answer) << sql;
        return answer;
    }

    static constexpr const char* kRows[] = {
        "INSERT INTO NORVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO)"
        " VALUES (1, 'Boleto')",
        "INSERT INTO NORVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO)"
        " VALUES (2, 'Carteira')",
        "INSERT INTO NORVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (3, '')",
        "INSERT INTO NORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA)"
        " VALUES (1, 'Ana', 'a%b')",
        "INSERT INTO NORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA)"
        " VALUES (12, 'ana', 'a\\b')",
        "INSERT INTO NORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA)"
        " VALUES (20, 'Ágata', '')",
        "INSERT INTO NORVA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO,"
        " DESCRICAO, TIPO_PAGAMENTO, ID_ESPECIE_COBRANCA) VALUES (10, 1, 'Dinheiro', 1, NULL)",
        "INSERT INTO NORVA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO,"
        " DESCRICAO, TIPO_PAGAMENTO, ID_ESPECIE_COBRANCA) VALUES (11, 2, 'Boleto', 4, 1)",
        "INSERT INTO NORVA_PDV.ABERTURA (ID_ABERTURA, SEQUENCIAL_PDV, SITUACAO, DATA_ABERTURA)"
        " VALUES (1, 1, 'A', TO_DATE('14/03/2024 13:45:10', 'DD/MM/YYYY HH24:MI:SS'))",
    };

    TempSuite suite{TempSuite::Content::Empty};
    std::unique_ptr<oracle::Connection> embedded =
        suite.connect("NORVA$ADMIN", testsupport::kAdminPassword, 1);
    oracle::Translator translator{suite::packageNames(), oracle::Target::Postgresql};
    std::unique_ptr<PgConnection> server;
};

struct Case {
    const char* sql;
    Params params;
    const char* answer;  // Oracle's, as `suitedb sql` prints it without its header
};

TEST_F(BothSuites, AnswerAsOracle) {
    const QDateTime moment(QDate(2024, 3, 14), QTime(13, 45, 10));
    const Case cases[] = {
        // '' is NULL, in the text and bound.
        {"SELECT NVL('', 'vazio'), NVL(:P, 'nada') FROM DUAL",
         {{"P", QString("")}},
         "vazio\tnada\n"},
        {"SELECT COUNT(*) FROM NORVA_FIS.EMPRESA WHERE NOME_FANTASIA IS NULL", {}, "1\n"},
        {"SELECT COUNT(*) FROM NORVA_FIN.ESPECIE_COBRANCA WHERE DESCRICAO = ''", {}, "0\n"},
        // || skips NULL; all NULL gives NULL.
        {"SELECT 'a' || NULL || 'b', NULL || '', :P || '-x', 'n=' || 12 FROM DUAL",
         {{"P", QString()}},
         "ab\t\t-x\tn=12\n"},
        {"SELECT CODIGO_FORMA_PAGAMENTO || ' - ' || DESCRICAO FROM NORVA_PDV.FORMA_PAGAMENTO"
         " ORDER BY 1",
         {},
         "1 - Dinheiro\n2 - Boleto\n"},
        // SUBSTR from 0, from the end, in characters; nothing is NULL.
        {"SELECT SUBSTR('abcdef', 0, 2), SUBSTR('abcdef', -3, 2), SUBSTR('ação', 2, 2),"
         " SUBSTR('abcdef', 2.9, 1.5), SUBSTR(:T, :P) FROM DUAL",
         {{"T", QString("abcdef")}, {"P", 3.0}},
         "ab\tde\tçã\tb\tcdef\n"},
        {"SELECT NVL(SUBSTR('abcdef', 7), 'nulo'), NVL(SUBSTR('abcdef', 2, 0), 'nulo'),"
         " NVL(SUBSTR('abcdef', 2, -1), 'nulo') FROM DUAL",
         {},
         "nulo\tnulo\tnulo\n"},
        {"SELECT NVL(RPAD('abc', NULL), 'nulo'), NVL(RPAD(NULL, 3), 'nulo') FROM DUAL",
         {},
         "nulo\tnulo\n"},
        // TRUNC of a date or of a number, also when written as text.
        {"SELECT TRUNC('2024-08-14 13:45:10', 'Q'), TRUNC('2024-03-14 13:45:10'), TRUNC('5.9'),"
         " TRUNC(-1.159, 2), TRUNC(1234.5, -2), NVL(TRUNC(NULL), 0) FROM DUAL",
         {},
         "2024-07-01 00:00:00\t2024-03-14 00:00:00\t5\t-1.15\t1200\t0\n"},
        {"SELECT RPAD('ab', 7, 'xy'), RPAD('ção', 5, '.'), NVL(RPAD('abc', 0), 'nulo'),"
         " LENGTH(RPAD('x', 100000000)) FROM DUAL",
         {},
         "abxyxyx\tção..\tnulo\t4000\n"},
        // LIKE minds letter case, has no escape character unless named, reads numbers as text.
        {"SELECT RAZAO_SOCIAL FROM NORVA_FIS.EMPRESA WHERE RAZAO_SOCIAL LIKE 'an%'", {}, "ana\n"},
        {"SELECT CODIGO_EMPRESA FROM NORVA_FIS.EMPRESA WHERE NOME_FANTASIA LIKE 'a\\%'"
         " ORDER BY 1",
         {},
         "12\n"},
        {"SELECT CODIGO_EMPRESA FROM NORVA_FIS.EMPRESA WHERE NOME_FANTASIA LIKE 'a!%%'"
         " ESCAPE '!'",
         {},
         "1\n"},
        {"SELECT CODIGO_EMPRESA FROM NORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA LIKE '%' || :P"
         " || '%' ORDER BY 1",
         {{"P", QString("2")}},
         "12\n20\n"},
        // UPPER and LOWER fold accented letters.
        {"SELECT UPPER(RAZAO_SOCIAL), LOWER('ÁGUA É') FROM NORVA_FIS.EMPRESA"
         " WHERE CODIGO_EMPRESA = 20",
         {},
         "ÁGATA\tágua é\n"},
        {"SELECT COUNT(*) FROM NORVA_FIS.EMPRESA WHERE UPPER(RAZAO_SOCIAL) LIKE UPPER(:P)",
         {{"P", QString("an%")}},
         "2\n"},
        // DECODE matches NULL with NULL and compares numbers as numbers.
        {"SELECT DECODE(NULL, NULL, 'nulo', 'outro'), DECODE(2, 1, 'um', 2, 'dois', 'outro'),"
         " DECODE('0', 0, 'zero', 'outro'), DECODE(3, 1, 'um') FROM DUAL",
         {},
         "nulo\tdois\tzero\t\n"},
        {"SELECT DECODE(:V, 0, 'zero', 'outro'), DECODE(:W, 0, 'zero', :W) FROM DUAL",
         {{"V", 0.0}, {"W", 2.5}},
         "zero\t2.5\n"},
        // A number bound where a column or a number meets it.
        {"SELECT DESCRICAO FROM NORVA_PDV.FORMA_PAGAMENTO WHERE :CODIGO = CODIGO_FORMA_PAGAMENTO",
         {{"CODIGO", 2.0}},
         "Boleto\n"},
        {"SELECT :A + 1, NVL(:B, 0) FROM DUAL", {{"A", 1.5}, {"B", QVariant()}}, "2.5\t0\n"},
        // The filter that 0 switches off.
        {"SELECT COUNT(*) FROM NORVA_FIN.ESPECIE_COBRANCA E"
         " WHERE E.ID_ESPECIE_COBRANCA = DECODE(:P, 0, E.ID_ESPECIE_COBRANCA, :P)",
         {{"P", 0.0}},
         "3\n"},
        {"SELECT COUNT(*) FROM NORVA_FIN.ESPECIE_COBRANCA E"
         " WHERE E.ID_ESPECIE_COBRANCA = DECODE(:P, 0, E.ID_ESPECIE_COBRANCA, :P)",
         {{"P", 2.0}},
         "1\n"},
        {"SELECT COUNT(*) FROM NORVA_FIN.ESPECIE_COBRANCA E"
         " WHERE E.ID_ESPECIE_COBRANCA = DECODE(:P, 0, E.ID_ESPECIE_COBRANCA, :P)",
         {{"P", QVariant()}},
         "0\n"},
        // Dates carry their time.
        {"SELECT TO_DATE('14/03/2024 13:45:10', 'DD/MM/YYYY HH24:MI:SS'),"
         " TRUNC(TO_DATE('14/03/2024 13:45:10', 'DD/MM/YYYY HH24:MI:SS')),"
         " TO_DATE(:D, 'DD/MM/YYYY') FROM DUAL",
         {{"D", QString("01/02/2021")}},
         "2024-03-14 13:45:10\t2024-03-14 00:00:00\t2021-02-01 00:00:00\n"},
        {"SELECT DATA_ABERTURA FROM NORVA_PDV.ABERTURA WHERE DATA_ABERTURA = :D"
         " AND DATA_ABERTURA > TO_DATE('14/03/2024', 'DD/MM/YYYY')",
         {{"D", moment}},
         "2024-03-14 13:45:10\n"},
        // One SYSDATE per statement.
        {"SELECT COUNT(DISTINCT X) FROM (SELECT SYSDATE X FROM NORVA_FIN.ESPECIE_COBRANCA"
         " UNION ALL SELECT SYSDATE FROM DUAL)",
         {},
         "1\n"},
        // Decimal division.
        {"SELECT 7/2, :A / :B FROM DUAL", {{"A", 1}, {"B", 4}}, "3.5\t.25\n"},
        // Old-style outer joins, ROWNUM, MINUS, DUAL.
        {"SELECT FP.DESCRICAO, EC.DESCRICAO FROM NORVA_PDV.FORMA_PAGAMENTO FP,"
         " NORVA_FIN.ESPECIE_COBRANCA EC WHERE FP.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA(+)"
         " ORDER BY FP.CODIGO_FORMA_PAGAMENTO",
         {},
         "Dinheiro\t\nBoleto\tBoleto\n"},
        {"SELECT * FROM (SELECT DESCRICAO FROM NORVA_FIN.ESPECIE_COBRANCA"
         " ORDER BY ID_ESPECIE_COBRANCA DESC) WHERE ROWNUM < 3",
         {},
         "\nCarteira\n"},
        {"SELECT ID_ESPECIE_COBRANCA FROM NORVA_FIN.ESPECIE_COBRANCA WHERE ROWNUM <= :N",
         {{"N", 2}},
         "1\n2\n"},
        {"SELECT ID_ESPECIE_COBRANCA FROM NORVA_FIN.ESPECIE_COBRANCA MINUS"
         " SELECT ID_ESPECIE_COBRANCA FROM NORVA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA < "
         "3",
         {},
         "3\n"},
        {"SELECT DUMMY FROM DUAL", {}, "X\n"},
        // A quoted upper-case name is the unquoted one, as a title click orders by it.
        {"SELECT CODIGO_FORMA_PAGAMENTO \"CODIGO\" FROM NORVA_PDV.FORMA_PAGAMENTO"
         " ORDER BY \"CODIGO_FORMA_PAGAMENTO\" DESC",
         {},
         "2\n1\n"},
        // Packages, with and without parentheses.
        {"SELECT NORVA.PKG_NORVA.GET_EMPRESA, NVL(norva.pkg_norva.get_NO_INSERT,0) FROM DUAL",
         {},
         "1\t0\n"},
        {"select norva.pkg_erro.mensagem_erro(:1) mensagem from dual",
         {{"1", QString("ORA-12345: algo")}},
         "ORA-12345: algo\n"},
        // NEXTVAL once per row, a new value for each row.
        {"SELECT NORVA_PDV.SQ_FORMA_PAGAMENTO.NEXTVAL A, NORVA_PDV.SQ_FORMA_PAGAMENTO.NEXTVAL B"
         " FROM DUAL",
         {},
         "1\t1\n"},
        {"BEGIN INSERT INTO NORVA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, RECEBER)"
         " SELECT NORVA_PDV.SQ_FORMA_PAGAMENTO.NEXTVAL, NORVA_PDV.SQ_FORMA_PAGAMENTO.NEXTVAL"
         " FROM NORVA_FIN.ESPECIE_COBRANCA;"
         " INSERT INTO NORVA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, RECEBER)"
         " VALUES (NORVA_PDV.SQ_FORMA_PAGAMENTO.NEXTVAL, NORVA_PDV.SQ_FORMA_PAGAMENTO.NEXTVAL);"
         " END;",
         {},
         ""},
        {"SELECT CODIGO_TIPO_BAIXA, RECEBER FROM NORVA_FIN.TIPO_BAIXA ORDER BY 1",
         {},
         "2\t2\n3\t3\n4\t4\n5\t5\n"},
        // A block runs its statements in order; a procedure is called; DELETE needs no FROM.
        {"BEGIN  NORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;"
         "  DELETE NORVA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :ID;END;",
         {{"ID", 3}},
         ""},
        {"SELECT COUNT(*) FROM NORVA_FIN.ESPECIE_COBRANCA", {}, "2\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(both(c.sql, c.params), c.answer) << c.sql;
    }
}

// A value taken in a transaction that rolls back is gone: the next one is new, in this session
// and in another.
TEST_F(BothSuites, ASequenceNeverHandsOutAValueTwice) {
    const char* next = "SELECT NORVA_PDV.SQ_FORMA_PAGAMENTO.NEXTVAL FROM DUAL";
    embedded->begin();
    server->rows("BEGIN");
    EXPECT_EQ(both(next), "1\n");
    embedded->rollback();
    server->rows("ROLLBACK");
    EXPECT_EQ(both(next), "2\n");

    const auto otherEmbedded = suite.connect();
    PgConnection otherServer(uri());
    EXPECT_EQ(testsupport::queryValue(*otherEmbedded, next), "3");
    EXPECT_EQ(otherServer.value("SELECT nextval('norva_pdv.sq_forma_pagamento')"), "3");
}

}  // namespace
