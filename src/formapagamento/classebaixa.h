#pragma once

#include "tipopagamento.h"

// The classes of write-off type (TIPO_BAIXA.TIPO), and which a payment kind settles with.
namespace formapagamento {

/// The classes of write-off type, by the letter stored.
enum class ClasseBaixa : char {
    ChequePreDatado = 'C',
    Banco = 'B',
    Cancelamento = 'N',
    AVista = 'D',
    DescontoFolha = 'F',
    Conversao = 'V',
    NotaPromissoria = 'P',
};

/// Which classes of write-off type a payment kind takes.
enum class BaixasAceitas {
    Cheque,               // pre-dated cheques only
    BancoOuCancelamento,  // bank or cancel
    Todas,                // any class
};

constexpr BaixasAceitas baixasAceitas(TipoPagamento tipo) {
    switch (tipo) {
        case TipoPagamento::Cheque:
            return BaixasAceitas::Cheque;
        case TipoPagamento::Dinheiro:
        case TipoPagamento::Cartao:
        case TipoPagamento::Outros:
            return BaixasAceitas::BancoOuCancelamento;
        default:
            return BaixasAceitas::Todas;
    }
}

}  // namespace formapagamento
