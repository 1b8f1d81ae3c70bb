// The payment kinds read from their stored numbers, and the write-off types each takes.
#include <gtest/gtest.h>

#include <limits>

#include "formapagamento/classebaixa.h"
#include "formapagamento/tipopagamento.h"

namespace {

using formapagamento::BaixasAceitas;
using formapagamento::TipoPagamento;

// A stored number, the kind it should read as, and the write-off types that kind accepts.
struct KindCase {
    double stored;
    TipoPagamento kind;
    BaixasAceitas writeOffs;
};

TEST(TipoPagamento, StoredNumbersNameTheirKindAndTheWriteOffTypesItTakes) {
    // NaN compares unequal to everything, so it must fall through to the unknown kind.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 5 is a gap between Outros and Duplicata. 12, -1, 2.5, 1e300 and NaN check that anything
    // outside the exact whole numbers 0–4 and 6–11 is unknown.
    const KindCase cases[] = {
        {0, TipoPagamento::Nenhum, BaixasAceitas::Todas},
        {1, TipoPagamento::Dinheiro, BaixasAceitas::BancoOuCancelamento},
        {2, TipoPagamento::Cheque, BaixasAceitas::Cheque},
        {3, TipoPagamento::Cartao, BaixasAceitas::BancoOuCancelamento},
        {4, TipoPagamento::Outros, BaixasAceitas::BancoOuCancelamento},
        {6, TipoPagamento::Duplicata, BaixasAceitas::Todas},
        {7, TipoPagamento::Voucher, BaixasAceitas::Todas},
        {8, TipoPagamento::Ticket, BaixasAceitas::Todas},
        {9, TipoPagamento::Pix, BaixasAceitas::Todas},
        {10, TipoPagamento::Boleto, BaixasAceitas::Todas},
        {11, TipoPagamento::APrazo, BaixasAceitas::Todas},
        // Numbers no kind is stored as take every write-off type.
        {5, TipoPagamento::Desconhecido, BaixasAceitas::Todas},
        {12, TipoPagamento::Desconhecido, BaixasAceitas::Todas},
        {-1, TipoPagamento::Desconhecido, BaixasAceitas::Todas},
        {2.5, TipoPagamento::Desconhecido, BaixasAceitas::Todas},
        {1e300, TipoPagamento::Desconhecido, BaixasAceitas::Todas},
        {nan, TipoPagamento::Desconhecido, BaixasAceitas::Todas},
    };
    for (const KindCase& c : cases) {
        // Labels each failure with the stored number that caused it.
        SCOPED_TRACE(c.stored);
        const TipoPagamento kind = formapagamento::tipoPagamento(c.stored);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(formapagamento::baixasAceitas(kind), c.writeOffs);
        // Only known kinds round-trip through `numero`. Many numbers map to Desconhecido, so it
        // has no single number to give back.
        if (kind != TipoPagamento::Desconhecido) {
            EXPECT_EQ(formapagamento::numero(kind), c.stored);
        }
    }
}

}  // namespace
