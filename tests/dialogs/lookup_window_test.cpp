/*
 * Tests of the lookup dialog's window behaviour. They cover its defaults and the word and case it
 * keeps between calls, every way of closing and what each returns, and F3 and Alt+L searching.
 * They also cover the dialog without a search bar, a hidden ROWID column, ordering combined with
 * search, quoted column names, refused statements, live translation, column widths and Escape over
 * popups. Each test runs its steps through `abre` while the dialog is modal. A search shows in the
 * query's statement as a line starting "WHERE ", which `linhasWhere` collects.
 */
#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QTranslator>
#include <QVector>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "lookup_fixture.h"
#include "platform/data/query.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/panel.h"
#include "platform/ui/speedbutton.h"
#include "support/input.h"

namespace lookuptest {
namespace {

QStringList linhasWhere(const QStringList& sql) {
    QStringList linhas;
    for (const QString& linha : sql) {
        if (linha.startsWith(QLatin1String("WHERE "))) {
            linhas << linha;
        }
    }
    return linhas;
}

bool temLinhaWhere(const QStringList& sql) {
    return !linhasWhere(sql).isEmpty();
}

TEST_F(LookupTest, ShowsItsSearchBarAndKeepsWordAndCaseBetweenCalls) {
    const QVariant primeira = abre(Chamada{}, [&] {
        EXPECT_EQ(dialog_.windowTitle(), QStringLiteral("Pesquisa "));
        EXPECT_EQ(dialog_.size(), QSize(522, 399));
        // Tag is 1 with the search bar and 0 without it, as the no-bar test checks.
        EXPECT_EQ(dialog_.Tag, 1);
        EXPECT_TRUE(dialog_.Panel1->isVisible());
        EXPECT_TRUE(dialog_.B_Localiza->isVisible());
        EXPECT_FALSE(dialog_.B_Tabela->isVisible());
        EXPECT_TRUE(dialog_.Word_Search->hasFocus());
        EXPECT_EQ(dialog_.ComboBox1->currentText(), QString::fromUtf8("Descrição"));
        EXPECT_EQ(dialog_.ComboBox2->currentText(), QStringLiteral("Contendo"));
        EXPECT_TRUE(dialog_.RadioMaiuscula->isChecked());
        // The search button waits for a word; typing enables it.
        EXPECT_FALSE(dialog_.B_Localiza->isEnabled());
        uitest::keyClicks(dialog_.Word_Search, QStringLiteral("Car"));
        EXPECT_TRUE(dialog_.B_Localiza->isEnabled());
        uitest::keyClick(dialog_.Word_Search, Qt::Key_I, Qt::AltModifier);
        EXPECT_TRUE(uitest::processUntil([&] { return dialog_.RadioIdentico->isChecked(); }));
        foca(dialog_.Word_Search);
        // Escape cancels the call, so it returns Null.
        uitest::keyClick(dialog_.Word_Search, Qt::Key_Escape);
    });
    EXPECT_EQ(primeira, QVariant());

    const QVariant segunda = abre(Chamada{}, [&] {
        EXPECT_TRUE(dialog_.Word_Search->hasFocus());
        EXPECT_EQ(dialog_.Word_Search->text(), QStringLiteral("Car"));
        // The word kept from the first call comes back selected, but reopening runs no search, so
        // there is no WHERE line.
        EXPECT_EQ(dialog_.Word_Search->selectedText(), QStringLiteral("Car"));
        EXPECT_TRUE(dialog_.RadioIdentico->isChecked());
        EXPECT_TRUE(dialog_.B_Localiza->isEnabled());
        EXPECT_FALSE(temLinhaWhere(dialog_.Query->sql()));
        // Alt+C closes through the event loop, hence the wait; it cancels.
        uitest::keyClick(dialog_.Word_Search, Qt::Key_C, Qt::AltModifier);
        uitest::processUntil([&] { return !dialog_.isVisible(); });
    });
    EXPECT_EQ(segunda, QVariant());
    // The query is closed once the call returns.
    EXPECT_FALSE(dialog_.Query->active());
}

// Every way to close: accepting gives the current row's code as a number, anything else Null.
TEST_F(LookupTest, AcceptsTheCurrentRowOrCancels) {
    struct Caso {
        const char* nome;
        std::function<void(TF_PesquisaGlobal5&)> entrada;
        QVariant retorno;
    };
    const auto enter = [this](QWidget* control) {
        foca(control);
        uitest::keyClick(control, Qt::Key_Return);
    };
    // Every accepting case returns 3.0, the code of the row `moveTo(2)` makes current; every other
    // way of closing returns Null.
    const QVector<Caso> casos{
        {"Enter in the grid", [&](auto& d) { enter(d.DBGrid1); }, 3.0},
        {"Enter in the column picker", [&](auto& d) { enter(d.ComboBox1); }, 3.0},
        {"Enter in a case option", [&](auto& d) { enter(d.RadioMinuscula); }, 3.0},
        {"double-click in the grid",
         [&](auto& d) {
             // A cell in the current row (index 2) is double-clicked, so the accepted code is the
             // same.
             const QRect cell = d.DBGrid1->visualRect(d.DBGrid1->model()->index(2, 1));
             uitest::mouseDoubleClick(d.DBGrid1->viewport(), cell.center());
         },
         3.0},
        {"Alt+O",
         [&](auto& d) {
             // Alt+O reaches OK even from the operator box; the close happens through events,
             // hence the wait.
             uitest::keyClick(d.ComboBox2, Qt::Key_O, Qt::AltModifier);
             uitest::processUntil([&] { return !d.isVisible(); });
         },
         3.0},
        {"Esc in the word field",
         [&](auto& d) {
             foca(d.Word_Search);
             uitest::keyClick(d.Word_Search, Qt::Key_Escape);
         },
         QVariant()},
        {"Esc in the grid",
         [&](auto& d) {
             foca(d.DBGrid1);
             uitest::keyClick(d.DBGrid1, Qt::Key_Escape);
         },
         QVariant()},
        {"Cancela", [&](auto& d) { d.B_Cancela->click(); }, QVariant()},
        {"close box", [&](auto& d) { d.close(); }, QVariant()},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QVariant retorno = abre(Chamada{}, [&] {
            dialog_.Query->moveTo(2);
            caso.entrada(dialog_);
        });
        EXPECT_EQ(retorno, caso.retorno);
    }
    EXPECT_EQ(hooks_.messages, QStringList());
}

TEST_F(LookupTest, F3SearchesEvenAnEmptyWordWhileTheButtonWaitsForOne) {
    const QVariant retorno = abre(Chamada{}, [&] {
        dialog_.Word_Search->clear();
        // Index 3 is "=", so an empty word matches no row once searched.
        dialog_.ComboBox2->setCurrentIndex(3);  // "=": an empty word keeps no row
        foca(dialog_.DBGrid1);
        // Alt+L does nothing while the word is empty: no WHERE line, and all 10 rows remain.
        uitest::keyClick(dialog_.DBGrid1, Qt::Key_L, Qt::AltModifier);  // disabled: nothing
        QApplication::processEvents();
        EXPECT_FALSE(temLinhaWhere(dialog_.Query->sql()));
        EXPECT_EQ(dialog_.DBGrid1->model()->rowCount(), 10);
        // F3 searches even with the empty word, leaving an empty grid.
        uitest::keyClick(dialog_.DBGrid1, Qt::Key_F3);
        EXPECT_TRUE(temLinhaWhere(dialog_.Query->sql()));
        EXPECT_EQ(dialog_.DBGrid1->model()->rowCount(), 0);
        dialog_.ComboBox2->setCurrentIndex(2);
        dialog_.Word_Search->setText(QStringLiteral("cheq"));
        // "Contendo" with "cheq" matches one row, which accepts itself and returns code 3.
        uitest::keyClick(dialog_.DBGrid1, Qt::Key_L, Qt::AltModifier);
        uitest::processUntil([&] { return !dialog_.isVisible(); });
    });
    EXPECT_EQ(retorno, QVariant(3.0));
    EXPECT_EQ(hooks_.messages, QStringList());
}

TEST_F(LookupTest, WithoutSearchBarTheGridHasTheFocusAndF3DoesNothing) {
    Chamada chamada;
    chamada.pesquisa = false;
    const QVariant retorno = abre(chamada, [&] {
        EXPECT_EQ(dialog_.Tag, 0);
        EXPECT_FALSE(dialog_.Panel1->isVisible());
        EXPECT_FALSE(dialog_.B_Localiza->isVisible());
        // The search menu item is disabled along with the hidden bar, so F3 below adds no WHERE
        // line.
        EXPECT_FALSE(dialog_.Pesquisar1->isEnabled());
        EXPECT_TRUE(dialog_.DBGrid1->hasFocus());
        uitest::keyClick(dialog_.DBGrid1, Qt::Key_F3);
        EXPECT_FALSE(temLinhaWhere(dialog_.Query->sql()));
        // Enter accepts the first row, code 1.
        uitest::keyClick(dialog_.DBGrid1, Qt::Key_Return);
    });
    EXPECT_EQ(retorno, QVariant(1.0));
}

TEST_F(LookupTest, RowidIsNeitherShownNorOffered) {
    Chamada chamada;
    chamada.sql = QString::fromUtf8(
        "SELECT ROWID \"RowId\", ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\""
        " FROM NORVA_FIN.ESPECIE_COBRANCA ORDER BY 2");
    chamada.campoRetorno = 2;
    // Column numbers here include the ROWID column, so 3 is "Descrição" and the return field 2 is
    // "Código".
    chamada.colunaInicial = 3;  // counted with the ROWID column
    // True only when the ROWID column exists in the grid and is hidden.
    const auto rowidOculto = [this] {
        const int c = dialog_.DBGrid1->dataModel()->columnOf(QStringLiteral("RowId"));
        return c >= 0 && dialog_.DBGrid1->isColumnHidden(c);
    };
    const QVariant retorno = abre(chamada, [&] {
        QStringList itens;
        for (int i = 0; i < dialog_.ComboBox1->count(); ++i) {
            itens << dialog_.ComboBox1->itemText(i);
        }
        EXPECT_EQ(itens,
                  (QStringList{QString::fromUtf8("Código"), QString::fromUtf8("Descrição")}));
        EXPECT_EQ(dialog_.ComboBox1->currentText(), QString::fromUtf8("Descrição"));
        EXPECT_TRUE(rowidOculto());
        dialog_.Word_Search->setText(QStringLiteral("cart"));
        buscaComEnter();
        // Searching and reordering rebuild the grid, and the ROWID column stays hidden after each.
        EXPECT_TRUE(rowidOculto());
        cliqueTitulo(QString::fromUtf8("Descrição"));
        EXPECT_TRUE(rowidOculto());
        dialog_.B_OK->click();
    });
    EXPECT_EQ(retorno, QVariant(1.0));
}

TEST_F(LookupTest, OrderingAndSearchKeepEachOther) {
    Chamada chamada;
    // The ordering name is given with surrounding blanks and is matched after trimming.
    chamada.ordenarPor = QString::fromUtf8(" Descrição\t");
    const QString codigo = QString::fromUtf8("Código");
    const QVariant retorno = abre(chamada, [&] {
        EXPECT_EQ(coluna(codigo), (QStringList{"9", "1", "4", "5", "3", "2", "10", "6", "8", "7"}));
        dialog_.Word_Search->setText(QStringLiteral("e"));
        buscaComEnter();
        // The search keeps the description ordering.
        EXPECT_EQ(coluna(codigo), (QStringList{"9", "1", "4", "5", "3", "10", "7"}));
        cliqueTitulo(codigo);
        EXPECT_EQ(coluna(codigo), (QStringList{"1", "3", "4", "5", "7", "9", "10"}));
        // A second click on the same title keeps ascending order instead of reversing it.
        cliqueTitulo(codigo);
        EXPECT_EQ(coluna(codigo), (QStringList{"1", "3", "4", "5", "7", "9", "10"}));
        // From the fourth line on, the statement has one WHERE line with the bound :PALAVRA and
        // one ORDER BY line; neither block is repeated.
        EXPECT_EQ(
            dialog_.Query->sql().mid(3),
            (QStringList{"/* Clausula WHERE */",
                         QString::fromUtf8("WHERE Upper(\"Descrição\") LIKE '%' || :PALAVRA "
                                           "|| '%' "),
                         "/* Clausula ORDER BY */", QString::fromUtf8("ORDER BY \"Código\"")}));
        dialog_.B_OK->click();
    });
    EXPECT_EQ(retorno, QVariant(1.0));
    // No wait cursor is left behind after the searches.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(LookupTest, QuotesInAColumnNameStayInsideTheIdentifier) {
    Chamada chamada;
    chamada.sql = QStringLiteral(
        "SELECT ID_ESPECIE_COBRANCA \"Id\", DESCRICAO \"Nome \"\"curto\"\"\""
        " FROM NORVA_FIN.ESPECIE_COBRANCA");
    // The ordering names a column whose alias contains quotes; it is written as a quoted
    // identifier with the inner quotes doubled.
    chamada.ordenarPor = QStringLiteral("Nome \"curto\"");
    const QVariant retorno = abre(chamada, [&] {
        // The first row by that ordering is code 9, so ordering by the quoted name worked.
        EXPECT_EQ(coluna(QStringLiteral("Id")).value(0), QStringLiteral("9"));
        dialog_.Word_Search->setText(QStringLiteral("pix"));
        buscaComEnter();
    });
    EXPECT_EQ(retorno, QVariant(8.0));
    EXPECT_EQ(hooks_.messages, QStringList());
}

TEST_F(LookupTest, RefusedStatementThrowsBeforeShowing) {
    Chamada chamada;
    chamada.sql = QStringLiteral("SELECT * FROM NORVA_FIN.NAO_EXISTE");
    QVariant retorno(QStringLiteral("not set"));
    // `Open` throws while opening the statement, before the dialog is shown, and leaves the query
    // closed.
    EXPECT_ANY_THROW(retorno = abre(chamada, [] {}));
    EXPECT_FALSE(mostrou_);
    EXPECT_FALSE(dialog_.Query->active());
}

// A search the database refuses: reported, empty grid, dialog still up, and the next search
// takes the place of the faulty line.
TEST_F(LookupTest, FailedSearchLeavesTheDialogOpen) {
    const auto renomeia = [this](const char* de, const char* para) {
        // Renaming the table makes the next search statement fail in the database.
        exec(std::string("ALTER TABLE NORVA_FIN.") + de + " RENAME TO " + para);
    };
    const QVariant retorno = abre(Chamada{}, [&] {
        renomeia("ESPECIE_COBRANCA", "ESPECIE_GUARDADA");
        dialog_.Word_Search->setText(QStringLiteral("cart"));
        buscaComEnter();
        // The failure reaches the exception handler once; the dialog stays up with an empty grid
        // and no wait cursor.
        EXPECT_EQ(hooks_.messages.size(), 1);
        EXPECT_TRUE(dialog_.isVisible());
        EXPECT_EQ(dialog_.DBGrid1->model()->rowCount(), 0);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        renomeia("ESPECIE_GUARDADA", "ESPECIE_COBRANCA");
        dialog_.Word_Search->setText(QStringLiteral("pix"));
        buscaComEnter();
    });
    EXPECT_EQ(retorno, QVariant(8.0));
    // After recovery there is a single WHERE line, so the failed search's line was replaced, not
    // kept.
    EXPECT_EQ(
        linhasWhere(dialog_.Query->sql()),
        QStringList{QString::fromUtf8("WHERE Upper(\"Descrição\") LIKE '%' || :PALAVRA || '%' ")});

    // A failing search on a new call leaves an empty grid, so OK returns Null.
    const QVariant aposFalha = abre(Chamada{}, [&] {
        renomeia("ESPECIE_COBRANCA", "ESPECIE_GUARDADA");
        buscaComEnter();
        dialog_.B_OK->click();
    });
    EXPECT_EQ(aposFalha, QVariant());
    renomeia("ESPECIE_GUARDADA", "ESPECIE_COBRANCA");
}

// Stands for a compiled translation: every text of the dialog comes back marked.
class Marcador final : public QTranslator {
public:
    // Not empty, so Qt asks this translator for texts.
    bool isEmpty() const override { return false; }
    // Only the dialog's own context is marked with "~"; an empty result leaves other texts
    // untranslated.
    QString translate(const char* context, const char* source, const char*, int) const override {
        return QLatin1String(context) == QLatin1String("TF_PesquisaGlobal5")
                   ? QLatin1Char('~') + QString::fromUtf8(source)
                   : QString();
    }
};

TEST_F(LookupTest, TextsFollowTheLanguageAndTheSearchDoesNotDependOnThem) {
    Marcador marcador;
    const QVariant retorno = abre(Chamada{}, [&] {
        // Installing the translator while the dialog is up retranslates it through a
        // language-change event, hence the wait for the title.
        QCoreApplication::installTranslator(&marcador);
        EXPECT_TRUE(uitest::processUntil(
            [&] { return dialog_.windowTitle() == QStringLiteral("~Pesquisa "); }));
        EXPECT_EQ(dialog_.B_OK->text(), QStringLiteral("~&OK"));
        EXPECT_EQ(dialog_.RadioMinuscula->text(), QString::fromUtf8("~Mi&núsculas"));
        // The operator items are translated too, yet the "pix" search still selects code 8.
        EXPECT_EQ(dialog_.ComboBox2->currentText(), QStringLiteral("~Contendo"));
        dialog_.Word_Search->setText(QStringLiteral("pix"));
        buscaComEnter();
    });
    // Removing the translator brings back the untranslated texts.
    QCoreApplication::removeTranslator(&marcador);
    EXPECT_TRUE(
        uitest::processUntil([&] { return dialog_.windowTitle() == QStringLiteral("Pesquisa "); }));
    EXPECT_EQ(retorno, QVariant(8.0));
}

}  // namespace
// The operator box shows its longest word whole, and each column is as wide as its texts (up
// to a limit), one line a row.
TEST_F(LookupTest, OperatorsAndColumnsShowTheirTextsWhole) {
    abre(Chamada{}, [&] {
        // The operator box is at least as wide as its size hint, which covers its longest item.
        EXPECT_GE(dialog_.ComboBox2->width(), dialog_.ComboBox2->sizeHint().width());
        EXPECT_FALSE(dialog_.DBGrid1->wordWrap());
        const QAbstractItemView* grade = dialog_.DBGrid1;  // where the size hint is public
        for (int c = 0; c < dialog_.DBGrid1->fieldCount(); ++c) {
            // Each column must fit its content, capped at 320 pixels.
            const int wanted = std::min(grade->sizeHintForColumn(c), 320);
            EXPECT_GE(dialog_.DBGrid1->columnWidth(c), wanted) << c;
        }
        uitest::keyClick(dialog_.Word_Search, Qt::Key_Escape);
    });
}

// Escape closes an open drop-down list or context menu, not the dialog under it.
TEST_F(LookupTest, EscapeClosesOnlyTheOpenDropDown) {
    // Two popups are tried: the operator drop-down list and the word field's context menu.
    const std::vector<std::pair<const char*, std::function<void()>>> popups = {
        {"operator list", [&] { dialog_.ComboBox2->showPopup(); }},
        {"word menu", [&] { emit dialog_.Word_Search->customContextMenuRequested(QPoint(5, 5)); }},
    };
    for (const auto& [name, open] : popups) {
        SCOPED_TRACE(name);
        abre(Chamada{}, [&] {
            open();
            // An ASSERT here leaves only the lambda, and `abre` then cancels the dialog that was
            // left open.
            ASSERT_TRUE(uitest::processUntil([] { return QApplication::activePopupWidget(); }));
            uitest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            uitest::processUntil([] { return QApplication::activePopupWidget() == nullptr; });
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_TRUE(dialog_.isVisible());
            foca(dialog_.Word_Search);
            // With no popup left, Escape closes the dialog itself, ending the call.
            uitest::keyClick(dialog_.Word_Search, Qt::Key_Escape);
        });
    }
}

}  // namespace lookuptest
