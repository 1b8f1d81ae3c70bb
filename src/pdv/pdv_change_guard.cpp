/*
 * Decides whether PDV data may change. It lists the active ONLINE and OFFLINE terminals that have
 * coupons, checks them one at a time through TerminalChecker, and stops at the first one that is
 * not free. Progress, cancel and the refusal text all go through a GuardObserver, which is a local
 * WarningObserver when the options name none. A cancel and a refusal both return true, so the
 * change is refused either way, but only a refusal carries a message. The two count statements
 * answer, for one terminal, whether it has an open cash register and whether it has offline
 * coupons not yet closed.
 */
#include "pdv_change_guard.h"

#include "common/shared_data_routines.h"
#include "guardobserver.h"
#include "pdv_texts.h"
#include "platform/data/query.h"
#include "terminalchecker.h"
#include "warningobserver.h"

namespace {

// One line per item; the two sub-checks name the connection in lower case.
const QStringList& terminalsSql() {
    // Passing 0 as :p_codigo_empresa makes decode compare the company with itself, so every
    // company's terminals come back. Only terminals with at least one coupon are listed, and they
    // are ordered by company alone.
    static const QStringList lines = {
        QStringLiteral(" select p.codigo_empresa, pd.sequencial_pdv, pd.modo_integracao, "
                       "pd.codigo_pdv"),
        QStringLiteral("   from norva_pdv.parametro_empresa p,"),
        QStringLiteral("        norva_pdv.pdv pd"),
        QStringLiteral("  where p.codigo_empresa = pd.codigo_empresa"),
        QStringLiteral("    and nvl(pd.ativo,0) = 1"),
        QStringLiteral("    and p.codigo_empresa = decode(:p_codigo_empresa ,0, "
                       "p.codigo_empresa,:p_codigo_empresa)"),
        QStringLiteral("    and pd.modo_integracao in ('ONLINE','OFFLINE')"),
        QStringLiteral("    and exists (select 1"),
        QStringLiteral("                  from norva_pdv.cupom c"),
        QStringLiteral("                 where c.sequencial_pdv = pd.sequencial_pdv)"),
        QStringLiteral("    order by p.codigo_empresa"),
    };
    return lines;
}

const QStringList& openCashRegisterSql() {
    static const QStringList lines = {
        QStringLiteral(" SELECT COUNT(1) \"QTDE\""),
        QStringLiteral("   FROM NORVA_PDV.ABERTURA"),
        QStringLiteral("  WHERE SITUACAO = 'A'"),
        QStringLiteral("    AND SEQUENCIAL_PDV = :P_SEQUENCIAL_PDV"),
    };
    return lines;
}

/// A count over the terminal's rows is above 0.
bool countAboveZero(const QStringList& sql, double sequencialPdv) {
    // The statement must name its count column QTDE and take :P_SEQUENCIAL_PDV; any count of 1 or
    // more, read as a float, gives true.
    data::Query query;
    query.setDatabaseName(QStringLiteral("data_base"));
    query.setSql(sql);
    query.setParam(QStringLiteral("P_SEQUENCIAL_PDV"), sequencialPdv);
    query.open();
    return query.fieldByName(QStringLiteral("QTDE")).asFloat() > 0;
}

}  // namespace

