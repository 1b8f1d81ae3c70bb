// The two older lookup dialogs, driven with keys and clicks on a demo suite.
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QVector>
#include <functional>
#include <memory>

#include "common/texts.h"
#include "dialogs/C_PesquisaGlobal.h"
#include "dialogs/C_PesquisaGlobal2.h"
#include "dialogs/ordenacao_alternada.h"
#include "platform/data/database.h"
#include "platform/data/query.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/messages.h"
#include "platform/ui/panel.h"
#include "platform/ui/speedbutton.h"
#include "suite/login.h"
#include "suite/suite.h"
#include "support/hook_recorder.h"
#include "support/input.h"
#include "support/modal_answerer.h"
#include "support/suite_fixture.h"

namespace {

// Two columns whose aliases, "Código" and "Descrição", are what the dialogs show as column titles
// and use in the order clauses they write. The first test expects the search combo to preselect
// the second alias.
const char kEspecies[] =
    "SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\""
    " FROM NORVA_FIN.ESPECIE_COBRANCA";

// Each test gets its own demo suite and session, plus an added row 11 whose description,
// 'cartela', is all lower-case. Against the demo's capitalised descriptions this row tells
// case-sensitive matching from case-insensitive matching, and it brings the table to the 11 rows
// the tests count.
class Pesquisas : public ::testing::Test {
protected:
    // The database object is prepared before it takes the session's handle. The row is inserted
    // straight through the session, and the assertion requires that no error text comes back. A
    // failing insert stops the test here, so it does not run on the wrong row set.
    void SetUp() override {
        suite::prepareDatabase(database_);
        database_.setHandle(session_->handle());
        ASSERT_EQ(testsupport::executeError(*session_,
                                            "INSERT INTO NORVA_FIN.ESPECIE_COBRANCA"
                                            " (ID_ESPECIE_COBRANCA, DESCRICAO)"
                                            " VALUES (11, 'cartela')"),
                  "");
    }

    /// Runs `abre` (which opens a dialog modally); `enquantoAberta` gets the dialog once it is
    /// up and must close it.
    void comDialogo(const std::function<void()>& abre,
                    const std::function<void(QWidget*)>& enquantoAberta) {
        // The answerer is replaced on every call, so a handler from an earlier dialog cannot run
        // for this one.
        respostas_ = std::make_unique<uitest::ModalAnswerer>();
        bool mostrou = false;
        // The handler runs while `abre` is still blocked in the modal loop. If the test body
        // leaves the dialog open, the handler records a failure and closes the window itself, so
        // that `abre` returns instead of hanging the run.
        respostas_->handle([&](QWidget* janela) {
            mostrou = true;
            uitest::showActive(janela);
            enquantoAberta(janela);
            if (janela->isVisible()) {
                ADD_FAILURE() << "the dialog was left open";
                janela->close();
            }
        });
        // This queues Ok for a message box shown while the dialog is up, such as the one expected
        // when the search is offered without its parameter.
        respostas_->answer(QMessageBox::Ok);
        abre();
        // This is false if `abre` returned without ever showing a window, for example when the
        // dialog took a result by itself.
        EXPECT_TRUE(mostrou);
    }

    // Reads the display text of column `c` on every row of the grid's model, in model order. An
    // empty grid gives an empty list.
    static QStringList coluna(ui::DBGrid* grid, int c) {
        QStringList textos;
        for (int r = 0; r < grid->model()->rowCount(); ++r) {
            textos << grid->model()->index(r, c).data().toString();
        }
        return textos;
    }

    // Focus can arrive later than `setFocus` returns, so this pumps events until the control
    // reports focus. It fails the test if focus never arrives.
    static void foca(QWidget* controle) {
        controle->setFocus();
        EXPECT_TRUE(uitest::processUntil([controle] { return controle->hasFocus(); }));
    }

    /// Esc where it works in every variant: on the grid.
    static void escape(ui::DBGrid* grid) {
        uitest::showActive(grid->window());  // a box that closed may have left it inactive
        foca(grid);
        uitest::keyClick(grid, Qt::Key_Escape);
    }

    // Clicks the middle of header section `c`, in viewport coordinates. `sectionViewportPosition`
    // already allows for horizontal scrolling.
    static void cliqueTitulo(ui::DBGrid* grid, int c) {
        QHeaderView* titulos = grid->horizontalHeader();
        uitest::mouseClick(titulos->viewport(),
                           QPoint(titulos->sectionViewportPosition(c) + titulos->sectionSize(c) / 2,
                                  titulos->height() / 2));
    }

