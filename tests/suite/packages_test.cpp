/*
 * Exercises two SQL packages of a demo suite through plain statements. One translates raw database
 * errors into readable messages, and the other records online-accounting failures. The message
 * tests bind a raw error text into a single query and check either the start of the mapped text or
 * that the raw text comes back unchanged. The accounting tests provoke a CTB_ONLINE refusal by
 * pointing payment method 7 at history 905. They then call the recording and clearing blocks in a
 * fixed order and inspect the inconsistency table after each one.
 */
#include <gtest/gtest.h>

#include "support/suite_fixture.h"

namespace {

using testsupport::DemoSuiteTest;
using testsupport::executeError;
using testsupport::queryRows;
using testsupport::queryValue;
using testsupport::Row;

// The raw error text is bound as :1 and the mapped text comes back as one value.
constexpr char kMessage[] = "select norva.pkg_erro.mensagem_erro(:1) mensagem from dual";

class ErrorMessageTest : public DemoSuiteTest {
protected:
    // A null QVariant may be passed; it is bound as a null.
    std::string message(const QVariant& raw) { return queryValue(*db, kMessage, {{"1", raw}}); }
};

TEST_F(ErrorMessageTest, MapsKnownErrorsToReadableText) {
    // Only the start of each message is checked, so text the package appends after it does not
    // break the test.
    const struct {
        const char* raw;
        const char* startOfMessage;
    } cases[] = {
        {"ORA-00001: unique constraint (NORVA_PDV.UK_FORMA_PAGAMENTO_CODIGO) violated",
         "Já existe uma Forma de Pagamento com este código."},
        {"ORA-00001: unique constraint (NORVA_PDV.UK_FORMA_PAGAMENTO_TIPO) violated",
         "Já existe uma Forma de Pagamento do tipo Voucher ou Ticket."},
        {"ORA-00001: unique constraint (NORVA_FIN.PK_OUTRA) violated", "Registro duplicado"},
        {"ORA-02291: integrity constraint (NORVA_PDV.FK_FORMA_PAGAMENTO_ESPECIE) violated - "
         "parent key not found",
         "Registro relacionado não encontrado."},
        {"ORA-01400: cannot insert NULL into (\"NORVA_PDV\".\"FORMA_PAGAMENTO\".\"DESCRICAO\")",
         "Existe um campo obrigatório que não foi informado."},
        {"ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired",
         "O registro está sendo alterado por outro usuário."},
        {"database is locked", "O registro está sendo alterado por outro usuário."},
    };
    for (const auto& c : cases) {
        // rfind with position 0 succeeds only when the message starts with the expected text.
        // message() runs a second time only to build the failure output.
        EXPECT_EQ(message(c.raw).rfind(c.startOfMessage, 0), 0u)
            << c.raw << " -> " << message(c.raw);
    }
}

TEST_F(ErrorMessageTest, ReturnsTheRawTextWhenNothingMatches) {
    EXPECT_EQ(message("ORA-12345: algo inesperado"), "ORA-12345: algo inesperado");
    // A lower-case code falls through to the raw text, so matching depends on the exact upper-case
    // code.
    EXPECT_EQ(message("ora-00001: unique constraint"), "ora-00001: unique constraint")
        << "patterns are case-sensitive";
    // Text containing a line break also passes through unchanged.
    EXPECT_EQ(message("Falha de comunicação\ncom o servidor"),
              "Falha de comunicação\ncom o servidor");
    // A null input yields an empty string.
    EXPECT_EQ(message(QVariant()), "");
}

// A bank history booked online without an account makes the online accounting fail: the
// write is refused with CTB_ONLINE, the package records the problems, the clearing block
// removes them.
TEST_F(DemoSuiteTest, OnlineAccountingFailureIsRecordedAndCleared) {
    const char* inconsistencies =
        "select i.*, substr(i.descricao_erro, 1, 250) descricao"
        "  from norva_fis.inconsistencia_contabilizacao i order by i.data, i.especie";
    const char* grava = "BEGIN  NORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;";
    // The DELETE after zera_inconsistencia also empties the table. The last step below shows that
    // the package's own record was reset too.
    const char* zera =
        "BEGIN  NORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;"
        "  DELETE NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;";

    // Recording before any failure leaves the table empty.
    EXPECT_EQ(executeError(*db, grava), "");
    EXPECT_TRUE(queryRows(*db, inconsistencies).empty()) << "nothing failed yet";

    // History 905 has no account, so the update must be refused with CTB_ONLINE.
    const std::string error =
        executeError(*db,
                     "UPDATE NORVA_PDV.FORMA_PAGAMENTO SET CODIGO_HISTORICO_BANCARIO = 905"
                     " WHERE CODIGO_FORMA_PAGAMENTO = 7");
    EXPECT_NE(error.find("CTB_ONLINE"), std::string::npos) << error;
    // The code is still 205, so the refused update left the row as it was.
    EXPECT_EQ(queryValue(*db,
                         "SELECT CODIGO_HISTORICO_BANCARIO FROM NORVA_PDV.FORMA_PAGAMENTO"
                         " WHERE CODIGO_FORMA_PAGAMENTO = 7"),
              "205")
        << "the failed write is undone";
    // A failure alone writes nothing. Rows appear only when grava runs.
    EXPECT_TRUE(queryRows(*db, inconsistencies).empty()) << "recorded only when asked";

    EXPECT_EQ(executeError(*db, grava), "");
    const auto rows =
        queryRows(*db,
                  "SELECT CODIGO_EMPRESA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO"
                  "  FROM NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO ORDER BY CODIGO_EMPRESA");
    // The demo suite has three companies, and the failure is recorded once for each.
    ASSERT_EQ(rows.size(), 3u) << "one per company";
    for (size_t i = 0; i < rows.size(); ++i) {
        // Ordered by company, the rows hold companies 1, 2 and 3, i.e. i + 1.
        EXPECT_EQ(rows[i][0], std::to_string(i + 1));
        EXPECT_EQ(rows[i][1], "9") << "the payment method's identifier";
        EXPECT_EQ(rows[i][2], "FORMA DE PAGAMENTO PDV");
        EXPECT_EQ(rows[i][3], "7") << "its code";
        EXPECT_NE(rows[i][4].find("Histórico Bancário 905"), std::string::npos) << rows[i][4];
    }
    EXPECT_EQ(queryRows(*db, inconsistencies).size(), 3u);

    EXPECT_EQ(executeError(*db, zera), "");
    EXPECT_TRUE(queryRows(*db, inconsistencies).empty());
    EXPECT_EQ(executeError(*db, grava), "");
    // If zera had only emptied the table, this grava would write the three rows again.
    EXPECT_TRUE(queryRows(*db, inconsistencies).empty()) << "ZERA reset the package's record";
}

TEST_F(DemoSuiteTest, InsertWithHistoryWithoutAccountFailsOnlineAccounting) {
    // Numbers are bound as doubles.
    const std::string error = executeError(
        *db,
        "insert into NORVA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO,"
        " DESCRICAO, TIPO_PAGAMENTO, ID_ESPECIE_COBRANCA, CODIGO_HISTORICO_BANCARIO)"
        " values (:ID, :CODIGO, 'Carteira Digital', 4, 1, :HIST)",
        {{"ID", 30.0}, {"CODIGO", 13.0}, {"HIST", 905.0}});
    // The error must start with the ORA-20100 code and CTB_ONLINE, not merely contain them.
    EXPECT_EQ(error.rfind("ORA-20100: CTB_ONLINE", 0), 0u) << error;
    EXPECT_NE(error.find("Forma de Pagamento 13: Histórico Bancário 905 - "), std::string::npos)
        << error;
    // A code with a fraction reads as the server prints numbers.
    const std::string fraction = executeError(
        *db,
        "insert into NORVA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO,"
        " DESCRICAO, TIPO_PAGAMENTO, ID_ESPECIE_COBRANCA, CODIGO_HISTORICO_BANCARIO)"
        " values (31, 13.5, 'Carteira Digital', 4, 1, 905)");
    // 13.5 keeps its fraction in the message instead of being rounded to 13.
    EXPECT_NE(fraction.find("Forma de Pagamento 13.5: "), std::string::npos) << fraction;
    // The refused insert left no row with id 30, so the last insert can reuse that id without a
    // key clash.
    EXPECT_EQ(queryValue(*db,
                         "SELECT COUNT(*) FROM NORVA_PDV.FORMA_PAGAMENTO WHERE"
                         " ID_FORMA_PAGAMENTO = 30"),
              "0");
    // With a history that has its account, the same row goes in.
    EXPECT_EQ(executeError(*db,
                           "insert into NORVA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO,"
                           " CODIGO_FORMA_PAGAMENTO, DESCRICAO, TIPO_PAGAMENTO,"
                           " ID_ESPECIE_COBRANCA, CODIGO_HISTORICO_BANCARIO)"
                           " values (30, 13, 'Carteira Digital', 4, 1, 205)"),
              "");
}

}  // namespace