namespace pdv {

// Each item its own line: the line of the 2021 date ends in a comment.
const QStringList& pendingCouponsSql() {
    // Counts the terminal's offline coupons that no closing has taken yet. Both closing ids must
    // be empty and the coupon created on or after the statement's cutoff. No closing may have an
    // opening and closing time that enclose the coupon. No queued closing may be dated after the
    // coupon's day while its offline id still has no closing row.
    static const QStringList lines = {
        QStringLiteral("SELECT COUNT(1) QTDE"),
        QStringLiteral("  FROM NORVA_PDV.CUPOM C"),
        QStringLiteral(" WHERE C.SEQUENCIAL_PDV = :P_SEQUENCIAL_PDV"),
        QStringLiteral("   AND C.ID_FECHAMENTO IS NULL"),
        QStringLiteral("   AND C.ID_FECHAMENTO_OFFLINE IS NULL"),
        QStringLiteral("   AND C.ID_CUPOM_OFFLINE IS NOT NULL"),
        QStringLiteral("   AND C.CRIACAO_DATA >= TO_DATE('01/01/2021', 'DD/MM/YYYY') --QUANDO "
                       "CRIADO O REGISTRO PARA TABELA DE ABERTURA"),
        QStringLiteral("     AND NOT EXISTS (SELECT 1"),
        QStringLiteral("            FROM NORVA_PDV.FECHAMENTO F"),
        QStringLiteral("           WHERE F.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV"),
        QStringLiteral("             AND F.DATA_FECHAMENTO > C.CRIACAO_DATA"),
        QStringLiteral("             AND F.DATA_ABERTURA <= C.CRIACAO_DATA)"),
        QStringLiteral("     AND NOT EXISTS"),
        QStringLiteral("   (SELECT 1"),
        QStringLiteral("            FROM NORVA_PDV.FILA_RECEPCAO_FECHAMENTO FF"),
        QStringLiteral("           WHERE FF.SEQUENCIAL_PONTO_VENDA = C.SEQUENCIAL_PDV"),
        QStringLiteral("             AND FF.DATA > TRUNC(C.CRIACAO_DATA)"),
        QStringLiteral("             AND NOT EXISTS"),
        QStringLiteral("           (SELECT 1"),
        QStringLiteral("                    FROM NORVA_PDV.FECHAMENTO F"),
        QStringLiteral(
            "                   WHERE FF.ID_FECHAMENTO_OFFLINE = F.ID_FECHAMENTO_OFFLINE"),
        QStringLiteral("                     AND FF.SEQUENCIAL_PONTO_VENDA = F.SEQUENCIAL_PDV))"),
    };
    return lines;
}

std::vector<GuardTerminal> guardTerminals(double codigoEmpresa) {
    TemporaryQuery query(terminalsSql());
    query.setParam(QStringLiteral("p_codigo_empresa"), codigoEmpresa);
    query.open();
    std::vector<GuardTerminal> terminals;
    // Each row becomes one GuardTerminal, in the statement's order; the company code is kept as
    // text so it can go straight into the message.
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
        // Only a refusing state gives text; Free gives an empty string, which the caller takes as
        // nothing to show.
        case TerminalState::Free:
            return {};
    }
    // traduz turns the \n of kPdv into \r, so for PDV 12 of company 3 the reason is followed by a
    // new line reading "PDV: 12 Empresa:3".
    return texts::pdv::traduz(reason) + texts::pdv::traduz(texts::pdv::kPdv) + terminal.codigoPdv +
           texts::pdv::traduz(texts::pdv::kEmpresa) + terminal.codigoEmpresa;
}

namespace {

// The walk's outcome: recusa with a message is a refusal to show, recusa with an empty message is
// a cancel, and the default value means every terminal was free.
struct Desfecho {
    bool recusa = false;
    QString mensagem;  // empty on a cancel
};

Desfecho percorre(double codigoEmpresa, const GuardOptions& options, GuardObserver& observer) {
    const std::vector<GuardTerminal> terminais = guardTerminals(codigoEmpresa);
    const int total = static_cast<int>(terminais.size());
    // Goes before the message shows, aborting the calls still running.
    TerminalChecker checker(terminais, options.callsAhead, &observer);
    // Progress counts from 1: with three terminals the observer sees 1/3, 2/3 and 3/3, each before
    // that terminal is checked.
    for (std::size_t i = 0; i < terminais.size(); ++i) {
        const GuardTerminal& terminal = terminais[i];
        observer.progress(terminal.codigoPdv, terminal.codigoEmpresa, static_cast<int>(i) + 1,
                          total);
        // Checking for a cancel on both sides of checkNext lets a cancel pressed while waiting on
        // a terminal end the walk before that terminal's state is judged. A cancel still refuses
        // the change, with no message.
        if (observer.cancelled()) {
            return {true, {}};
        }
        const TerminalState state = checker.checkNext();
        if (observer.cancelled()) {
            return {true, {}};
        }
        // The first terminal that is not free ends the walk, so later terminals are not checked.
        if (state != TerminalState::Free) {
            return {true, refusalMessage(state, terminal)};
        }
    }
    return {};
}

}  // namespace

}  // namespace pdv

bool ExisteCaixaAbertoPDV(double codigoEmpresa) {
    return ExisteCaixaAbertoPDV(codigoEmpresa, pdv::GuardOptions{});
}

bool ExisteCaixaAbertoPDV(double codigoEmpresa, const pdv::GuardOptions& options) {
    pdv::WarningObserver warning;
    // The local WarningObserver lives only for this call and serves only when the options bring no
    // observer.
    pdv::GuardObserver& observer = options.observer != nullptr ? *options.observer : warning;
    const pdv::Desfecho desfecho = pdv::percorre(codigoEmpresa, options, observer);
    // A cancel carries no message, so it returns true without showing a dialog.
    if (!desfecho.mensagem.isEmpty()) {
        observer.message(desfecho.mensagem);
    }
    return desfecho.recusa;
}

// True when the terminal has any ABERTURA row still in situation 'A'.
bool CaixaAbertoOnline(double sequencialPdv) {
    return countAboveZero(openCashRegisterSql(), sequencialPdv);
}

bool CuponsOfflinePendentes(double sequencialPdv) {
    return countAboveZero(pdv::pendingCouponsSql(), sequencialPdv);
}
