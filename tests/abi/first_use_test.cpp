// What a person meets on first use of the screens, through the plug-in as a host loads it: the
// lookup's keys, a language switch and the host's exit with a screen open, the grid's mouse and
// order, and the texts of each language.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>

#include "screens_fixture.h"

namespace {

using namespace abitest;

QWidget* topLevel(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name)) {
            return window;
        }
    }
    ADD_FAILURE() << "no window " << name;
    return nullptr;
}

int currentCode(QWidget* list) {
    QTableView* view = child<QTableView>(list, "cxGrdFormaPgto");
    return view != nullptr ? view->model()->index(view->currentIndex().row(), 0).data().toInt()
                           : -1;
}

QStringList codes(QWidget* list) {
    QStringList all;
    if (auto* view = child<QTableView>(list, "cxGrdFormaPgto")) {
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            all << view->model()->index(row, 0).data().toString();
        }
    }
    return all;
}

// The shared windows are built while the library loads; Enter must accept in them all the same.
TEST_F(Screens, EnterAcceptsALookupRowInTheLoadedPlugin) {
    QWidget* lookup = topLevel("F_PesquisaGlobal5");
    ASSERT_NE(lookup, nullptr);
    for (const char* name : {"OK1", "Localizar1"}) {
        auto* action = child<QAction>(lookup, name);
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->shortcuts().contains(QKeySequence(Qt::Key_Return))) << name;
        EXPECT_TRUE(action->shortcuts().contains(QKeySequence(Qt::Key_Enter))) << name;
    }

    freeThePdvs();
    QWidget* list = openList();
    ASSERT_NE(list, nullptr);
    select(list, 8);
    uitest::ModalAnswerer answerer;
    QString chosen;
    answerer.handle([&](QWidget* detail) {
        uitest::ModalAnswerer lookups(uitest::ModalAnswerer::Unexpected::Leave);
        lookups.handle([](QWidget* shown) {
            auto* rows = child<QTableView>(shown, "DBGrid1");
            rows->setFocus();
            uitest::processUntil([rows] { return rows->hasFocus(); });
            uitest::keyClick(rows, Qt::Key_Return);
            if (shown->isVisible()) {
                ADD_FAILURE() << "Enter left the lookup open";
                click(shown, "B_Cancela");
            }
        });
        click(detail, "btnHistoricoBanc");
        chosen = child<QLineEdit>(detail, "dbedtHistoricoBanc")->text();
        uitest::ModalAnswerer boxes(uitest::ModalAnswerer::Unexpected::Leave);
        boxes.answer(QMessageBox::No);
        click(detail, "B_Sair");
    });
    command(list, "Altera1");
    EXPECT_EQ(answerer.pending(), 0);
    EXPECT_FALSE(chosen.isEmpty());
}

// The host's language menu binds the connection again, which closes every dataset: the list
// that is showing reads its rows again and stays on its record.
TEST_F(Screens, AListLeftOpenWorksOnAfterALanguageSwitch) {
    freeThePdvs();
    QWidget* list = openList();
    ASSERT_NE(list, nullptr);
    select(list, 8);
    const QStringList rows = gridRows(list);
    bind(3);
    EXPECT_EQ(gridRows(list), rows);
    EXPECT_EQ(currentCode(list), 8);

    uitest::ModalAnswerer answerer;
    QString description;
    answerer.handle([&](QWidget* detail) {
        description = child<QLineEdit>(detail, "dbedtDescricao")->text();
        click(detail, "B_Sair");
    });
    command(list, "Altera1");
    EXPECT_EQ(answerer.pending(), 0);
    EXPECT_TRUE(answerer.boxes().isEmpty()) << answerer.boxes().front().text.toStdString();
    EXPECT_EQ(description, text("Boleto Bancário"));
}

TEST_F(Screens, LibExitClosesTheScreensStillOpen) {
    QWidget* first = openList();
    QWidget* second = openList();
    ASSERT_TRUE(first != nullptr && second != nullptr);
    exit_();
    EXPECT_EQ(lastError_(), nullptr);
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
}

// The first click of a double-click on a row only partly shown scrolls it into view, so the
// second lands on the row below; the record opened is still the one first clicked.
TEST_F(Screens, ADoubleClickOpensTheRowUnderThePointer) {
    freeThePdvs();
    QWidget* list = openList();
    ASSERT_NE(list, nullptr);
    QTableView* view = grid(list);
    const int height = view->rowHeight(0);
    const int partly = 3;  // rows 0 to 2 whole, row 3 cut in half
    list->resize(list->width(),
                 list->height() - view->viewport()->height() + partly * height + height / 2);
    uitest::processUntil(
        [&] { return view->viewport()->height() == partly * height + height / 2; });
    const int code = view->model()->index(partly, 0).data().toInt();
    const QPoint pointer(10, partly * height + height / 4);

    uitest::ModalAnswerer answerer;
    QString opened;
    answerer.handle([&](QWidget* detail) {
        opened = child<QLabel>(detail, "dbtxtCodigo")->text();
        click(detail, "B_Sair");
    });
    uitest::mouseClick(view->viewport(), pointer);
    view->scrollTo(view->currentIndex());  // what the view does after a first click
    ASSERT_NE(view->indexAt(pointer).row(), partly);
    uitest::mouseDoubleClick(view->viewport(), pointer);
    EXPECT_EQ(answerer.pending(), 0);
    EXPECT_EQ(opened, QString::number(code));
}

