#pragma once

// The kinds of payment a method is, as TIPO_PAGAMENTO stores them.
namespace formapagamento {

enum class TipoPagamento {
    Nenhum = 0,  // none chosen (a NULL column reads as 0 too)
    Dinheiro = 1,
    Cheque = 2,
    Cartao = 3,
    Outros = 4,
    Duplicata = 6,
    Voucher = 7,
    Ticket = 8,
    Pix = 9,
    Boleto = 10,
    APrazo = 11,
    Desconhecido = -1,  // a stored number that is no kind
};

/// The number the kind is stored as.
constexpr int numero(TipoPagamento tipo) {
    return static_cast<int>(tipo);
}

/// The kind a stored number stands for.
constexpr TipoPagamento tipoPagamento(double valor) {
    constexpr TipoPagamento kTipos[] = {
        TipoPagamento::Nenhum,  TipoPagamento::Dinheiro, TipoPagamento::Cheque,
        TipoPagamento::Cartao,  TipoPagamento::Outros,   TipoPagamento::Duplicata,
        TipoPagamento::Voucher, TipoPagamento::Ticket,   TipoPagamento::Pix,
        TipoPagamento::Boleto,  TipoPagamento::APrazo,
    };
    for (const TipoPagamento tipo : kTipos) {
        if (valor == numero(tipo)) {
            return tipo;
        }
    }
    return TipoPagamento::Desconhecido;
}

/// The system's own kinds, which no new method takes.
inline constexpr TipoPagamento kTiposDoSistema[] = {TipoPagamento::Dinheiro, TipoPagamento::Cheque,
                                                    TipoPagamento::Duplicata};

/// Voucher and ticket: at most one method of each, under a SEFAZ code of 5 or more.
constexpr bool voucherOuTicket(TipoPagamento tipo) {
    return tipo == TipoPagamento::Voucher || tipo == TipoPagamento::Ticket;
}

}  // namespace formapagamento
