/*
 * Validates a payment-method record before it is saved or deleted. Each rule reads the DataSet's
 * fields by name through Gravacao and returns either a Recusa (message, dialog kind, focus target)
 * or nothing. recusaAoGravar runs the rules in kRegrasDeGravacao order and stops at the first
 * refusal. Some rules open database queries, and descricaoDoMeio can clear a field of the record
 * it checks. The caller decides how a refusal is shown.
 */
#include "formapagamento_regras.h"

#include "common/shared_data_routines.h"
#include "common/texts.h"
#include "formapagamento/formapagamento_sql.h"
#include "formapagamento/tipopagamento.h"
#include "platform/data/query.h"
#include "platform/data/temporaryquery.h"

namespace formapagamento {
namespace {

namespace msg = texts::forma_pagamento;

using Caixa = Recusa::Caixa;
using Foco = Recusa::Foco;

// The lowest SEFAZ code of a voucher or ticket.
constexpr int kMenorSefazDeVale = 5;

// The record being written and what the rules know of the screen.
struct Gravacao {
    // Held by reference: the DataSet must outlive the Gravacao, and every campo call looks the
    // field up by name again.
    data::DataSet& registro;
    bool tipoBaixaComFoco;

    data::Field& campo(const char* nome) const {
        return registro.fieldByName(QString::fromLatin1(nome));
    }
    // The stored kind is read as a number and converted by tipoPagamento before rules compare it.
    TipoPagamento tipo() const { return tipoPagamento(campo("TIPO_PAGAMENTO").asFloat()); }
};

using Decisao = std::optional<Recusa>;

Decisao recusa(Caixa caixa, const char* texto, Foco foco = Foco::Nenhum) {
    // Texts are translated here through traduz, so the Recusa already carries \r line breaks.
    return Recusa{caixa, msg::traduz(texto), foco};
}

Decisao recusaSe(bool falha, Caixa caixa, const char* texto, Foco foco = Foco::Nenhum) {
    return falha ? recusa(caixa, texto, foco) : std::nullopt;
}

Decisao descricao(const Gravacao& g) {
    // The description is trimmed first, so one made only of spaces counts as empty.
    return recusaSe(trimmed(g.campo("DESCRICAO").asString()).isEmpty(), Caixa::AvisoSim,
                    msg::kInformarDescricao);
}

Decisao tipoPagamentoInformado(const Gravacao& g) {
    return recusaSe(g.campo("TIPO_PAGAMENTO").asString().isEmpty(), Caixa::AvisoSim,
                    msg::kInformarTipoPagamento);
}

Decisao especieCobranca(const Gravacao& g) {
    // A species code that reads as 0 is refused the same as a missing one.
    return recusaSe(g.campo("ID_ESPECIE_COBRANCA").asFloat() == 0, Caixa::AvisoSim,
                    msg::kInformarEspecieCobranca);
}

Decisao codigoSefaz(const Gravacao& g) {
    return recusaSe(g.campo("CODIGO_FORMA_PGTO_SEFAZ").asString().isEmpty(), Caixa::AvisoSim,
                    msg::kInformarCodigoSefaz);
}

Decisao codigoSefazDeVale(const Gravacao& g) {
    // Example: a voucher with SEFAZ code 3 is refused and one with code 5 passes; kinds other than
    // voucher or ticket skip the check.
    return recusaSe(voucherOuTicket(g.tipo()) &&
                        g.campo("CODIGO_FORMA_PGTO_SEFAZ").asFloat() < kMenorSefazDeVale,
                    Caixa::AvisoSim, msg::kCodigoSefazMenorQue5);
}

// Under code 99 the description must say something; under any other it is dropped.
Decisao descricaoDoMeio(const Gravacao& g) {
    data::Field& descricaoMeio = g.campo("DESC_MEIO_PAGAMENTO_SEFAZ");
    if (g.campo("CODIGO_FORMA_PGTO_SEFAZ").asInteger() != kSefazOutros) {
        // This clear changes the record itself, even when a later rule refuses the save.
        descricaoMeio.clear();
        return std::nullopt;
    }
    const QString texto = descricaoMeio.asString();
    // The empty check comes first so an empty description gets its own message rather than the
    // length message.
    if (texto.isEmpty()) {
        return recusa(Caixa::Aviso, msg::kInformarDescricaoMeio);
    }
    // Example: "X" (length 1) is refused as too short.
    if (texto.size() < 2) {
        return recusa(Caixa::Aviso, msg::kDescricaoMeioCurta);
    }
    // The comparison is made on the upper-cased text, so "outros" or "Outras" is refused too.
    if (const QString maiusculo = upperAtoZ(texto);
        maiusculo == QLatin1String("OUTROS") || maiusculo == QLatin1String("OUTRAS")) {
        return recusa(Caixa::Aviso, msg::kDescricaoMeioOutros);
    }
    return std::nullopt;
}

// The code, as text, of the first company (lowest code) whose parameters use the history for
// the movement; nothing when none above 0 does.
std::optional<QString> empresaComHistorico(MovimentoCaixa movimento, double historico) {
    data::TemporaryQuery query(SqlEmpresasComHistorico(movimento));
    query.setParam(QStringLiteral("PCODIGO_HISTORICO"), historico);
    query.open();
    // Only the current row is read, the first the statement returns.
    const data::Field& empresa = query.fieldByName(QStringLiteral("CODIGO_EMPRESA"));
    if (query.isEmpty() || empresa.asFloat() <= 0) {
        return std::nullopt;
    }
    return empresa.asString();
}

// A bank history the companies' cash movements use is not a payment method's, checked in the
// order of the movements.
Decisao historicoDeMovimentoCaixa(const Gravacao& g) {
    struct Movimento {
        MovimentoCaixa movimento;
        const char* texto;
    };
    // This order decides which message appears when several movements use the history. Each entry
    // costs one query, so up to four run.
    constexpr Movimento kMovimentos[] = {
        {MovimentoCaixa::Abertura, msg::kHistoricoAbertura},
        {MovimentoCaixa::Fechamento, msg::kHistoricoFechamento},
        {MovimentoCaixa::Sangria, msg::kHistoricoSangria},
        {MovimentoCaixa::Suprimentos, msg::kHistoricoSuprimento},
    };
    const double historico = g.campo("CODIGO_HISTORICO_BANCARIO").asFloat();
    for (const Movimento& m : kMovimentos) {
        if (const auto empresa = empresaComHistorico(m.movimento, historico)) {
            // The company code is appended right after the text, which ends with "Empresa: ".
            return Recusa{Caixa::Atencao, msg::traduz(m.texto) + *empresa, Foco::HistoricoBancario};
        }
    }
    return std::nullopt;
}

// At most one voucher and one ticket.
Decisao umValePorTipo(const Gravacao& g) {
    const TipoPagamento tipo = g.tipo();
    if (!voucherOuTicket(tipo)) {
        return std::nullopt;
    }
    // The statement gets this record's kind and its ID_FORMA_PAGAMENTO; any row it returns refuses
    // the save.
    data::TemporaryQuery query(SqlOutroRegistroDoTipo());
    query.setParam(QStringLiteral("TIPO_PAGAMENTO"), static_cast<double>(numero(tipo)));
    query.setParam(QStringLiteral("ID_FORMA_PAGAMENTO"), g.campo("ID_FORMA_PAGAMENTO").asFloat());
    query.open();
    return recusaSe(!query.isEmpty(), Caixa::Atencao, msg::kTipoPagamentoRepetido);
}

// A method that settles on issue needs its write-off type, unless the user is typing it.
Decisao tipoBaixaDaLiquidacao(const Gravacao& g) {
    // Compares with 1, the value the detail screen's check box writes when ticked.
    return recusaSe(g.campo("LIQUIDA_TITULO_DATA_EMISSAO").asFloat() == 1 &&
                        g.campo("CODIGO_TIPO_BAIXA").asString().isEmpty() && !g.tipoBaixaComFoco,
                    Caixa::AvisoSim, msg::kInformarTipoBaixa, Foco::TipoBaixa);
}

using Regra = Decisao (*)(const Gravacao&);

// Order matters: the field checks run before the database queries, and descricaoDoMeio clears its
// field before the checks after it.
constexpr Regra kRegrasDeGravacao[] = {
    descricao,
    tipoPagamentoInformado,
    especieCobranca,
    codigoSefaz,
    codigoSefazDeVale,
    descricaoDoMeio,
    historicoDeMovimentoCaixa,
    umValePorTipo,
    tipoBaixaDaLiquidacao,
};

}  // namespace

// Returns the first refusal found, or nothing when every rule passes.
std::optional<Recusa> recusaAoGravar(data::DataSet& registro, bool tipoBaixaComFoco) {
    const Gravacao gravacao{registro, tipoBaixaComFoco};
    for (const Regra regra : kRegrasDeGravacao) {
        if (Decisao decisao = regra(gravacao)) {
            return decisao;
        }
    }
    return std::nullopt;
}

std::optional<Recusa> recusaAoExcluir(data::DataSet& registro) {
    // Example: code 6 is refused and code 7 may be deleted.
    return recusaSe(registroDoSistema(
                        registro.fieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO")).asInteger()),
                    Caixa::Atencao, msg::kExclusaoNaoPermitida);
}

}  // namespace formapagamento
