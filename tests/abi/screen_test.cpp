// The payment-method screens end to end, as a host drives them: the built plug-in loaded with
// dlopen, bound to a demo suite, its windows reached only through Qt's own classes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <functional>

#include "screens_fixture.h"

namespace {

using namespace abitest;
using testsupport::queryValue;

// Alter, SEFAZ code 99 with a payment-means description, save: the grid and the database hold
// the new values.
TEST_F(Screens, TheRoadOfOneChange) {
    // Without this call, the guard refuses every record command, as
    // AnOpenCashRegisterRefusesEveryCommand shows.
    freeThePdvs();
    QWidget* list = openList();
    ASSERT_NE(list, nullptr);
    // An unfiltered list shows every row of the table.
    EXPECT_EQ(gridRows(list).size(),
              std::stoi(queryValue(*host_, "SELECT COUNT(*) FROM NORVA_PDV.FORMA_PAGAMENTO")));
    EXPECT_EQ(gridRows(list).first(), text("1 Dinheiro"));
    select(list, 8);

    // The handler answers the modal detail screen that the command opens. command returns once
    // that screen closes, and a pending count of 0 proves the handler ran.
    uitest::ModalAnswerer answerer;
    QString sefaz;
    answerer.handle([&](QWidget* detail) {
        EXPECT_EQ(detail->objectName(), "F_FormaPagamentoPDVDetalhe");
        type(detail, "dbedtDescricao", QStringLiteral("Boleto Registrado"));
        if (auto* codes = child<QComboBox>(detail, "edtCODIGO_PAGAMENTO_SEFAZ")) {
            codes->setFocus();
            // sefaz is checked only after the command, against "99 - Outros".
            uitest::keyClick(codes, Qt::Key_End);  // the last code, 99
            sefaz = codes->currentText();
        }
        type(detail, "dbeDescricaoMeioPagamento", QStringLiteral("boleto da loja"));
        click(detail, "B_Grava");
    });
    command(list, "Altera1");
    EXPECT_EQ(answerer.pending(), 0);
    // front() is streamed only when the expectation fails, that is, when a box did appear.
    EXPECT_TRUE(answerer.boxes().isEmpty()) << answerer.boxes().front().text.toStdString();
    EXPECT_EQ(sefaz, text("99 - Outros"));
    EXPECT_FALSE(detailShown());
    EXPECT_TRUE(gridRows(list).contains(text("8 Boleto Registrado")));
    // The typed means description is stored upper-case ("boleto da loja" becomes "BOLETO DA
    // LOJA"), while the description keeps its case.
    EXPECT_EQ(methods("CODIGO_FORMA_PAGAMENTO = 8"),
              (std::vector<testsupport::Row>{
                  {"8", "Boleto Registrado", "10", "9", "2", "206", "99", "BOLETO DA LOJA"}}));
}

// A voucher made through the three lookups; a second one is refused and nothing is written.
TEST_F(Screens, AVoucherThroughTheLookupsAndNoSecondOne) {
    freeThePdvs();
    // Removing every type-7 row leaves room for exactly one voucher, because a second method with
    // the same TIPO_PAGAMENTO is refused.
    exec("DELETE FROM NORVA_PDV.FORMA_PAGAMENTO WHERE TIPO_PAGAMENTO = 7");
    QWidget* list = openList();
    ASSERT_NE(list, nullptr);

    // A timer does not fire inside its own handler: what comes up over the detail screen goes
    // to an answerer of its own.
    uitest::ModalAnswerer answerer;
    // The value -1 stays if the detail handler never ran.
    int lookupsLeft = -1;
    answerer.handle([&](QWidget* detail) {
        // The three handlers are used in order, one for each lookup opened by the three buttons
        // below.
        uitest::ModalAnswerer lookups(uitest::ModalAnswerer::Unexpected::Leave);
        lookups.handle([](QWidget* lookup) { search(lookup, QStringLiteral("vale")); });
        lookups.handle([](QWidget* lookup) { search(lookup, QStringLiteral("promiss")); });
        lookups.handle([](QWidget* lookup) { search(lookup, QStringLiteral("207")); });
        type(detail, "dbedtDescricao", QStringLiteral("VALE CULTURA"));
        chooseKind(detail, "Voucher");
        click(detail, "btnEspecieCobranca");
        click(detail, "btnTipoBaixa");
        click(detail, "btnHistoricoBanc");
        type(detail, "dbeDescricaoMeioPagamento", QStringLiteral("VALE CULTURA"));
        // This is read before saving: 0 means each button opened one lookup, and each lookup was
        // answered.
        lookupsLeft = lookups.pending();
        click(detail, "B_Grava");
    });
    command(list, "Novo1");
    EXPECT_EQ(answerer.pending(), 0);
    EXPECT_EQ(lookupsLeft, 0);
    EXPECT_TRUE(answerer.boxes().isEmpty()) << answerer.boxes().front().text.toStdString();
    // The new method takes code 13, and the lookups' picks land as 7, 7 and 207. The 99 is stored
    // although no SEFAZ code was chosen here.
    EXPECT_EQ(methods("TIPO_PAGAMENTO = 7"),
              (std::vector<testsupport::Row>{
                  {"13", "VALE CULTURA", "7", "7", "7", "207", "99", "VALE CULTURA"}}));
    EXPECT_TRUE(gridRows(list).contains(text("13 VALE CULTURA")));

    // The boxes are copied out inside the handler, because the inner answerer ends with it.
    QList<uitest::ModalAnswerer::Box> shown;
    answerer.handle([&](QWidget* detail) {
        uitest::ModalAnswerer boxes(uitest::ModalAnswerer::Unexpected::Leave);
        boxes.answer(QMessageBox::Ok);  // the refusal
        boxes.answer(QMessageBox::No);  // do not save the changed record
        type(detail, "dbedtDescricao", QStringLiteral("VALE DOIS"));
        chooseKind(detail, "Voucher");
        type(detail, "dbedtEspecieCobranca", QStringLiteral("7"));
        type(detail, "dbeDescricaoMeioPagamento", QStringLiteral("VALE DOIS"));
        click(detail, "B_Grava");  // refused: the window stays
        EXPECT_TRUE(detail->isVisible());
        click(detail, "B_Sair");
        shown = boxes.boxes();
    });
    command(list, "Novo1");
    EXPECT_EQ(answerer.pending(), 0);
    // The refusal comes first, then the ConfirmBox raised by leaving the unsaved record.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].caption, text(" Atenção "));
    EXPECT_EQ(shown[0].text,
              text("Já existe um registro com o mesmo Tipo de Pagamento. Por favor, verifique."));
    EXPECT_EQ(shown[1].objectName, "ConfirmBox");
    // Only the first voucher remains, so the refused save wrote nothing.
    EXPECT_EQ(methods("TIPO_PAGAMENTO = 7").size(), 1u);
    EXPECT_FALSE(detailShown());
    // Code 14 would have been the next one.
    EXPECT_FALSE(gridRows(list).contains(text("14 VALE DOIS")));
}

TEST_F(Screens, DeletesAMethodOfItsOwnButNoSystemRecord) {
    freeThePdvs();
    QWidget* list = openList();
    ASSERT_NE(list, nullptr);

    // Code 12 is a method the demo lets be deleted; code 3 below is a system record.
    select(list, 12);
    uitest::ModalAnswerer answerer;
    answerer.answer(QMessageBox::Yes);
    command(list, "Exclui1");
    ASSERT_EQ(answerer.boxes().size(), 1);
    EXPECT_EQ(answerer.boxes()[0].text, text("Deseja excluir registro?"));
    EXPECT_TRUE(methods("CODIGO_FORMA_PAGAMENTO = 12").empty());
    EXPECT_FALSE(gridRows(list).contains(text("12 Cupom de Desconto")));

    // The guard lets it through, the user confirms, and only then the rule refuses.
    select(list, 3);
    // The answers are queued in order: Yes for the question, then Ok for the refusal.
    answerer.answer(QMessageBox::Yes);
    answerer.answer(QMessageBox::Ok);
    command(list, "Exclui1");
    EXPECT_EQ(answerer.pending(), 0);
    // The answerer keeps the earlier delete's question at index 0, so this attempt's boxes are at
    // 1 and 2.
    ASSERT_EQ(answerer.boxes().size(), 3);
    EXPECT_EQ(answerer.boxes()[1].text, text("Deseja excluir registro?"));
    EXPECT_EQ(answerer.boxes()[2].caption, text(" Atenção "));
    EXPECT_EQ(answerer.boxes()[2].text,
              text("Exclusão não Permitida !\nRegistro Padrão do Sistema."));
    EXPECT_EQ(methods("CODIGO_FORMA_PAGAMENTO = 3").size(), 1u);
    EXPECT_TRUE(gridRows(list).contains(text("3 Cartão de Crédito")));
}

// The demo's bank history 905 is booked online without an account: saving a method with it
// fails the online accounting, and the user gets the list of inconsistencies, nothing else.
TEST_F(Screens, AnOnlineAccountingFailureEndsInTheInconsistencyList) {
    freeThePdvs();
    QWidget* list = openList();
    ASSERT_NE(list, nullptr);
    select(list, 7);

    QString caption;
    QStringList firstRow;
    QString footer;
    uitest::ModalAnswerer answerer;
    answerer.handle([&](QWidget* detail) {
        // The inconsistency report opens over the detail screen, so it needs an answerer nested
        // inside the detail handler.
        uitest::ModalAnswerer over(uitest::ModalAnswerer::Unexpected::Leave);
        over.handle([&](QWidget* report) {
            caption = report->windowTitle();
            if (auto* view = child<QTableView>(report, "cxGrid1")) {
                for (int column = 0; column < view->model()->columnCount(); ++column) {
                    firstRow << view->model()->index(0, column).data().toString();
                }
            }
            if (auto* total = child<QLabel>(report, "cxGrid1Footer")) {
                footer = total->text();
            }
            click(report, "B_Sair");
        });
        over.answer(QMessageBox::No);  // leave the refused change unsaved
        type(detail, "dbedtHistoricoBanc", QStringLiteral("905"));
        click(detail, "B_Grava");
        EXPECT_TRUE(detail->isVisible()) << "the write failed: the record stays";
        click(detail, "B_Sair");
        EXPECT_EQ(over.pending(), 0);
        EXPECT_EQ(over.unexpected(), 0) << "no error dialog besides the list";
    });
    command(list, "Altera1");
    EXPECT_EQ(answerer.pending(), 0);
    EXPECT_EQ(caption, text("Inconsistências Contábeis"));
    // The report has six columns: an index at 0, the origin at 3, and at 5 a message that names
    // the history 905.
    ASSERT_EQ(firstRow.size(), 6);
    EXPECT_EQ(firstRow[0], QStringLiteral("1"));
    EXPECT_EQ(firstRow[3], QStringLiteral("FORMA DE PAGAMENTO PDV"));
    EXPECT_TRUE(firstRow[5].contains(QStringLiteral("905"))) << firstRow[5].toStdString();
    // The footer counts three inconsistencies, though only the first row is read.
    EXPECT_EQ(footer, QStringLiteral("Total:3"));
    // The inconsistency table is left empty after the report is shown.
    EXPECT_EQ(queryValue(*host_, "SELECT COUNT(*) FROM NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO"),
              "0");
    // Column 5 still holds the history 205 that the method had before the edit.
    EXPECT_EQ(methods("CODIGO_FORMA_PAGAMENTO = 7")[0][5], "205") << "nothing written";
}

// The demo's open cash register on online PDV 1: every record command shows the guard's message
// and opens nothing.
TEST_F(Screens, AnOpenCashRegisterRefusesEveryCommand) {
    QWidget* list = openList();
    ASSERT_NE(list, nullptr);
    // With record 8 current, Alter and Delete have a record to act on, and the double-click at
    // (10, 10) lands on the grid's first row.
    select(list, 8);
    const QString refusal = text(
        "Operação não permitida! Já existe Caixa Aberto no PDV Online! Para alterar os "
        "dados é necessário que todos os \"Caixas\" estejam fechados!\nPDV: 1 Empresa:1");
    const std::vector<std::pair<const char*, std::function<void()>>> commands = {
        {"New", [&] { command(list, "Novo1"); }},
        {"Alter", [&] { command(list, "Altera1"); }},
        {"Delete", [&] { command(list, "Exclui1"); }},
        {"double-click", [&] { uitest::mouseDoubleClick(grid(list)->viewport(), QPoint(10, 10)); }},
    };
    for (const auto& [name, run] : commands) {
        SCOPED_TRACE(name);
        // A fresh answerer per command makes each command's box count exactly 1.
        uitest::ModalAnswerer answerer;
        answerer.answer(QMessageBox::Ok);
        run();
        EXPECT_EQ(answerer.pending(), 0);
        ASSERT_EQ(answerer.boxes().size(), 1);
        EXPECT_EQ(answerer.boxes()[0].objectName, "WarningBox");
        EXPECT_EQ(answerer.boxes()[0].text, refusal);
        EXPECT_FALSE(detailShown());
    }
    // Record 8 survives the refused Delete.
    EXPECT_EQ(methods("CODIGO_FORMA_PAGAMENTO = 8").size(), 1u);
}

}  // namespace

