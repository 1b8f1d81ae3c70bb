/*
 * Checks the five global mapping lists that boleto::CriaMapeamentos fills and
 * boleto::LiberaMapeamentos frees. The fixture builds them before each test and frees them after,
 * so every fixture test starts from a fresh set. The tests check each list's size and its first
 * and last keys, the title list's keying by database column, the data type codes, and whether any
 * entry carries names. The last test needs no fixture: it shows that freeing returns the live
 * count of TDeDadosParaJSON objects to where it was and sets every list pointer back to null.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "boleto/U_MapeamentoDadosPlugBoleto.h"

namespace {

// The table stores the address of each global pointer rather than its value. That address is only
// dereferenced inside the loop, after SetUp has filled the pointer.
struct Lista {
    const char* nome;
    ListaMapeamento* const* lista;
    int quantos;
    const char* primeira;  // key of the first pair
    const char* ultima;    // and of the last
};

class Mapeamentos : public ::testing::Test {
protected:
    void SetUp() override { boleto::CriaMapeamentos(); }
    void TearDown() override { boleto::LiberaMapeamentos(); }
};

TEST_F(Mapeamentos, ListsHoldTheirEntriesInOrder) {
    const Lista listas[] = {
        {"titulo", &MapeamentoTitulo, 58, "LOCAL_PAGAMENTO", ""},
        {"impressao", &MapeamentoImpressao, 1, "TIPO_IMPRESSAO_PLUGBOLETO",
         "TIPO_IMPRESSAO_PLUGBOLETO"},
        {"cedente", &MapeamentoCedente, 11, "CedenteRazaoSocial", "CedenteEmail"},
        {"conta", &MapeamentoConta, 10, "ContaCodigoBanco", "ContaImpressaoAtualizada"},
        {"convenio", &MapeamentoConvenio, 15, "ConvenioNumero", "ConvenioNossoNumeroBanco"},
    };
    for (const Lista& l : listas) {
        SCOPED_TRACE(l.nome);
        ASSERT_NE(*l.lista, nullptr);
        const ListaMapeamento& lista = **l.lista;
        // The five counts add up to 58+1+11+10+15 = 95. That is the number of live
        // TDeDadosParaJSON objects checked after the loop, so each entry is one such object and
        // none other is alive.
        ASSERT_EQ(lista.count(), l.quantos);
        EXPECT_EQ(lista.chave(0), QLatin1String(l.primeira));
        EXPECT_EQ(lista.chave(lista.count() - 1), QLatin1String(l.ultima));
    }
    EXPECT_EQ(TDeDadosParaJSON::vivos(), 95);
}

// In the title list each key equals its entry's CampoBanco and each entry has a CampoJSON name.
// Exactly 29 of the 58 keys are empty.
TEST_F(Mapeamentos, TituloIsKeyedByItsColumnWithTwentyNineEmptyKeys) {
    const ListaMapeamento& titulo = *MapeamentoTitulo;
    int vazias = 0;
    for (int i = 0; i < titulo.count(); ++i) {
        EXPECT_EQ(titulo.chave(i), titulo.entrada(i).CampoBanco) << i;
        EXPECT_FALSE(titulo.entrada(i).CampoJSON.isEmpty()) << i;
        vazias += titulo.chave(i).isEmpty() ? 1 : 0;
    }
    EXPECT_EQ(vazias, 29);
    // Looking up the empty key lands on index 25, whose JSON name is TituloCodDesconto.
    EXPECT_EQ(titulo.indexOf(QString()), 25);  // entry 26
    EXPECT_EQ(titulo.entrada(25).CampoJSON, QLatin1String("TituloCodDesconto"));
    // The three entries that carry the service's name as their column.
    for (const char* campo : {"SacadoEnderecoPais", "SacadoTelefone", "SacadoCelular"}) {
        // For these three entries the key and the JSON name are the same text.
        const int i = titulo.indexOf(QLatin1String(campo));
        ASSERT_GE(i, 0) << campo;
        EXPECT_EQ(titulo.entrada(i).CampoJSON, QLatin1String(campo));
    }
    // The key DIAS_PROTESTO sits at index 38 and maps to TituloPrazoProtesto.
    EXPECT_EQ(titulo.indexOf(QStringLiteral("DIAS_PROTESTO")), 38);
    EXPECT_EQ(titulo.entrada(38).CampoJSON, QLatin1String("TituloPrazoProtesto"));
}

// TipoDado is compared as a plain int against each case's expected code.
TEST_F(Mapeamentos, TypeCodes) {
    struct Caso {
        ListaMapeamento* const* lista;
        const char* chave;
        int tipo;
    };
    const Caso casos[] = {
        {&MapeamentoTitulo, "VALOR", 6},
        {&MapeamentoTitulo, "LOCAL_PAGAMENTO", 0},
        {&MapeamentoImpressao, "TIPO_IMPRESSAO_PLUGBOLETO", 2},
        {&MapeamentoConta, "ContaValidacaoAtiva", 3},
        {&MapeamentoConta, "ContaImpressaoAtualizada", 3},
        {&MapeamentoConta, "ContaTipo", 0},
        {&MapeamentoConvenio, "ConvenioReiniciarDiariamente", 3},
        {&MapeamentoConvenio, "ConvenioUtilizaVan", 3},
        {&MapeamentoConvenio, "Conta", 2},
        {&MapeamentoConvenio, "ConvenioDensidaDeRemessa", 2},
        {&MapeamentoConvenio, "ConvenioNossoNumeroBanco", 3},
        {&MapeamentoConvenio, "ConvenioApiSecret", 0},
        {&MapeamentoCedente, "CedenteEmail", 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.chave);
        const ListaMapeamento& lista = **caso.lista;
        const int i = lista.indexOf(QLatin1String(caso.chave));
        ASSERT_GE(i, 0);
        EXPECT_EQ(static_cast<int>(lista.entrada(i).TipoDado), caso.tipo);
    }
    // Every other entry of the three service lists carries no names and code 0.
    int naoZero = 0;
    // The keys of these three lists are not empty, yet every CampoBanco and CampoJSON is. So their
    // keys do not come from CampoBanco as the title list's do.
    for (ListaMapeamento* lista : {MapeamentoCedente, MapeamentoConta, MapeamentoConvenio}) {
        for (int i = 0; i < lista->count(); ++i) {
            EXPECT_TRUE(lista->entrada(i).CampoBanco.isEmpty());
            EXPECT_TRUE(lista->entrada(i).CampoJSON.isEmpty());
            naoZero += static_cast<int>(lista->entrada(i).TipoDado) != 0 ? 1 : 0;
        }
    }
    // The seven non-zero codes are exactly the seven listed above from these three lists: five
    // with code 3 and two with code 2. CedenteEmail, ContaTipo and ConvenioApiSecret are the zero
    // cases.
    EXPECT_EQ(naoZero, 7);
}

// This test has no fixture, so it measures the live count before building. After one build and
// free, the count is back and all five pointers are null.
TEST(MapeamentosLiberados, UnloadFreesEveryEntryAndList) {
    const int antes = TDeDadosParaJSON::vivos();
    boleto::CriaMapeamentos();
    boleto::LiberaMapeamentos();
    EXPECT_EQ(TDeDadosParaJSON::vivos(), antes);
    for (ListaMapeamento* lista : {MapeamentoTitulo, MapeamentoImpressao, MapeamentoCedente,
                                   MapeamentoConta, MapeamentoConvenio}) {
        EXPECT_EQ(lista, nullptr);
    }
}

}  // namespace
