#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace data {
class DataSet;
}

// The rules that keep a payment method valid, as decisions: what shows a refusal and where the
// focus goes is the screens' business.
namespace formapagamento {

/// A rule's refusal of a save or a delete: the text the user reads, the box it shows in and
/// the control of the detail screen that takes the focus after it.
struct Recusa {
    enum class Caixa {
        Aviso,     // the warning dialog with OK
        AvisoSim,  // the warning dialog with Yes
        Atencao,   // " Atenção ", OK
    };
    enum class Foco { Nenhum, HistoricoBancario, TipoBaixa };

    Caixa caixa;
    QString texto;
    Foco foco = Foco::Nenhum;
};

/// The SEFAZ payment-means code "99 - Outros", a new method's, and the only one that carries a
/// payment-means description of its own.
inline constexpr int kSefazOutros = 99;

/// The system's own records (codes up to 6): never deleted, their description locked.
constexpr bool registroDoSistema(qint64 codigo) {
    return codigo <= 6;
}

/// The checks before a record is written, in their order; the first that fails refuses. On the
/// way, a SEFAZ code other than 99 empties the payment-means description, which stays empty
/// when a later check refuses. `tipoBaixaComFoco`: the write-off type's edit has the focus,
/// so the user is still typing it. Throws the database's error.
std::optional<Recusa> recusaAoGravar(data::DataSet& registro, bool tipoBaixaComFoco);

/// Refuses to delete a system record.
std::optional<Recusa> recusaAoExcluir(data::DataSet& registro);

}  // namespace formapagamento
