/*
 * Builds the shared fixture for the payment-method tests. SetUp seeds a fresh suite through the
 * test session with one species, one bank write-off type, credit histories 10 to 30 and seven
 * payment methods, then opens the list screen, after which the detail screen's global pointer must
 * be set. Tests move the list's query with novo or altera, set fields with set, and write through
 * grava or exclui, which both go through run. The message builders give each expected box in the
 * shape the answerer records, so a test compares whole vectors of shown boxes. TearDown drops the
 * screen and flushes its deferred delete before the members holding the database and session go.
 */
#include "formapagamento_fixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <exception>
#include <functional>

#include "pdv/U_FormaPagamentoPDV.h"
#include "pdv/U_FormaPagamentoPDVDetalhe.h"
#include "platform/abort.h"
#include "platform/data/database.h"
#include "platform/data/query.h"
#include "platform/data/transactionscope.h"
#include "suite/login.h"
#include "suite/suite.h"
#include "support/input.h"
#include "support/modal_answerer.h"

namespace fptest {
namespace {

// The rules' texts separate lines with a carriage return, while the recorded box holds line feeds,
// so each "\r" is turned into "\n". Without that, a text like "Tipo Baixa Inválido!\r..." would
// never equal the box that was shown.
Message box(const char* form, const char* caption, QMessageBox::Icon icon,
            QMessageBox::StandardButton button, const QString& text) {
    QString lines = text;
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return Message{.objectName = QString::fromLatin1(form),
                   .caption = QString::fromUtf8(caption),
                   .text = lines,
                   .icon = icon,
                   .buttons = button};
}

// The answerer is armed before change runs, because change may raise the box itself. It answers
// with the expected message's only button, the one stored in buttons. When expected is empty
// nothing is armed, so any box that appears is recorded as unexpected.
Attempt run(data::Database& database, data::Query& query, const std::optional<Message>& expected,
            const std::function<void()>& change) {
    uitest::ModalAnswerer answerer;
    if (expected) {
        answerer.answer(static_cast<QMessageBox::StandardButton>(expected->buttons.toInt()));
    }
    Attempt result;
    try {
        data::TransactionScope transaction(database);
        change();
        // Applying the cached updates inside the scope means a rule that throws while they are
        // written leaves no commit behind. The cache is committed only after the transaction
        // itself is, so on any failure the query keeps its pending changes.
        query.applyUpdates();
        transaction.commit();
        query.commitUpdates();
        result.written = true;
    } catch (const platform::Abort&) {
        result.aborted = true;
    } catch (const std::exception& e) {
        result.error = QString::fromUtf8(e.what());
    }
    // The boxes are copied on every path, including the failing ones, so a test can check the
    // message that went with an abort.
    result.shown.assign(answerer.boxes().begin(), answerer.boxes().end());
    EXPECT_EQ(answerer.pending(), 0) << "an expected message never came";
    return result;
}

}  // namespace

Message warningYes(const QString& text) {
    return box("WarningBox", "Aviso", QMessageBox::Warning, QMessageBox::Yes, text);
}

Message warningOk(const QString& text) {
    return box("WarningBox", "Aviso", QMessageBox::Warning, QMessageBox::Ok, text);
}

Message atencao(const QString& text) {
    return box("AtencaoBox", " Atenção ", QMessageBox::Warning, QMessageBox::Ok, text);
}

FormaPagamentoTest::FormaPagamentoTest() = default;
FormaPagamentoTest::~FormaPagamentoTest() = default;

void FormaPagamentoTest::SetUp() {
    // The screen's queries reach the suite through this library connection, which takes over the
    // session's handle. That way the rows exec inserts are seen by the screen without a separate
    // commit.
    database_ = std::make_unique<data::Database>(QString::fromLatin1(data::kDataBase));
    suite::prepareDatabase(*database_);
    database_->setHandle(session_->handle());

    exec(
        "INSERT INTO NORVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) "
        "VALUES (1, 'Carteira')");
    exec(
        "INSERT INTO NORVA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) "
        "VALUES (3, 'Banco', 'B', 1)");
    // Credit histories, which the detail screen's bank history check accepts.
    exec(
        "INSERT INTO NORVA_FIN.ESPECIE_MOVIMENTO (CODIGO_ESPECIE_MOVIMENTO, DESCRICAO, TIPO) "
        "VALUES (1, 'Credito', 'C')");
    // Each history uses species 1, the credit one, so all three pass the detail screen's bank
    // history check.
    for (int historico : {10, 20, 30}) {
        exec(
            "INSERT INTO NORVA_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO, "
            "CODIGO_ESPECIE_MOVIMENTO) VALUES (:H, 'Historico', 1)",
            {{"H", historico}});
    }
    struct Seed {
        int codigo;
        const char* descricao;
        int tipo;
        const char* sefaz;
    };
    const Seed seeds[] = {{1, "DINHEIRO", 1, "01"}, {2, "CHEQUE", 2, "02"},
                          {3, "CARTAO", 3, "03"},   {4, "DUPLICATA", 6, "15"},
                          {5, "PIX", 9, "17"},      {6, "A PRAZO", 11, "05"},
                          {7, "TICKET", 8, "10"}};
    for (const Seed& s : seeds) {
        exec(
            "INSERT INTO NORVA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO, "
            "DESCRICAO, TIPO_PAGAMENTO, ID_ESPECIE_COBRANCA, CODIGO_FORMA_PGTO_SEFAZ) "
            "VALUES (:C, :C, :D, :T, 1, :S)",
            {{"C", s.codigo},
             {"D", QString::fromLatin1(s.descricao)},
             {"T", s.tipo},
             {"S", QString::fromLatin1(s.sefaz)}});
    }
    // Puts the sequence at 7, the highest seeded code.
    exec("UPDATE NORVA_PDV.SYS_SEQUENCE SET LAST_VALUE = 7 WHERE NAME = 'SQ_FORMA_PAGAMENTO'");

    screen_ = std::make_unique<TF_FormaPagamentoPDV>();
    // Building the list screen must have set the detail screen's global pointer; every helper
    // below dereferences it.
    ASSERT_NE(F_FormaPagamentoPDVDetalhe, nullptr);
    screen_->MainTable->open();
    uitest::showActive(F_FormaPagamentoPDVDetalhe);
}

void FormaPagamentoTest::TearDown() {
    // The screen is dropped here, before the members that hold the database and the session are
    // destroyed in reverse order of declaration.
    screen_.reset();
    // The detail screen goes with a deferred delete.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

data::Query& FormaPagamentoTest::table() {
    return *screen_->MainTable;
}

QWidget* FormaPagamentoTest::edit(const char* name) const {
    return F_FormaPagamentoPDVDetalhe->findChild<QWidget*>(QString::fromLatin1(name));
}

void FormaPagamentoTest::focus(const char* name) {
    QWidget* widget = edit(name);
    ASSERT_NE(widget, nullptr) << name;
    uitest::showActive(F_FormaPagamentoPDVDetalhe);
    widget->setFocus();
    ASSERT_TRUE(uitest::processUntil([widget] { return widget->hasFocus(); })) << name;
}

QWidget* FormaPagamentoTest::focused() const {
    return F_FormaPagamentoPDVDetalhe->focusWidget();
}

void FormaPagamentoTest::novo(const Values& values) {
    table().insert();
    set(values);
}

void FormaPagamentoTest::altera(int codigo, const Values& values) {
    // Scans from the first row and leaves the cursor on the match, which edit() then acts on. FAIL
    // only returns from this function, so the caller goes on with the query in browse state.
    for (table().first(); !table().eof(); table().next()) {
        if (table().fieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO")).asInteger() == codigo) {
            table().edit();
            set(values);
            return;
        }
    }
    FAIL() << "no row of code " << codigo;
}

void FormaPagamentoTest::set(const Values& values) {
    for (const auto& [name, v] : values) {
        table().fieldByName(QString::fromLatin1(name)).setValue(v);
    }
}

// post() runs inside run, so a box raised while posting is answered and recorded like one raised
// while applying.
Attempt FormaPagamentoTest::grava(const std::optional<Message>& expected) {
    return run(*database_, table(), expected, [this] { table().post(); });
}

Attempt FormaPagamentoTest::exclui(int codigo, const std::optional<Message>& expected) {
    for (table().first(); !table().eof(); table().next()) {
        if (table().fieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO")).asInteger() == codigo) {
            // The delete runs while the cursor is on the matched row, so that row is the one
            // removed.
            return run(*database_, table(), expected, [this] { table().deleteRecord(); });
        }
    }
    // When no row matches, an all-false Attempt is returned next to the failure: nothing written,
    // aborted or shown.
    ADD_FAILURE() << "no row of code " << codigo;
    return {};
}

void FormaPagamentoTest::exec(const std::string& sql, const testsupport::Params& params) {
    // An empty error text means the statement ran. Because the assertion sits in a void function,
    // a failed insert only returns from exec, so callers that must stop check HasFatalFailure
    // themselves.
    ASSERT_EQ(testsupport::executeError(*session_, sql, params), "") << sql;
}

std::vector<testsupport::Row> FormaPagamentoTest::rows(const std::string& sql,
                                                       const testsupport::Params& params) {
    return testsupport::queryRows(*session_, sql, params);
}

std::string FormaPagamentoTest::value(const std::string& sql, const testsupport::Params& params) {
    return testsupport::queryValue(*session_, sql, params);
}

// Writes one company row whose four bank history columns take the given values in the order
// abertura, fechamento, sangria, suprimentos. A null QVariant leaves that column empty.
void FormaPagamentoTest::parametros(int empresa, const QVariant& abertura,
                                    const QVariant& fechamento, const QVariant& sangria,
                                    const QVariant& suprimentos) {
    exec(
        "INSERT INTO NORVA_PDV.PARAMETRO_EMPRESA (CODIGO_EMPRESA, SEQUENCIAL_HIST_ABERTURA, "
        "SEQUENCIAL_HIST_FECHAMENTO, SEQUENCIAL_HIST_SANGRIA, SEQUENCIAL_HIST_SUPRIMENTOS) "
        "VALUES (:E, :A, :F, :S, :P)",
        {{"E", empresa}, {"A", abertura}, {"F", fechamento}, {"S", sangria}, {"P", suprimentos}});
}

}  // namespace fptest
