/*
 * Helpers for tests of the PDV change guard. Installation owns a fresh empty suite, a session on
 * it and a data::Database bound to that session's handle; its insert helpers write companies,
 * terminals, coupons, openings and closings through the session, and runGuard calls
 * ExisteCaixaAbertoPDV against those rows. RecordingObserver collects the guard's progress and
 * messages and can cancel at a chosen terminal, and runGuard copies them into a GuardRun together
 * with the result or the exception's text. The message helpers build the texts the guard is
 * expected to show, for comparison.
 */
#include "guard_fixture.h"

#include <QTcpServer>
#include <exception>

#include "platform/data/database.h"
#include "simulatorprocess.h"
#include "suite/login.h"
#include "suite/suite.h"

namespace pdvtest {

Endpoint endpointAt(quint16 port) {
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(port);
    return {base + QStringLiteral("/wsdl/IsDM"), base + QStringLiteral("/soap/IsDM"),
            QStringLiteral("IsDMservice"), QStringLiteral("IsDMPort")};
}

// Listening with no port given lets the system pick a free loopback port; the server closes when
// it goes out of scope on return, leaving that port with no listener.
quint16 closedPort() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

Endpoint endpointOf(const testsupport::SimulatorProcess& simulator, int terminal) {
    return endpointAt(simulator.port(terminal));
}

// The fixed text is decoded as UTF-8, and \r separates it from the terminal part; pdv "3" and
// company "1" end the message with "\rPDV: 3 Empresa:1", with no space after "Empresa:".
QString onlineMessage(const QString& pdv, const QString& company) {
    return QString::fromUtf8(
               "Operação não permitida! Já existe Caixa Aberto no PDV Online! Para alterar os "
               "dados é necessário que todos os \"Caixas\" estejam fechados!\rPDV: ") +
           pdv + QStringLiteral(" Empresa:") + company;
}

QString serviceDownMessage(const QString& pdv, const QString& company) {
    return QString::fromUtf8(
               "Operação não permitida! Webservice do PDV fora de operação! Para alterar os "
               "dados é necessário que o WebServie esteja Ativo!\rPDV: ") +
           pdv + QStringLiteral(" Empresa:") + company;
}

QString offlineMessage(const QString& pdv, const QString& company) {
    return QString::fromUtf8(
               "Operação não permitida! Já existe Caixa Aberto no PDV Offline! Para alterar os "
               "dados é necessário que todos os \"Caixas\" estejam fechados!\rPDV: ") +
           pdv + QStringLiteral(" Empresa:") + company;
}

// Lets gtest print a Progress in failures, as "PDV 3 of company 1, 2 of 5".
void PrintTo(const Progress& progress, std::ostream* out) {
    *out << "PDV " << progress.pdv.toStdString() << " of company " << progress.company.toStdString()
         << ", " << progress.index << " of " << progress.total;
}

// The call is recorded before onProgress runs, so the callback and cancelled() already count it:
// with cancelAt 2, cancelled() turns true after the second progress call.
void RecordingObserver::progress(const QString& codigoPdv, const QString& codigoEmpresa, int index,
                                 int total) {
    visited.push_back({codigoPdv, codigoEmpresa, index, total});
    if (onProgress) {
        onProgress(index);
    }
}

// The database is prepared first and only then given the session's handle, so it works through the
// session that holds the installation's rows.
Installation::Installation() {
    database_ = std::make_unique<data::Database>(QString::fromLatin1(data::kDataBase));
    suite::prepareDatabase(*database_);
    database_->setHandle(session_->handle());
}

// Destroys the database, which uses the session's handle, before session_ and suite_ go.
Installation::~Installation() {
    database_.reset();
}

void Installation::exec(const std::string& sql, const testsupport::Params& params) {
    // A failing ASSERT_EQ only returns from exec, so the calling test goes on after the failure is
    // recorded.
    const std::string error = testsupport::executeError(*session_, sql, params);
    ASSERT_EQ(error, "") << sql;
}

void Installation::company(int code) {
    exec("INSERT INTO NORVA_PDV.PARAMETRO_EMPRESA (CODIGO_EMPRESA) VALUES (:C)", {{"C", code}});
}

void Installation::pdv(int sequencial, int company, int code, const QString& mode,
                       const QVariant& ativo, const Endpoint& endpoint) {
    // Empty texts become NULL, so the default Endpoint{} stores all four settings as NULL.
    const auto text = [](const QString& value) {
        return value.isEmpty() ? QVariant() : QVariant(value);
    };
    exec(
        "INSERT INTO NORVA_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, CODIGO_PDV, MODO_INTEGRACAO,"
        " ATIVO, WS_WSEPDV_HOST, WS_WSEPDV_URL, WS_WSEPDV_SERVICO, WS_WSEPDV_PORTA)"
        " VALUES (:S, :E, :C, :M, :A, :H, :U, :SV, :P)",
        {{"S", sequencial},
         {"E", company},
         {"C", code},
         {"M", mode},
         {"A", ativo},
         {"H", text(endpoint.host)},
         {"U", text(endpoint.url)},
         {"SV", text(endpoint.service)},
         {"P", text(endpoint.port)}});
}

void Installation::coupon(int sequencial, const QString& created, const QVariant& offlineId,
                          const QVariant& closing, const QVariant& offlineClosing) {
    // created must follow 'YYYY-MM-DD HH24:MI:SS' for TO_DATE; null closing and offlineClosing
    // leave the coupon covered by no closing.
    exec(
        "INSERT INTO NORVA_PDV.CUPOM (SEQUENCIAL_PDV, CRIACAO_DATA, ID_CUPOM_OFFLINE,"
        " ID_FECHAMENTO, ID_FECHAMENTO_OFFLINE)"
        " VALUES (:S, TO_DATE(:D, 'YYYY-MM-DD HH24:MI:SS'), :O, :F, :FO)",
        {{"S", sequencial},
         {"D", created},
         {"O", offlineId},
         {"F", closing},
         {"FO", offlineClosing}});
}

void Installation::opening(int sequencial, const QString& situacao) {
    exec("INSERT INTO NORVA_PDV.ABERTURA (SEQUENCIAL_PDV, SITUACAO) VALUES (:S, :SIT)",
         {{"S", sequencial}, {"SIT", situacao}});
}

void Installation::closing(int sequencial, const QString& opened, const QString& closed,
                           const QVariant& offlineId) {
    // opened and closed use the same 'YYYY-MM-DD HH24:MI:SS' text format as coupon creation.
    exec(
        "INSERT INTO NORVA_PDV.FECHAMENTO (SEQUENCIAL_PDV, DATA_ABERTURA, DATA_FECHAMENTO,"
        " ID_FECHAMENTO_OFFLINE) VALUES (:S, TO_DATE(:A, 'YYYY-MM-DD HH24:MI:SS'),"
        " TO_DATE(:F, 'YYYY-MM-DD HH24:MI:SS'), :O)",
        {{"S", sequencial}, {"A", opened}, {"F", closed}, {"O", offlineId}});
}

void Installation::queuedClosing(int sequencial, const QString& received, int offlineId) {
    exec(
        "INSERT INTO NORVA_PDV.FILA_RECEPCAO_FECHAMENTO (SEQUENCIAL_PONTO_VENDA, DATA,"
        " ID_FECHAMENTO_OFFLINE) VALUES (:S, TO_DATE(:D, 'YYYY-MM-DD HH24:MI:SS'), :O)",
        {{"S", sequencial}, {"D", received}, {"O", offlineId}});
}

// The observer is made fresh for each run, so visited and messages hold this run only.
GuardRun Installation::runGuard(double company, int callsInFlight,
                                const std::function<void(int index)>& onProgress,
                                std::size_t cancelAt) {
    RecordingObserver observer;
    observer.onProgress = onProgress;
    observer.cancelAt = cancelAt;
    GuardRun run;
    try {
        // On an exception refused stays false and error holds its text; the observer's records are
        // copied either way.
        run.refused = ExisteCaixaAbertoPDV(company, observer, callsInFlight);
    } catch (const std::exception& error) {
        run.error = QString::fromUtf8(error.what());
    }
    run.messages = observer.messages;
    run.visited = observer.visited;
    return run;
}

}  // namespace pdvtest