    // Declaration order matters: `session_` connects to `suite_`, so the suite must be built
    // first. `SetUp` then hands the session's handle to `database_`.
    testsupport::TempSuite suite_{testsupport::TempSuite::Content::Demo};
    std::unique_ptr<oracle::Connection> session_ = suite_.connect();
    data::Database database_{QString::fromLatin1(data::kDataBase)};
    std::unique_ptr<uitest::ModalAnswerer> respostas_;
    // Collects the messages the program reports; tests compare `messages` to what they expect.
    uitest::HookRecorder hooks_;
};

// `caixa` is a pointer to a radio-button member of the dialog, so one loop can check a different
// case option on each pass.
struct CasoCaixa {
    const char* nome;
    QRadioButton* TF_PesquisaGlobal2::*caixa;
    QStringList codigos;
};

// The typed word turns upper-case; the case option changes only the word, never the column, and
// a single row found is not taken by itself.
TEST_F(Pesquisas, PesquisaGlobal2ComparesTheColumnAsStored) {
    // One dialog serves all three passes, so each pass clears the word before typing.
    TF_PesquisaGlobal2 dialogo;
    // Trace for "cart", stored 'cartela': the word is upper-cased to CART. Upper keeps CART and
    // lower turns it into cart. Identical keeps CART as it appears in the field. The column is
    // compared as stored, so only cart matches, giving code 11. The capitalised "Cart..."
    // descriptions match none of the three words.
    const QVector<CasoCaixa> casos{
        {"upper", &TF_PesquisaGlobal2::RadioMaiuscula, {}},
        {"lower", &TF_PesquisaGlobal2::RadioMinuscula, {"11"}},
        {"identical", &TF_PesquisaGlobal2::RadioIdentico, {}},
    };
    for (const CasoCaixa& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The placeholder proves that `Open` writes the result even when nothing is taken: null on
        // a cancel, or the code.
        QVariant retorno(QStringLiteral("not set"));
        comDialogo([&] { dialogo.Open(QString::fromUtf8(kEspecies), 1, 2, 1, true, retorno); },
                   [&](QWidget*) {
                       EXPECT_TRUE(dialogo.Word_Search->hasFocus());
                       EXPECT_EQ(dialogo.ComboBox1->currentText(), QString::fromUtf8("Descrição"));
                       EXPECT_EQ(dialogo.ComboBox2->currentText(), QStringLiteral("Contendo"));
                       (dialogo.*caso.caixa)->setChecked(true);
                       dialogo.Word_Search->clear();
                       uitest::keyClicks(dialogo.Word_Search, QStringLiteral("cart"));
                       EXPECT_EQ(dialogo.Word_Search->text(), QStringLiteral("CART"));
                       // Even with exactly one row found, the dialog stays open and only moves
                       // focus to the grid.
                       uitest::keyClick(dialogo.Word_Search, Qt::Key_Return);
                       EXPECT_TRUE(dialogo.isVisible());
                       EXPECT_TRUE(dialogo.DBGrid1->hasFocus());
                       EXPECT_EQ(coluna(dialogo.DBGrid1, 0), caso.codigos);
                       // The word is a value, never statement text.
                       EXPECT_FALSE(dialogo.Query->sqlText().contains(QStringLiteral("CART"),
                                                                      Qt::CaseInsensitive));
                       // Return on the grid takes the current row and closes the dialog. With no
                       // rows there is nothing to take, and the dialog still closes.
                       uitest::keyClick(dialogo.DBGrid1, Qt::Key_Return);
                   });
        // The code column comes back as the double 11.0, not as an integer or text.
        EXPECT_EQ(retorno, caso.codigos.isEmpty() ? QVariant() : QVariant(11.0));
    }
    EXPECT_EQ(hooks_.messages, QStringList());
}

// Opened with the last argument false, the search bar is hidden and the grid has focus from the
// start.
TEST_F(Pesquisas, PesquisaGlobal2OrdersByATitleAndCancelsWithEscape) {
    TF_PesquisaGlobal2 dialogo;
    QVariant retorno(QStringLiteral("not set"));
    comDialogo([&] { dialogo.Open(QString::fromUtf8(kEspecies), 1, 1, 4, false, retorno); },
               [&](QWidget*) {
                   EXPECT_FALSE(dialogo.Panel1->isVisible());
                   EXPECT_TRUE(dialogo.DBGrid1->hasFocus());
                   cliqueTitulo(dialogo.DBGrid1, 1);
                   // Ordering by the description puts the lower-case 'cartela' after every
                   // capitalised description, which is the order of the stored values.
                   EXPECT_EQ(coluna(dialogo.DBGrid1, 1).first(), QStringLiteral("Boleto"));
                   EXPECT_EQ(coluna(dialogo.DBGrid1, 1).last(), QStringLiteral("cartela"));
                   uitest::keyClick(dialogo.DBGrid1, Qt::Key_F3);  // no search without the bar
                   // F3 started no search here, since all 11 rows remain.
                   EXPECT_EQ(dialogo.DBGrid1->model()->rowCount(), 11);
                   escape(dialogo.DBGrid1);
               });
    // A cancel with Esc leaves a null value, not the placeholder.
    EXPECT_EQ(retorno, QVariant());
}

// Input statement text, title field clicked, and the text expected back.
struct Alternada {
    const char* nome;
    const char* texto;
    const char* campo;
    const char* resultado;
};

// Traces: the text is cut at the first "where" and the first "order by" in any case. A new
// ordering is appended as ` order by "B"`, and a text already ordered by the same field loses its
// ordering, so repeated clicks toggle. Trailing CR/LF is dropped and each pass adds a space before
// "where". The character right after the keyword gives way to a space, which is how "SOMEWHERE_X"
// loses its underscore.
TEST(OrdenacaoAlternada, SplitsAtTheFirstWhereAndOrderBy) {
    const Alternada casos[] = {
        {"first click", "SELECT A, B FROM T\r\nWHERE A LIKE :W\r\nORDER BY A\r\n", "B",
         "SELECT A, B FROM T\r\n where A LIKE :W order by \"B\""},
        {"same title again", "SELECT A, B FROM T  where A LIKE :W order by \"B\"\r\n", "B",
         "SELECT A, B FROM T   where A LIKE :W"},
        {"third click", "SELECT A, B FROM T   where A LIKE :W\r\n", "B",
         "SELECT A, B FROM T    where A LIKE :W order by \"B\""},
        {"no condition", "SELECT A FROM T ORDER BY A\r\n", "A", "SELECT A FROM T  order by \"A\""},
        {"quote in the name", "SELECT * FROM T\r\n", "A\"B",
         "SELECT * FROM T\r\n order by \"A\"\"B\""},
        {"where in a name", "SELECT SOMEWHERE_X FROM T\r\n", "SOMEWHERE_X",
         "SELECT SOME where X FROM T order by \"SOMEWHERE_X\""},
    };
    for (const Alternada& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(dialogs::OrdenacaoAlternada(QString::fromUtf8(caso.texto),
                                              QString::fromUtf8(caso.campo)),
                  QString::fromUtf8(caso.resultado));
    }
}

// The caller's statement filters by :WordSearch; the title click toggles the order; a refused
// reordering restores the statement; a cancel keeps the row accepted before.
TEST_F(Pesquisas, PesquisaGlobalSearchesByModeAndTogglesTheOrder) {
    TF_PesquisaGlobal dialogo;
    // Unlike the newer dialog, this filter upper-cases the column, so 'cartela' can match.
    const QStringList sql{QString::fromUtf8(kEspecies),
                          QStringLiteral(" WHERE UPPER(DESCRICAO) LIKE :WordSearch"),
                          QStringLiteral(" ORDER BY ID_ESPECIE_COBRANCA")};
    dialogo.Query->setSql(sql);
    // The result is the second column of the accepted row (the description). `Valores` receives
    // every column.
    dialogo.CampoRetorno = 2;
    dialogo.Pesquisa = true;
    QVariant retorno;
    comDialogo(
        [&] { dialogo.Open(retorno); },
        [&](QWidget*) {
            EXPECT_TRUE(dialogo.Word_Search->hasFocus());
            // On opening, the empty word becomes "%%", so all 11 rows show.
            EXPECT_EQ(dialogo.Query->param(QStringLiteral("WordSearch")), QVariant("%%"));
            EXPECT_EQ(dialogo.DBGrid1->model()->rowCount(), 11);
            // The spaces are trimmed, the word is upper-cased and wrapped in wildcards, giving
            // "%CART%". That matches 1, 4, 5 and 11.
            uitest::keyClicks(dialogo.Word_Search, QStringLiteral(" cart "));
            uitest::keyClick(dialogo.Word_Search, Qt::Key_Return);
            EXPECT_EQ(dialogo.Query->param(QStringLiteral("WordSearch")), QVariant("%CART%"));
            EXPECT_EQ(coluna(dialogo.DBGrid1, 0), (QStringList{"1", "4", "5", "11"}));
            EXPECT_TRUE(dialogo.DBGrid1->hasFocus());

            // With this mode the word is wildcarded only at the front, so "ito" becomes "%ITO", a
            // match on the end of the description.
            dialogo.RadioButton3->setChecked(true);
            dialogo.Word_Search->setText(QStringLiteral("ito"));
            dialogo.B_Pesquisa->click();
            EXPECT_EQ(coluna(dialogo.DBGrid1, 0), (QStringList{"4", "5"}));

            // The first title click merges the three lines into one statement, ordered by the
            // quoted alias.
            cliqueTitulo(dialogo.DBGrid1, 0);
            EXPECT_EQ(dialogo.Query->sql().size(), 1);
            EXPECT_TRUE(
                dialogo.Query->sql().first().endsWith(QString::fromUtf8(" order by \"Código\"")));
            cliqueTitulo(dialogo.DBGrid1, 1);
            EXPECT_EQ(coluna(dialogo.DBGrid1, 1).first(), QString::fromUtf8("Cartão de Crédito"));
            // A second click on the same title drops the ordering but keeps the bound word and the
            // 2 filtered rows.
            cliqueTitulo(dialogo.DBGrid1, 1);
            EXPECT_FALSE(dialogo.Query->sqlText().contains(QStringLiteral("order by")));
            EXPECT_EQ(dialogo.Query->param(QStringLiteral("WordSearch")), QVariant("%ITO"));
            EXPECT_EQ(dialogo.DBGrid1->model()->rowCount(), 2);

            foca(dialogo.DBGrid1);
            uitest::keyClick(dialogo.DBGrid1, Qt::Key_Return);
        });
    // The assertion stops here, because the `Valores` check below would be meaningless without the
    // right row.
    ASSERT_EQ(retorno.toString(), QString::fromUtf8("Cartão de Crédito"));
    EXPECT_EQ(dialogo.Valores, (QVariantList{4.0, QString::fromUtf8("Cartão de Crédito")}));

    // A first "where" inside a name splits the statement there: the database refuses it.
    const QStringList apelido{
        QStringLiteral("SELECT DESCRICAO SOMEWHERE FROM NORVA_FIN.ESPECIE_COBRANCA"),
        QStringLiteral(" WHERE DESCRICAO LIKE :WordSearch")};
    // Its "SOMEWHERE" alias contains "WHERE", so the rewrite cuts the statement inside the alias,
    // as in the last `OrdenacaoAlternada` case.
    dialogo.Query->setSql(apelido);
    QStringList caixas;
    comDialogo([&] { dialogo.Open(retorno); },
               [&](QWidget*) {
                   // A second answerer, local to the click, answers the error box with Ok and
                   // records its text.
                   uitest::ModalAnswerer erro(uitest::ModalAnswerer::Unexpected::Leave);
                   erro.answer(QMessageBox::Ok);
                   cliqueTitulo(dialogo.DBGrid1, 0);
                   for (const auto& box : erro.boxes()) {
                       caixas << box.text;
                   }
                   // After the refusal, the caller's lines are restored unchanged and the grid
                   // still holds all rows.
                   EXPECT_EQ(dialogo.Query->sql(), apelido);
                   EXPECT_EQ(dialogo.DBGrid1->model()->rowCount(), 11);
                   escape(dialogo.DBGrid1);
               });
    EXPECT_EQ(retorno, QVariant());
    // The cancel left `Valores` as the earlier accepted row; it was not cleared.
    EXPECT_EQ(dialogo.Valores, (QVariantList{4.0, QString::fromUtf8("Cartão de Crédito")}));
    EXPECT_EQ(caixas, QStringList{QString::fromUtf8(texts::dialogs::kErroFiltro)});
}

TEST_F(Pesquisas, PesquisaGlobalWithoutTheSearchKeepsTheCallersWord) {
    TF_PesquisaGlobal dialogo;
    dialogo.Query->setSql(
        {QString::fromUtf8(kEspecies), QStringLiteral(" WHERE DESCRICAO LIKE :WordSearch")});
    dialogo.Query->setParam(QStringLiteral("WordSearch"), QStringLiteral("Cart%"));
    // Without the search, the parameter the caller set is neither replaced by "%%" nor changed by
    // F3.
    dialogo.Pesquisa = false;
    QVariant retorno;
    comDialogo([&] { dialogo.Open(retorno); },
               [&](QWidget*) {
                   EXPECT_FALSE(dialogo.Panel1->isVisible());
                   EXPECT_EQ(coluna(dialogo.DBGrid1, 0), (QStringList{"1", "4", "5"}));
                   foca(dialogo.DBGrid1);
                   uitest::keyClick(dialogo.DBGrid1, Qt::Key_F3);  // disabled
                   EXPECT_EQ(dialogo.Query->param(QStringLiteral("WordSearch")), QVariant("Cart%"));
                   escape(dialogo.DBGrid1);
               });

    // Offering the search on a statement without the parameter fails when the dialog shows.
    dialogo.Query->setSql({QString::fromUtf8(kEspecies)});
    // The dialog still opens and closes with Esc. The failure shows up only as the one recorded
    // message.
    dialogo.Pesquisa = true;
    comDialogo([&] { dialogo.Open(retorno); }, [&](QWidget*) { escape(dialogo.DBGrid1); });
    EXPECT_EQ(hooks_.messages.size(), 1);
}

}  // namespace