// Filter with DESCRICAO CONTENDO a word: only the matching methods stay, and the next Filter
// opens with that criterion. Nothing is refused: the filter changes no payment method.
TEST_F(Screens, FilterNarrowsTheListAndOpensWithTheLastCriteria) {
    // freeThePdvs is not called: the guard does not stop the filter, since the filter changes no
    // payment method.
    QWidget* list = openList();
    ASSERT_NE(list, nullptr);
    uitest::ModalAnswerer answerer;
    answerer.handle([&](QWidget* filter) {
        EXPECT_EQ(filter->objectName(), "F_FiltroGlobal2");
        if (auto* insert = child<QAbstractButton>(filter, "Insert")) {
            uitest::mouseClick(insert, insert->rect().center());
        }
        if (auto* field = child<QComboBox>(filter, "DBComboBox1")) {
            uitest::chooseItem(field, QStringLiteral("DESCRICAO"));
        }
        if (auto* op = child<QComboBox>(filter, "DBComboBox2")) {
            uitest::chooseItem(op, QStringLiteral("CONTENDO"));
        }
        type(filter, "DBEdit1", QStringLiteral("Vale"));
        click(filter, "B_OK");
    });
    uitest::showActive(list);
    // showActive comes first, so that Ctrl+F reaches the list.
    uitest::keyClick(list, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(answerer.pending(), 0);
    EXPECT_TRUE(answerer.boxes().isEmpty());
    // Only methods 6 and 9 have "Vale" in their description.
    EXPECT_EQ(gridRows(list), (QStringList{text("6 Vale Troca"), text("9 Vale Alimentação")}));

    QStringList reopened;
    answerer.handle([&](QWidget* filter) {
        // The order in which the combos are read fixes the order of the expected list below.
        for (auto* name : {"DBComboBox3", "DBComboBox1", "DBComboBox2"}) {
            if (auto* combo = child<QComboBox>(filter, name)) {
                reopened << combo->currentText();
            }
        }
        if (auto* value = child<QLineEdit>(filter, "DBEdit1")) {
            reopened << value->text();
        }
        // Cancel keeps the last filter, so the list still shows two rows.
        click(filter, "B_Cancela");
    });
    uitest::showActive(list);
    uitest::keyClick(list, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(answerer.pending(), 0);
    EXPECT_EQ(reopened, (QStringList{"E", "DESCRICAO", "CONTENDO", "Vale"}));
    EXPECT_EQ(gridRows(list).size(), 2);
}
