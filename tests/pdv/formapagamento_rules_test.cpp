// The payment-method rules through the list's main dataset, saved and deleted the way the
// detail screen does it, on a real suite database.
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "formapagamento_fixture.h"
#include "pdv/U_FormaPagamentoPDV.h"
#include "pdv/U_FormaPagamentoPDVDetalhe.h"
#include "platform/data/query.h"

namespace fptest {
namespace {

using testsupport::Row;

// Expected message texts, compared exactly with the box text that grava reports as shown, so an
// accent or a space that differs fails the case; the cases pair kDescricao to kSefaz and
// kTipoBaixa with warningYes, and kMesmoTipo with atencao.
const QString kDescricao = QStringLiteral("É necessário informar uma Descrição !");
const QString kTipoPagamento = QStringLiteral("É necessário informar um Tipo de Pagamento !");
const QString kEspecie = QStringLiteral("É necessário informar uma Espécie de Cobrança !");
const QString kSefaz = QStringLiteral("É necessário informar o Código Sefaz !");
// Shown for kinds 7 and 8 with SEFAZ code 04; codes 05, 10 and 99 get past it.
const QString kMenorQue5 = QStringLiteral(
    "Atenção! O Código Sefaz não poderá ser menor que 5 para este Tipo de Pagamento.");
// The three code-99 messages go through warningOk: empty description, then too short, then an
// OUTROS-like value.
const QString kMeioVazio = QStringLiteral(
    "Atenção! Quando selecionado o Meio de Pagamento Sefaz igual a 99 - Outros, é necessário "
    "informar a Descrição do Meio de Pagamento na aba NF-e! Por favor, verifique!");
// The length counts blanks as characters only for refusal: " " (one blank) and "X" both get this
// message, while "XY" passes.
const QString kMeioCurto = QStringLiteral(
    "Atenção! A Descrição do Meio de Pagamento deverá ter no mínimo 2 posições e deverá ser "
    "diferente de \"OUTROS\"! Por favor, verifique!");
// The table gives this for "OUTRAS" and for lower-case "outros", yet "OUTROS CARTOES" passes, so
// longer text starting with OUTROS is accepted.
const QString kMeioOutros = QStringLiteral(
    "Atenção! A Descrição do Meio de Pagamento deverá ser diferente de \"OUTROS\"! Por favor, "
    "verifique!");
const QString kMesmoTipo =
    QStringLiteral("Já existe um registro com o mesmo Tipo de Pagamento. Por favor, verifique.");
const QString kTipoBaixa = QStringLiteral("É necessário informar o Tipo Baixa !");

// Builds the history-in-use message with '\r' breaks; for example historicoEmUso("SANGRIA", "1")
// ends with "Para o tipo SANGRIA na Empresa: 1".
QString historicoEmUso(const char* tipo, const char* empresa) {
    return QStringLiteral(
               "O Histórico Bancário Informado Para a Forma de Pagamento já Existe Informado no "
               "\rCadastro de Parâmetros na aba Movimentação Caixa.\rPara o tipo ") +
           QString::fromLatin1(tipo) + QStringLiteral(" na Empresa: ") +
           QString::fromLatin1(empresa);
}

// A new method that passes every check: "A Prazo" kind, species 1, SEFAZ code 05.
const Values kValido = {{"DESCRICAO", QStringLiteral("CREDIARIO")},
                        {"TIPO_PAGAMENTO", 11},
                        {"ID_ESPECIE_COBRANCA", 1},
                        {"CODIGO_FORMA_PGTO_SEFAZ", QStringLiteral("05")}};

// Appends the changes after the valid defaults rather than replacing them, so
// valido({{"TIPO_PAGAMENTO", 7}}) holds 11 and then 7; the cases rely on the later entry of a
// field winning when novo applies them in order.
Values valido(const Values& changes) {
    Values values = kValido;
    values.insert(values.end(), changes.begin(), changes.end());
    return values;
}

// Reads the record with identifier 8, the first one a new record gets after the seven seeded
// methods.
constexpr char kNovaLinha[] =
    "SELECT CODIGO_FORMA_PAGAMENTO, DESCRICAO, TIPO_PAGAMENTO, CODIGO_FORMA_PGTO_SEFAZ, "
    "DESC_MEIO_PAGAMENTO_SEFAZ FROM NORVA_PDV.FORMA_PAGAMENTO WHERE ID_FORMA_PAGAMENTO = 8";

// The list joins each method to the descriptions of its species and write-off type: the inserted
// code 0 has no species and write-off type 3, and it reads as empty and "Banco", while the seeded
// codes 1 to 7 read "Carteira" and no write-off type.
TEST_F(FormaPagamentoTest, ListReadsEveryMethodInCodeOrderWithItsDescriptions) {
    exec(
        "INSERT INTO NORVA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO, "
        "DESCRICAO, TIPO_PAGAMENTO, CODIGO_TIPO_BAIXA) VALUES (20, 0, 'SEM ESPECIE', 4, 3)");
    EXPECT_EQ(screen_->findChild<data::Query*>(QStringLiteral("MainTable")), screen_->MainTable);
    // The dataset was opened before the insert, so it is closed and reopened to read the new row;
    // 8 records are seven seeded plus this one.
    table().close();
    table().open();
    ASSERT_EQ(table().recordCount(), 8);
    std::vector<Row> read;
    for (table().first(); !table().eof(); table().next()) {
        read.push_back(
            {table().fieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO")).asString().toStdString(),
             table().fieldByName(QStringLiteral("ESPECIE_COBRANCA")).asString().toStdString(),
             table().fieldByName(QStringLiteral("TIPO_BAIXA")).asString().toStdString()});
    }
    EXPECT_EQ(read, (std::vector<Row>{{"0", "", "Banco"},
                                      {"1", "Carteira", ""},
                                      {"2", "Carteira", ""},
                                      {"3", "Carteira", ""},
                                      {"4", "Carteira", ""},
                                      {"5", "Carteira", ""},
                                      {"6", "Carteira", ""},
                                      {"7", "Carteira", ""}}));
}

// A new record gets identifier and code 8, one past the seeded 7, active and in the closing, SEFAZ
// code the string "99", not settled on issue, and the other listed fields null.
TEST_F(FormaPagamentoTest, NewRecordTakesItsDefaultsAndIsWritten) {
    novo();
    EXPECT_EQ(table().fieldByName(QStringLiteral("ID_FORMA_PAGAMENTO")).asFloat(), 8);
    EXPECT_EQ(table().fieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO")).asFloat(), 8);
    EXPECT_EQ(table().fieldByName(QStringLiteral("ATIVO")).asInteger(), 1);
    EXPECT_EQ(table().fieldByName(QStringLiteral("INCLUIR_NO_FECHAMENTO")).asInteger(), 1);
    EXPECT_EQ(table().fieldByName(QStringLiteral("CODIGO_FORMA_PGTO_SEFAZ")).value(),
              QVariant(QStringLiteral("99")));
    EXPECT_EQ(table().fieldByName(QStringLiteral("LIQUIDA_TITULO_DATA_EMISSAO")).asInteger(), 0);
    for (const char* empty :
         {"DESCRICAO", "TIPO_PAGAMENTO", "ID_ESPECIE_COBRANCA", "CODIGO_HISTORICO_BANCARIO",
          "CODIGO_TIPO_BAIXA", "DESC_MEIO_PAGAMENTO_SEFAZ"}) {
        EXPECT_TRUE(table().fieldByName(QString::fromLatin1(empty)).isNull()) << empty;
    }

    set({{"DESCRICAO", QStringLiteral("VALE")},
         {"TIPO_PAGAMENTO", 4},
         {"ID_ESPECIE_COBRANCA", 1},
         {"DESC_MEIO_PAGAMENTO_SEFAZ", QStringLiteral("VALE PRESENTE")}});
    // Passes because code 99 comes with a description of at least two characters that is not
    // OUTROS, and kind 4 is not one of the kinds held to code 5 or more.
    const Attempt attempt = grava();
    EXPECT_TRUE(attempt.written) << attempt.error.toStdString();
    EXPECT_EQ(attempt.shown, std::vector<Message>{});
    EXPECT_EQ(rows("SELECT ID_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO, DESCRICAO, TIPO_PAGAMENTO, "
                   "ATIVO, INCLUIR_NO_FECHAMENTO, CODIGO_FORMA_PGTO_SEFAZ, "
                   "DESC_MEIO_PAGAMENTO_SEFAZ, LIQUIDA_TITULO_DATA_EMISSAO "
                   "FROM NORVA_PDV.FORMA_PAGAMENTO WHERE ID_FORMA_PAGAMENTO = 8"),
              (std::vector<Row>{{"8", "8", "VALE", "4", "1", "1", "99", "VALE PRESENTE", "0"}}));

    // The next new record takes the next identifier and code.
    novo();
    // The written record counts, so identifier and code both move on to 9.
    EXPECT_EQ(table().fieldByName(QStringLiteral("ID_FORMA_PAGAMENTO")).asFloat(), 9);
    EXPECT_EQ(table().fieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO")).asFloat(), 9);
}

// One row of the table-driven check test: the name goes to SCOPED_TRACE and the message, when set,
// is the only box expected.
struct PostCase {
    const char* name;
    Values values;                   // of the new record
    std::optional<Message> message;  // none: the record is written
};

// One table for the checks that look only at the record; each case starts a new record.
TEST_F(FormaPagamentoTest, ChecksBeforePostStopAtTheFirstFailure) {
    // The cases follow the order in which the checks fire: description, kind, species, SEFAZ code,
    // code at least 5 for kinds 7 and 8, same kind already present, and the code-99 description; a
    // record that fails two checks shows only the first.
    const std::vector<PostCase> cases = {
        {"no input at all: the description comes first", {}, warningYes(kDescricao)},
        {"blanks only", valido({{"DESCRICAO", QStringLiteral("   ")}}), warningYes(kDescricao)},
        {"blanks and control characters", valido({{"DESCRICAO", QStringLiteral(" \t\r ")}}),
         warningYes(kDescricao)},
        {"no kind", valido({{"TIPO_PAGAMENTO", QVariant()}}), warningYes(kTipoPagamento)},
        {"no species", valido({{"ID_ESPECIE_COBRANCA", QVariant()}}), warningYes(kEspecie)},
        {"species 0", valido({{"ID_ESPECIE_COBRANCA", 0}}), warningYes(kEspecie)},
        {"no SEFAZ code", valido({{"CODIGO_FORMA_PGTO_SEFAZ", QVariant()}}), warningYes(kSefaz)},
        {"voucher with code 04", valido({{"TIPO_PAGAMENTO", 7}, {"CODIGO_FORMA_PGTO_SEFAZ", "04"}}),
         warningYes(kMenorQue5)},
        {"voucher with code 05", valido({{"TIPO_PAGAMENTO", 7}, {"CODIGO_FORMA_PGTO_SEFAZ", "05"}}),
         std::nullopt},
        {"voucher with code 10", valido({{"TIPO_PAGAMENTO", 7}, {"CODIGO_FORMA_PGTO_SEFAZ", "10"}}),
         std::nullopt},
        {"voucher with code 99",
         valido({{"TIPO_PAGAMENTO", 7},
                 {"CODIGO_FORMA_PGTO_SEFAZ", "99"},
                 {"DESC_MEIO_PAGAMENTO_SEFAZ", "VALE REFEICAO"}}),
         std::nullopt},
        // The ticket of code 7 exists: past the SEFAZ check, a new ticket meets the next one.
        {"ticket with code 04", valido({{"TIPO_PAGAMENTO", 8}, {"CODIGO_FORMA_PGTO_SEFAZ", "04"}}),
         warningYes(kMenorQue5)},
        {"ticket with code 05", valido({{"TIPO_PAGAMENTO", 8}, {"CODIGO_FORMA_PGTO_SEFAZ", "05"}}),
         atencao(kMesmoTipo)},
        {"ticket with code 10", valido({{"TIPO_PAGAMENTO", 8}, {"CODIGO_FORMA_PGTO_SEFAZ", "10"}}),
         atencao(kMesmoTipo)},
        {"ticket with code 99",
         valido({{"TIPO_PAGAMENTO", 8},
                 {"CODIGO_FORMA_PGTO_SEFAZ", "99"},
                 {"DESC_MEIO_PAGAMENTO_SEFAZ", "VALE ALIMENTACAO"}}),
         atencao(kMesmoTipo)},
        {"code 99 without description", valido({{"CODIGO_FORMA_PGTO_SEFAZ", "99"}}),
         warningOk(kMeioVazio)},
        {"code 99, one character",
         valido({{"CODIGO_FORMA_PGTO_SEFAZ", "99"}, {"DESC_MEIO_PAGAMENTO_SEFAZ", "X"}}),
         warningOk(kMeioCurto)},
        {"code 99, one blank",
         valido({{"CODIGO_FORMA_PGTO_SEFAZ", "99"}, {"DESC_MEIO_PAGAMENTO_SEFAZ", " "}}),
         warningOk(kMeioCurto)},
        {"code 99, two characters",
         valido({{"CODIGO_FORMA_PGTO_SEFAZ", "99"}, {"DESC_MEIO_PAGAMENTO_SEFAZ", "XY"}}),
         std::nullopt},
        {"code 99, OUTRAS",
         valido({{"CODIGO_FORMA_PGTO_SEFAZ", "99"}, {"DESC_MEIO_PAGAMENTO_SEFAZ", "OUTRAS"}}),
         warningOk(kMeioOutros)},
        {"code 99, outros",
         valido({{"CODIGO_FORMA_PGTO_SEFAZ", "99"}, {"DESC_MEIO_PAGAMENTO_SEFAZ", "outros"}}),
         warningOk(kMeioOutros)},
        {"code 99, begins with OUTROS",
         valido(
             {{"CODIGO_FORMA_PGTO_SEFAZ", "99"}, {"DESC_MEIO_PAGAMENTO_SEFAZ", "OUTROS CARTOES"}}),
         std::nullopt},
        {"settled on issue with a write-off type",
         valido({{"LIQUIDA_TITULO_DATA_EMISSAO", 1}, {"CODIGO_TIPO_BAIXA", 3}}), std::nullopt},
        {"bank history no company uses", valido({{"CODIGO_HISTORICO_BANCARIO", 30}}), std::nullopt},
    };
    // Company 1 uses histories 10 and 20, so the last case's history 30 meets no company and
    // passes.
    parametros(1, 10, 20, QVariant(), QVariant());
    for (const PostCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh new record, so values from the previous case do not carry
        // over.
        novo(c.values);
        const Attempt attempt = grava(c.message);
        const std::vector<Message> expected =
            c.message ? std::vector<Message>{*c.message} : std::vector<Message>{};
        EXPECT_EQ(attempt.shown, expected);
        EXPECT_TRUE(attempt.error.isEmpty()) << attempt.error.toStdString();
        // Counting codes above 7 finds the one written record whatever code it got, and 0 when the
        // record was refused.
        const int stored =
            std::stoi(value("SELECT COUNT(*) FROM NORVA_PDV.FORMA_PAGAMENTO "
                            "WHERE CODIGO_FORMA_PAGAMENTO > 7"));
        if (c.message) {
            EXPECT_TRUE(attempt.aborted);
            // The refused record stays in insert state for the user to correct.
            EXPECT_EQ(table().state(), data::Query::State::Insert);
            EXPECT_EQ(stored, 0);
            // Cancelling drops the refused insert so that the next novo starts clean.
            table().cancel();
        } else {
            EXPECT_TRUE(attempt.written);
            EXPECT_EQ(stored, 1);
            // Deleting the written row and reopening leaves the seven seeded methods, so the next
            // case meets the same duplicate-kind rule and code 8 again.
            exec("DELETE FROM NORVA_PDV.FORMA_PAGAMENTO WHERE CODIGO_FORMA_PAGAMENTO > 7");
            table().close();
            table().open();
        }
    }
}

// With a SEFAZ code other than 99, the description typed in the NF-e tab is not stored: the row
// shows an empty last column.
TEST_F(FormaPagamentoTest, PaymentMeansDescriptionIsDroppedForCodesOtherThan99) {
    novo(valido({{"CODIGO_FORMA_PGTO_SEFAZ", QStringLiteral("01")},
                 {"DESC_MEIO_PAGAMENTO_SEFAZ", QStringLiteral("SOBROU")}}));
    const Attempt attempt = grava();
    EXPECT_TRUE(attempt.written) << attempt.error.toStdString();
    EXPECT_EQ(attempt.shown, std::vector<Message>{});
    EXPECT_EQ(rows(kNovaLinha), (std::vector<Row>{{"8", "CREDIARIO", "11", "01", ""}}));
}

// The description is cleared before the write-off-type check refuses the save, so the field is
// already null in the record that stays in insert state, while DESCRICAO keeps its value.
TEST_F(FormaPagamentoTest, PaymentMeansDescriptionIsDroppedEvenWhenALaterCheckFails) {
    novo(valido({{"CODIGO_FORMA_PGTO_SEFAZ", QStringLiteral("01")},
                 {"DESC_MEIO_PAGAMENTO_SEFAZ", QStringLiteral("SOBROU")},
                 {"LIQUIDA_TITULO_DATA_EMISSAO", 1}}));
    const Attempt attempt = grava(warningYes(kTipoBaixa));
    EXPECT_TRUE(attempt.aborted);
    EXPECT_TRUE(table().fieldByName(QStringLiteral("DESC_MEIO_PAGAMENTO_SEFAZ")).isNull());
    EXPECT_EQ(table().fieldByName(QStringLiteral("DESCRICAO")).asString(),
              QStringLiteral("CREDIARIO"));
}

// One history case: the parameter rows to store, the history of the new record, and the message
// text, if any, that atencao shows.
struct HistoryCase {
    const char* name;
    std::vector<std::vector<QVariant>> parametros;  // company, then the four histories
    QVariant historico;
    std::optional<QString> message;
};

// The cases show the column order after the company: opening, closing, withdrawal, replenishment.
TEST_F(FormaPagamentoTest, BankHistoryOfACashMovementIsRefused) {
    const QVariant none;
    // In the first case company 4 has 10 as withdrawal and company 2 has 10 as closing, and the
    // message names closing in company 2; an empty history matches a stored 0 but not 20.
    const std::vector<HistoryCase> cases = {
        {"closing of company 4 and withdrawal of company 2: the column order decides",
         {{4, none, none, 10, none}, {2, none, 10, none, none}},
         10,
         historicoEmUso("FECHAMENTO", "2")},
        {"opening of companies 5 and 3: the lowest company",
         {{5, 10, none, none, none}, {3, 10, none, none, none}},
         10,
         historicoEmUso("ABERTURA", "3")},
        {"withdrawal", {{1, 20, 20, 10, 20}}, 10, historicoEmUso("SANGRIA", "1")},
        {"replenishment", {{7, 20, 20, 20, 10}}, 10, historicoEmUso("SUPRIMENTO", "7")},
        {"an empty history meets a company with 0",
         {{6, 20, 20, 20, 0}},
         none,
         historicoEmUso("SUPRIMENTO", "6")},
        {"another history", {{4, 20, 20, 20, 20}, {2, none, none, none, none}}, 10, std::nullopt},
        {"an empty history and no 0", {{4, 20, 20, 20, 20}}, none, std::nullopt},
    };
    for (const HistoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from only its own parameter rows, so a match from an earlier case
        // cannot leak in.
        exec("DELETE FROM NORVA_PDV.PARAMETRO_EMPRESA");
        for (const std::vector<QVariant>& p : c.parametros) {
            parametros(p[0].toInt(), p[1], p[2], p[3], p[4]);
        }
        novo(valido({{"CODIGO_HISTORICO_BANCARIO", c.historico}}));
        // The focus starts in the write-off edit so the test can see it move to the history edit
        // on refusal and stay put otherwise.
        focus("dbedtTipoBaixa");
        const std::optional<Message> message =
            c.message ? std::optional<Message>(atencao(*c.message)) : std::nullopt;
        const Attempt attempt = grava(message);
        const std::vector<Message> expected =
            message ? std::vector<Message>{*message} : std::vector<Message>{};
        EXPECT_EQ(attempt.shown, expected);
        EXPECT_EQ(attempt.written, !c.message);
        EXPECT_EQ(value("SELECT COUNT(*) FROM NORVA_PDV.FORMA_PAGAMENTO WHERE "
                        "CODIGO_FORMA_PAGAMENTO = 8"),
                  c.message ? "0" : "1");
        if (c.message) {
            EXPECT_EQ(focused(), edit("dbedtHistoricoBanc"));
            table().cancel();
        } else {
            EXPECT_EQ(focused(), edit("dbedtTipoBaixa"));
            exec("DELETE FROM NORVA_PDV.FORMA_PAGAMENTO WHERE CODIGO_FORMA_PAGAMENTO = 8");
            table().close();
            table().open();
        }
    }
}

// The seeded method of code 7 is the only ticket (kind 8), as the query below shows.
TEST_F(FormaPagamentoTest, OnlyOneTicket) {
    // A second ticket is refused.
    novo(valido({{"TIPO_PAGAMENTO", 8}, {"CODIGO_FORMA_PGTO_SEFAZ", QStringLiteral("10")}}));
    Attempt attempt = grava(atencao(kMesmoTipo));
    EXPECT_EQ(attempt.shown, std::vector<Message>{atencao(kMesmoTipo)});
    EXPECT_TRUE(attempt.aborted);
    table().cancel();
    // So is a method altered into a ticket.
    altera(3, {{"TIPO_PAGAMENTO", 8}, {"CODIGO_FORMA_PGTO_SEFAZ", QStringLiteral("10")}});
    attempt = grava(atencao(kMesmoTipo));
    EXPECT_EQ(attempt.shown, std::vector<Message>{atencao(kMesmoTipo)});
    EXPECT_TRUE(attempt.aborted);
    table().cancel();
    EXPECT_EQ(rows("SELECT CODIGO_FORMA_PAGAMENTO FROM NORVA_PDV.FORMA_PAGAMENTO "
                   "WHERE TIPO_PAGAMENTO = 8"),
              (std::vector<Row>{{"7"}}));

    // The only ticket itself may change.
    altera(7, {{"DESCRICAO", QStringLiteral("TICKET REFEICAO")}});
    attempt = grava();
    EXPECT_TRUE(attempt.written) << attempt.error.toStdString();
    EXPECT_EQ(attempt.shown, std::vector<Message>{});
    EXPECT_EQ(rows("SELECT CODIGO_FORMA_PAGAMENTO, DESCRICAO FROM NORVA_PDV.FORMA_PAGAMENTO "
                   "WHERE TIPO_PAGAMENTO = 8"),
              (std::vector<Row>{{"7", "TICKET REFEICAO"}}));
}

// One settled-on-issue case: the edit focused before saving, the write-off type, and whether the
// save is refused.
struct SettledCase {
    const char* name;
    const char* focusBefore;
    QVariant tipoBaixa;
    bool refused;
};

// The write-off type is required only when LIQUIDA_TITULO_DATA_EMISSAO is 1 and its edit does not
// hold the focus; a refusal moves the focus to that edit.
TEST_F(FormaPagamentoTest, SettledOnIssueNeedsAWriteOffTypeUnlessItsEditHasTheFocus) {
    const std::vector<SettledCase> cases = {
        {"focus elsewhere, no write-off type", "dbedtHistoricoBanc", QVariant(), true},
        {"focus in the write-off type edit", "dbedtTipoBaixa", QVariant(), false},
        {"focus elsewhere, a write-off type", "dbedtHistoricoBanc", 3, false},
    };
    for (const SettledCase& c : cases) {
        SCOPED_TRACE(c.name);
        novo(valido({{"LIQUIDA_TITULO_DATA_EMISSAO", 1}, {"CODIGO_TIPO_BAIXA", c.tipoBaixa}}));
        focus(c.focusBefore);
        const std::optional<Message> message =
            c.refused ? std::optional<Message>(warningYes(kTipoBaixa)) : std::nullopt;
        const Attempt attempt = grava(message);
        EXPECT_EQ(attempt.shown,
                  c.refused ? std::vector<Message>{*message} : std::vector<Message>{});
        EXPECT_EQ(attempt.written, !c.refused) << attempt.error.toStdString();
        const std::vector<Row> stored = rows(
            "SELECT LIQUIDA_TITULO_DATA_EMISSAO, CODIGO_TIPO_BAIXA FROM NORVA_PDV.FORMA_PAGAMENTO "
            "WHERE CODIGO_FORMA_PAGAMENTO = 8");
        if (c.refused) {
            EXPECT_EQ(focused(), edit("dbedtTipoBaixa"));
            EXPECT_EQ(stored, std::vector<Row>{});
            table().cancel();
        } else {
            EXPECT_EQ(focused(), edit(c.focusBefore));
            // Both cases that pass store 1 and their write-off type, which is empty when none was
            // given.
            EXPECT_EQ(stored, (std::vector<Row>{{"1", c.tipoBaixa.toString().toStdString()}}));
            exec("DELETE FROM NORVA_PDV.FORMA_PAGAMENTO WHERE CODIGO_FORMA_PAGAMENTO = 8");
            table().close();
            table().open();
        }
    }
}

// The global names the newest list's detail screen; a list's rules look at its own.
TEST_F(FormaPagamentoTest, RulesLookAtTheListsOwnDetailScreen) {
    // Settled on issue with no write-off type, with the focus in the write-off edit of this list's
    // detail screen, which is the case that passes.
    novo(valido({{"LIQUIDA_TITULO_DATA_EMISSAO", 1}}));
    focus("dbedtTipoBaixa");
    // A second list takes over the global detail screen, whose focus is not in the write-off edit.
    TF_FormaPagamentoPDV newer;
    ASSERT_NE(F_FormaPagamentoPDVDetalhe, screen_->detalhe());
    // The save passes only because the rule reads focus from screen_'s own detail screen; reading
    // the global one would refuse it with kTipoBaixa.
    const Attempt attempt = grava();
    EXPECT_TRUE(attempt.written) << attempt.error.toStdString();
    EXPECT_EQ(attempt.shown, std::vector<Message>{});
}

TEST_F(FormaPagamentoTest, SystemRecordsCannotBeDeleted) {
    const Message refused =
        atencao(QStringLiteral("Exclusão não Permitida !\rRegistro Padrão do Sistema."));
    // Codes 1 and 6 are refused as system records, and the dataset keeps all seven rows.
    for (int codigo : {1, 6}) {
        SCOPED_TRACE(codigo);
        const Attempt attempt = exclui(codigo, refused);
        EXPECT_EQ(attempt.shown, std::vector<Message>{refused});
        EXPECT_TRUE(attempt.aborted);
        EXPECT_EQ(table().recordCount(), 7);
    }
    // Code 7 is not protected and is deleted, leaving codes 1 to 6.
    const Attempt attempt = exclui(7);
    EXPECT_TRUE(attempt.written) << attempt.error.toStdString();
    EXPECT_EQ(attempt.shown, std::vector<Message>{});
    EXPECT_EQ(rows("SELECT CODIGO_FORMA_PAGAMENTO FROM NORVA_PDV.FORMA_PAGAMENTO ORDER BY 1"),
              (std::vector<Row>{{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}}));
}

TEST_F(FormaPagamentoTest, MissingSequenceStopsTheNewRecord) {
    // The identifier comes from this sequence row; without it the insert throws.
    exec("DELETE FROM NORVA_PDV.SYS_SEQUENCE WHERE NAME = 'SQ_FORMA_PAGAMENTO'");
    QString error;
    try {
        // insert is called directly so its exception reaches this catch.
        table().insert();
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(error, QStringLiteral("Sequence NORVA_PDV.SQ_FORMA_PAGAMENTO não existe!"));
    // The code is left null because the insert stops at the missing sequence, and after the cancel
    // the table still holds seven rows.
    EXPECT_TRUE(table().fieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO")).isNull());
    table().cancel();
    EXPECT_EQ(value("SELECT COUNT(*) FROM NORVA_PDV.FORMA_PAGAMENTO"), "7");
}

TEST_F(FormaPagamentoTest, UnreadableGreatestCodeGivesCode0) {
    // With the code column renamed, the greatest code cannot be read, and the new code falls back
    // to 0.0 as a double.
    exec("ALTER TABLE NORVA_PDV.FORMA_PAGAMENTO RENAME COLUMN CODIGO_FORMA_PAGAMENTO TO CODIGO");
    novo();
    EXPECT_EQ(table().fieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO")).value(), QVariant(0.0));
    // The identifier comes from the sequence, so it is still 8 while the code is 0.
    EXPECT_EQ(table().fieldByName(QStringLiteral("ID_FORMA_PAGAMENTO")).asFloat(), 8);
    EXPECT_EQ(table().fieldByName(QStringLiteral("ATIVO")).asInteger(), 1);
    table().cancel();
    EXPECT_EQ(value("SELECT COUNT(*) FROM NORVA_PDV.FORMA_PAGAMENTO"), "7");
}

}  // namespace
}  // namespace fptest
