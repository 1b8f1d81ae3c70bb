/*
 * Runs the PDV change guard: it loads the terminals to visit and walks them in order with a
 * TerminalChecker that classifies each one. Along the way it reports progress to the observer and
 * stops at the first terminal that is not free, or at a cancel. Only a refusal with a reason shows
 * a message. The two count helpers each ask the database about a single terminal.
 */
#include "pdv_change_guard.h"

#include "common/texts.h"
#include "formapagamento/formapagamento_sql.h"
#include "guardobserver.h"
#include "platform/data/database.h"
#include "platform/data/query.h"
#include "platform/data/temporaryquery.h"
#include "terminalchecker.h"

namespace {

// A count over the terminal's rows is above 0. The two sub-checks name the connection in
// lower case.
bool countAboveZero(const QStringList& sql, double sequencialPdv) {
    data::Query query;
    query.setDatabaseName(QString::fromLatin1(data::kDataBase));
    query.setSql(sql);
    query.setParam(QStringLiteral("P_SEQUENCIAL_PDV"), sequencialPdv);
    query.open();
    return query.fieldByName(QStringLiteral("QTDE")).asFloat() > 0;
}

}  // namespace

namespace pdv {

std::vector<GuardTerminal> guardTerminals(double codigoEmpresa) {
    data::TemporaryQuery query(formapagamento::SqlTerminaisGuarda());
    query.setParam(QStringLiteral("p_codigo_empresa"), codigoEmpresa);
    query.open();
    std::vector<GuardTerminal> terminals;
    // Rows are taken in the statement's order, which is the order the walk visits them.
    for (; !query.eof(); query.next()) {
        GuardTerminal terminal;
        terminal.sequencialPdv = query.fieldByName(QStringLiteral("sequencial_pdv")).asFloat();
        terminal.codigoPdv = query.fieldByName(QStringLiteral("codigo_pdv")).asString();
        terminal.codigoEmpresa = query.fieldByName(QStringLiteral("codigo_empresa")).asString();
        terminal.modoIntegracao = query.fieldByName(QStringLiteral("modo_integracao")).asString();
        terminals.push_back(terminal);
    }
    return terminals;
}

QString refusalMessage(TerminalState state, const GuardTerminal& terminal) {
    const char* reason = nullptr;
    switch (state) {
        case TerminalState::OpenCashRegister:
            reason = texts::pdv::kCaixaAbertoOnline;
            break;
        case TerminalState::ServiceDown:
            reason = texts::pdv::kWebserviceForaDeOperacao;
            break;
        case TerminalState::PendingCoupons:
            reason = texts::pdv::kCaixaAbertoOffline;
            break;
        case TerminalState::Free:
            // Free has no reason, so its message is empty; callers show a message only when it is
            // not empty.
            return {};
    }
    // The message joins, in this order, the reason, the PDV label, the terminal's code, the
    // company label and the company's code.
    return texts::pdv::traduz(reason) + texts::pdv::traduz(texts::pdv::kPdv) + terminal.codigoPdv +
           texts::pdv::traduz(texts::pdv::kEmpresa) + terminal.codigoEmpresa;
}

namespace {

struct Desfecho {
    bool recusa = false;
    QString mensagem;  // empty on a cancel
};

Desfecho percorre(double codigoEmpresa, GuardObserver& observer, int callsInFlight) {
    const std::vector<GuardTerminal> terminais = guardTerminals(codigoEmpresa);
    const int total = static_cast<int>(terminais.size());
    // Goes before the message shows, aborting the calls still running.
    TerminalChecker checker(terminais, callsInFlight, &observer);
    for (std::size_t i = 0; i < terminais.size(); ++i) {
        const GuardTerminal& terminal = terminais[i];
        observer.progress(terminal.codigoPdv, terminal.codigoEmpresa, static_cast<int>(i) + 1,
                          total);
        // Checked both before and after each terminal because the check may wait on the observer,
        // and the user can give up meanwhile; a cancel refuses without a message.
        if (observer.cancelled()) {
            return {true, {}};
        }
        const TerminalState state = checker.checkNext();
        if (observer.cancelled()) {
            return {true, {}};
        }
        // Stops at the first terminal in operation, so later terminals are never checked.
        if (state != TerminalState::Free) {
            return {true, refusalMessage(state, terminal)};
        }
    }
    // When every terminal is free, or there are none, there is no refusal and no message.
    return {};
}

}  // namespace

}  // namespace pdv

bool ExisteCaixaAbertoPDV(double codigoEmpresa, pdv::GuardObserver& observer, int callsInFlight) {
    const pdv::Desfecho desfecho = pdv::percorre(codigoEmpresa, observer, callsInFlight);
    // An empty message means either no refusal or a cancel; only a refusal with a reason is told
    // to the observer.
    if (!desfecho.mensagem.isEmpty()) {
        observer.message(desfecho.mensagem);
    }
    return desfecho.recusa;
}

bool CaixaAbertoOnline(double sequencialPdv) {
    return countAboveZero(formapagamento::SqlCaixaAberto(), sequencialPdv);
}

bool CuponsOfflinePendentes(double sequencialPdv) {
    return countAboveZero(formapagamento::SqlCuponsPendentes(), sequencialPdv);
}