// A record made while the cursor stood on code 3 appears in code order, and stays current.
TEST_F(Screens, ANewRecordTakesItsPlaceInCodeOrder) {
    freeThePdvs();
    exec("DELETE FROM NORVA_PDV.FORMA_PAGAMENTO WHERE TIPO_PAGAMENTO = 7");
    QWidget* list = openList();
    ASSERT_NE(list, nullptr);
    select(list, 3);

    uitest::ModalAnswerer answerer;
    answerer.handle([&](QWidget* detail) {
        type(detail, "dbedtDescricao", QStringLiteral("VALE CULTURA"));
        chooseKind(detail, "Voucher");
        type(detail, "dbedtEspecieCobranca", QStringLiteral("7"));
        type(detail, "dbedtTipoBaixa", QStringLiteral("7"));
        type(detail, "dbedtHistoricoBanc", QStringLiteral("207"));
        type(detail, "dbeDescricaoMeioPagamento", QStringLiteral("VALE CULTURA"));
        click(detail, "B_Grava");
    });
    command(list, "Novo1");
    EXPECT_EQ(answerer.pending(), 0);
    EXPECT_TRUE(answerer.boxes().isEmpty()) << answerer.boxes().front().text.toStdString();

    const QStringList shown = codes(list);
    QStringList ordered = shown;
    std::sort(ordered.begin(), ordered.end(),
              [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    EXPECT_EQ(shown, ordered);
    EXPECT_EQ(shown.last(), QStringLiteral("13"));
    EXPECT_EQ(currentCode(list), 13);
}

// The description takes what the window gives: no scroll bar across, no empty band.
TEST_F(Screens, TheListsDescriptionFollowsTheWindowsWidth) {
    QWidget* list = openList();
    ASSERT_NE(list, nullptr);
    QTableView* view = grid(list);
    uitest::processUntil([view] { return view->horizontalHeader()->length() > 0; });
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
    EXPECT_EQ(view->horizontalHeader()->length(), view->viewport()->width());
    const int description = view->columnWidth(1);
    list->resize(list->width() + 200, list->height());
    uitest::processUntil([&] { return view->columnWidth(1) != description; });
    EXPECT_GT(view->columnWidth(1), description);
    EXPECT_EQ(view->horizontalHeader()->length(), view->viewport()->width());
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
}

struct Language {
    int number;
    const char* warning;  // the guard's refusal: caption and how it starts
    const char* refusal;
    const char* confirm;  // the delete question: caption, text and Qt's own buttons
    const char* question;
    const char* yes;
    const char* no;
    const char* noSpecies;  // a placeholder, and the write-off lookup's column titles
    QStringList columns;
};

// Every text a person meets follows the language chosen: ours, and Qt's own from Qt's
// translations.
TEST_F(Screens, TheTextsFollowTheLanguageChosen) {
    const std::vector<Language> languages = {
        {1,
         "Aviso",
         "Operação não permitida!",
         "Confirmação",
         "Deseja excluir registro?",
         "Sim",
         "Não",
         "<Descrição Espécie Cobrança>",
         {text("Código"), text("Descrição"), "Tipo"}},
        {2,
         "Advertencia",
         "¡Operación no permitida!",
         "Confirmación",
         "Desea borrar el registro?",
         "Sí",
         "No",
         "<Descripción Especie Cobro>",
         {text("Código"), text("Descripción"), "Tipo"}},
        {3,
         "Warning",
         "Operation not allowed!",
         "Confirm",
         "Do you delete record?",
         "Yes",
         "No",
         "<Collection Species Description>",
         {"Code", "Description", "Type"}},
    };
    QWidget* list = openList();
    ASSERT_NE(list, nullptr);
    for (const Language& language : languages) {
        SCOPED_TRACE(language.number);
        bind(language.number);
        uitest::ModalAnswerer answerer;
        answerer.answer(QMessageBox::Ok);
        command(list, "Novo1");  // the demo's open cash register refuses it
        ASSERT_EQ(answerer.boxes().size(), 1);
        EXPECT_EQ(answerer.boxes()[0].caption, text(language.warning));
        EXPECT_TRUE(answerer.boxes()[0].text.startsWith(text(language.refusal)))
            << answerer.boxes()[0].text.toStdString();
    }

    freeThePdvs();
    for (const Language& language : languages) {
        SCOPED_TRACE(language.number);
        bind(language.number);
        select(list, 12);
        uitest::ModalAnswerer answerer;
        QString caption, question, yes, no;
        answerer.handle([&](QWidget* shown) {
            auto* box = static_cast<QMessageBox*>(shown);
            caption = box->windowTitle();
            question = box->text();
            yes = box->button(QMessageBox::Yes)->text().remove(QLatin1Char('&'));
            no = box->button(QMessageBox::No)->text().remove(QLatin1Char('&'));
            box->button(QMessageBox::No)->click();
        });
        command(list, "Exclui1");
        EXPECT_EQ(caption, text(language.confirm));
        EXPECT_EQ(question, text(language.question));
        EXPECT_EQ(yes, text(language.yes));
        EXPECT_EQ(no, text(language.no));

        QString placeholder;
        QStringList columns;
        answerer.handle([&](QWidget* detail) {
            placeholder = child<QLabel>(detail, "dbtxtEspecieCobranca")->text();
            uitest::ModalAnswerer lookups(uitest::ModalAnswerer::Unexpected::Leave);
            lookups.handle([&](QWidget* lookup) {
                auto* picker = child<QComboBox>(lookup, "ComboBox1");
                for (int i = 0; i < picker->count(); ++i) {
                    columns << picker->itemText(i);
                }
                click(lookup, "B_Cancela");
            });
            click(detail, "btnTipoBaixa");
            click(detail, "B_Sair");
        });
        command(list, "Altera1");
        EXPECT_EQ(answerer.pending(), 0);
        EXPECT_EQ(placeholder, text(language.noSpecies));
        EXPECT_EQ(columns, language.columns);
    }
}

}  // namespace
