/*
 * Table-driven checks of the lookup dialog's word search. Each case sets the column, the operator,
 * the case option and the word, and presses Enter. It then checks whether the dialog accepted a
 * single match by itself, which codes the grid kept, and what the call returned after OK. `SetUp`
 * adds code 11 with a null description and code 12 with an apostrophe, giving 12 rows. Every case
 * also checks that the word is not written into the statement text and that no rows were removed.
 */
#include <QRadioButton>
#include <QVector>

#include "lookup_fixture.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/speedbutton.h"

namespace lookuptest {
namespace {

// Item indexes in the column and operator boxes as `prepara` sets them; unused operator indexes
// are not named.
enum Coluna { Codigo = 0, Descricao = 1 };
enum Operador { Iniciado = 0, Finalizado = 1, Contendo = 2, Igual = 3, MaiorIgual = 7 };
enum Caixa { Maiusculas, Minusculas, Identico };

struct Caso {
    const char* nome;
    const char* palavra;
    Coluna coluna;
    Operador operador;
    Caixa caixa;
    bool fechaSozinho;   // exactly one row: accepted without a click
    QStringList linhas;  // the codes left in the grid otherwise
    QVariant retorno;    // of the call, after OK when the dialog stayed open
};

class LookupSearch : public LookupTest {
protected:
    void SetUp() override {
        LookupTest::SetUp();
        exec(
            "INSERT INTO NORVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (11,"
            " NULL)");
        exec(
            "INSERT INTO NORVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (12,"
            " 'Vale d''Ouro')");
    }

    // The radio button for each case option.
    QRadioButton* radio(Caixa caixa) const {
        return caixa == Maiusculas   ? dialog_.RadioMaiuscula
               : caixa == Minusculas ? dialog_.RadioMinuscula
                                     : dialog_.RadioIdentico;
    }
};

TEST_F(LookupSearch, WordNarrowsTheRowsByColumnOperatorAndCase) {
    // All codes except 11: its null description never matches a LIKE, even for an empty word.
    const QStringList todas{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "12"};
    // With several matching rows, OK returns the first row's code, and with none it returns Null.
    // "typed wildcard" shows that "_" in the word matches any single character.
    const QVector<Caso> casos{
        {"one row", "pix", Descricao, Contendo, Maiusculas, true, {}, 8.0},
        {"several rows", "cart", Descricao, Contendo, Maiusculas, false, {"1", "4", "5"}, 1.0},
        {"no row", "xyz", Descricao, Contendo, Maiusculas, false, {}, QVariant()},
        {"starting", "car", Descricao, Iniciado, Maiusculas, false, {"1", "4", "5"}, 1.0},
        {"ending", "ITO", Descricao, Finalizado, Maiusculas, false, {"4", "5"}, 4.0},
        {"empty word containing", "", Descricao, Contendo, Maiusculas, false, todas, 1.0},
        {"empty word equal", "", Descricao, Igual, Maiusculas, false, {}, QVariant()},
        {"blanks trimmed", "  pix\t", Descricao, Igual, Maiusculas, true, {}, 8.0},
        {"accented upper", "cobrança", Descricao, Contendo, Maiusculas, false, {}, QVariant()},
        {"accented lower", "COBRANça", Descricao, Contendo, Minusculas, true, {}, 2.0},
        {"identical", "Cobrança", Descricao, Contendo, Identico, true, {}, 2.0},
        {"identical case", "cobrança", Descricao, Contendo, Identico, false, {}, QVariant()},
        {"typed wildcard",
         "c_r",
         Descricao,
         Contendo,
         Maiusculas,
         false,
         {"1", "2", "4", "5"},
         1.0},
        {"number column", "9", Codigo, MaiorIgual, Identico, false, {"9", "10", "11", "12"}, 9.0},
        {"apostrophe", "d'ouro", Descricao, Contendo, Maiusculas, true, {}, 12.0},
        {"injection", "x' OR '1'='1", Descricao, Contendo, Maiusculas, false, {}, QVariant()},
        {"statement injection",
         "'; DELETE FROM NORVA_FIN.ESPECIE_COBRANCA; --",
         Descricao,
         Contendo,
         Identico,
         false,
         {},
         QVariant()},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        bool aberta = false;
        QStringList linhas;
        const QVariant retorno = abre(Chamada{}, [&] {
            prepara(caso.coluna, caso.operador, QString::fromUtf8(caso.palavra));
            radio(caso.caixa)->setChecked(true);
            buscaComEnter();
            // A single match accepts itself, so the dialog is already closed when Enter has been
            // handled.
            aberta = dialog_.isVisible();
            if (aberta) {
                linhas = coluna(QString::fromUtf8("Código"));
                // After a search that leaves the dialog open, the focus is in the grid.
                EXPECT_TRUE(dialog_.DBGrid1->hasFocus());
                dialog_.B_OK->click();
            }
        });
        EXPECT_EQ(aberta, !caso.fechaSozinho);
        if (aberta) {
            EXPECT_EQ(linhas, caso.linhas);
        }
        EXPECT_EQ(retorno, caso.retorno);
        EXPECT_EQ(hooks_.messages, QStringList());
        // The word reaches the database as a value, never as statement text.
        const QString palavra = QString::fromUtf8(caso.palavra).trimmed();
        if (!palavra.isEmpty()) {
            // The word is sent as a bound value, so its text never appears in the statement.
            EXPECT_FALSE(dialog_.Query->sqlText().contains(palavra));
        }
    }
    // Twelve rows, as inserted: no search removed any.
    EXPECT_EQ(testsupport::queryValue(*session_, "SELECT COUNT(*) FROM NORVA_FIN.ESPECIE_COBRANCA"),
              "12");
}

}  // namespace
}  // namespace lookuptest
